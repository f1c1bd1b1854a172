/*
 * Exercises the program's controls on the test windows: when Change and Click handlers run, how
 * combo boxes keep their text and current entry, option arrays, check boxes, focus frames,
 * enabling, colours, line breaks, cut captions and placement in twips. Each fixture test gets its
 * window from form<T>(), drives it with helpers that type, click, press keys or move the focus,
 * and checks the counters the window keeps for its handlers. TearDown unloads every window and
 * runs pending events, so each test starts from newly loaded windows. The tests without a fixture
 * check the colour, line-break and access-key conversions with no window at all.
 */
#include "Colours.h"
#include "GuiActions.h"
#include "LineBreaks.h"
#include "Screen.h"
#include "ScriptedSeam.h"
#include "TestWindows.h"
#include "ToolTipFit.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QListView>
#include <QStringListModel>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

using namespace qb;
using namespace qb::testing;

namespace {

// A ScriptedSeam lives for the whole test; while one lives, an unscripted message box or modal
// window is reported as a failure, as UnexpectedModalWindowOrBoxFailsTheTest in FormTest shows.
class ControlsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Unloading only leaves the windows to be deleted later, so the events are run next to let
        // that deletion finish before the next test asks form<T>() for a window.
        WindowRegistry::unloadAll();
        processEvents();
    }
    ScriptedSeam seam;
};

// A program write of a new value counts one change, writing the same "12" again counts none, and
// the user's typing counts another, so the count goes 1, 1, 2.
TEST_F(ControlsTest, TextBoxChangeRunsOnProgramWritesButNotOnAnEqualWrite) {
    TestDialog& dialog = form<TestDialog>();
    dialog.Text1.setText(QStringLiteral("12"));
    EXPECT_EQ(dialog.textChanges, 1);
    dialog.Text1.setText(QStringLiteral("12"));
    EXPECT_EQ(dialog.textChanges, 1);
    typeInto(dialog, QStringLiteral("Text1"), QStringLiteral("3"));
    EXPECT_EQ(dialog.textChanges, 2);
    EXPECT_EQ(dialog.Text1.Text(), QStringLiteral("3"));
}

// The box is loaded with two entries and the text "Benzene"; AddItem and AddItems append behind
// them, taking the count from 2 to 3 to 5, and neither changes the text nor raises Change.
TEST_F(ControlsTest, ComboAddingItemsKeepsTheTextAndClickRunsOnlyOnAUserPick) {
    TestDialog& dialog = form<TestDialog>();
    ComboBox& combo = dialog.cboName;
    EXPECT_EQ(combo.Text(), QStringLiteral("Benzene"));
    const int changesBefore = dialog.comboChanges;
    combo.AddItem(QStringLiteral("Xylene"));
    EXPECT_EQ(combo.Text(), QStringLiteral("Benzene"));
    EXPECT_EQ(combo.ListCount(), 3);
    combo.AddItems({QStringLiteral("Pyrene"), QStringLiteral("Phenol")});
    EXPECT_EQ(combo.Text(), QStringLiteral("Benzene"));
    EXPECT_EQ(combo.ListCount(), 5);
    EXPECT_EQ(combo.List(3), QStringLiteral("Pyrene"));
    EXPECT_EQ(combo.List(4), QStringLiteral("Phenol"));
    EXPECT_EQ(dialog.comboChanges, changesBefore);

    // A program write of the text is a change but not a click; only pickItem, acting as the user,
    // raises Click.
    combo.setText(QStringLiteral("Toluene"));
    EXPECT_EQ(dialog.comboClicks, 0);
    EXPECT_EQ(dialog.comboChanges, changesBefore + 1);

    // Index 2 is "Xylene", the entry appended above behind the two loaded ones.
    pickItem(dialog, QStringLiteral("cboName"), 2);
    EXPECT_GE(dialog.comboClicks, 1);
    EXPECT_EQ(combo.Text(), QStringLiteral("Xylene"));
}

TEST_F(ControlsTest, ComboTypedTextNeverEntersTheListAndEnterReachesTheDefaultButton) {
    TestDialog& dialog = form<TestDialog>();
    dialog.Show();
    // Typed text stays out of the list, so ListCount is still the two loaded entries at the end;
    // both Return and keypad Enter reach cmdOK.
    typeInto(dialog, QStringLiteral("cboName"), QStringLiteral("Toluene"));
    pressKey(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.okClicks, 1);
    EXPECT_EQ(dialog.comboClicks, 0) << "Enter on a matching text is no pick";
    dialog.Show();
    typeInto(dialog, QStringLiteral("cboName"), QStringLiteral("Phenol"));
    pressKey(dialog, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.okClicks, 2);
    EXPECT_EQ(dialog.cboName.ListCount(), 2);
}

// The list's current entry follows the text, however it came: the box then takes no text that
// matches an entry for a pick when the user leaves it, and Down goes on from the entry shown.
TEST_F(ControlsTest, ComboCurrentEntryFollowsTheText) {
    // Each case sets the text one way and gives the text expected and its index in entries; Down
    // afterwards must show entries[entry + 1], so each entry must be below 4.
    const QStringList entries{"Benzene", "Toluene", "Xylene", "Pyrene", "Phenol"};
    struct Case {
        const char* what;
        std::function<void(ComboBox&)> text;
        QString shown;
        int entry;
    };
    const Case cases[] = {
        {"typed, then left with Tab",
         [](ComboBox&) {
             // Ctrl+A selects the present text so the typed word replaces it, and Tab then leaves
             // the box.
             keyOnFocus(Qt::Key_A, Qt::ControlModifier);
             typeOnFocus(QStringLiteral("Xylene"));
             keyOnFocus(Qt::Key_Tab);
         },
         "Xylene", 2},
        {"written by the program", [](ComboBox& box) { box.setText(QStringLiteral("Pyrene")); },
         "Pyrene", 3},
        {"the list filled after the text",
         [&entries](ComboBox& box) {
             // The list is emptied and the text written before the entries come back, so the
             // current entry has to be found once the matching entry arrives: index 1 for
             // "Toluene".
             box.Clear();
             box.setText(QStringLiteral("Toluene"));
             box.AddItems(entries);
         },
         "Toluene", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDialog& dialog = form<TestDialog>();
        ComboBox& box = dialog.cboName;
        // clearList then AddItems gives the same five entries in every case, whatever Load put in
        // the list.
        box.clearList();
        box.AddItems(entries);
        dialog.Show();
        // Without an active window the key presses below would reach no focused control, so the
        // case stops here.
        ASSERT_TRUE(activate(dialog));
        focusOn(dialog, QStringLiteral("cboName"));
        c.text(box);
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_EQ(box.currentIndex(), c.entry);
        EXPECT_EQ(dialog.comboClicks, 0) << "taken for a pick";
        // The focus is set again because the Tab case moved it away from the box.
        focusOn(dialog, QStringLiteral("cboName"));
        keyOnFocus(Qt::Key_Down);
        EXPECT_EQ(box.Text(), entries[c.entry + 1]);
        dialog.Unload();
        processEvents();
    }
}

// The drop-down's rows, all of one height, are as high as an ordinary list's row in the font
// of the box, as placed and after a change of its font.
TEST_F(ControlsTest, ComboListRowsAreAsHighAsAnOrdinaryListsRows) {
    TestDialog& dialog = form<TestDialog>();
    ComboBox& box = dialog.cboName;
    // The row heights are read from the drop-down as a QTableView; if it is another kind of view
    // the test stops.
    auto* view = qobject_cast<QTableView*>(box.view());
    ASSERT_NE(view, nullptr);
    // 0.0 leaves the font as placed; 14.0 checks the row height again after setFontSize.
    for (const double points : {0.0, 14.0}) {
        SCOPED_TRACE(points);
        if (points > 0) {
            box.setFontSize(points);
        }
        // A plain QListView in the same font, holding the first entry, gives the reference height
        // through sizeHintForRow.
        QListView ordinary;
        ordinary.setFont(view->font());
        QStringListModel entries(QStringList{box.List(0)});
        ordinary.setModel(&entries);
        EXPECT_EQ(view->rowHeight(0), ordinary.sizeHintForRow(0));
        EXPECT_EQ(QFontInfo(view->font()).pointSizeF(), QFontInfo(box.font()).pointSizeF());
    }
}

TEST_F(ControlsTest, ComboClearEmptiesListAndText) {
    TestDialog& dialog = form<TestDialog>();
    // Clear empties both the list and the text, and an item added afterwards does not become the
    // text.
    dialog.cboName.Clear();
    EXPECT_EQ(dialog.cboName.ListCount(), 0);
    EXPECT_EQ(dialog.cboName.Text(), QString());
    dialog.cboName.AddItem(QStringLiteral("Only"));
    EXPECT_EQ(dialog.cboName.Text(), QString());
}

TEST_F(ControlsTest, OptionArrayIsExclusivePerFrameAndClickGetsTheIndex) {
    OptionDialog& dialog = form<OptionDialog>();
    dialog.Show();
    EXPECT_FALSE(dialog.optUnit(0).Value());
    // optUnit(0) and optUnit(3) sit in different frames, so setting 3 leaves 0 on; clicking 1
    // clears 0 in its own frame only. Program writes raise Click with the index too, giving the
    // log 0, 3, 1.
    dialog.optUnit(0).setValue(true);
    dialog.optUnit(3).setValue(true);
    EXPECT_TRUE(dialog.optUnit(0).Value()) << "the other frame's selection must not clear it";
    click(dialog, QStringLiteral("optUnit(1)"));
    EXPECT_FALSE(dialog.optUnit(0).Value());
    EXPECT_TRUE(dialog.optUnit(3).Value());
    EXPECT_EQ(dialog.clicks, (QList<int>{0, 3, 1}));
}

TEST_F(ControlsTest, CheckBoxValueAndClick) {
    OptionDialog& dialog = form<OptionDialog>();
    dialog.Show();
    // setValue(1) counts as one click and the user's click, which turns the box off, as a second,
    // so checkClicks ends at 2.
    dialog.chkDate.setValue(1);
    EXPECT_EQ(dialog.chkDate.Value(), 1);
    click(dialog, QStringLiteral("chkDate"));
    EXPECT_EQ(dialog.chkDate.Value(), 0);
    EXPECT_EQ(dialog.checkClicks, 2);
}

// A button, option button, check box or read-only text view shows the focus frame however
// the focus came to it: moved by the program or a click, it looks as after Tab, and not as
// without the focus.
TEST_F(ControlsTest, TheFocusFrameShowsAfterTheProgramsFocusMoveAsAfterTab) {
    TestDialog& dialog = form<TestDialog>();
    OptionDialog& options = form<OptionDialog>();
    TextViewDialog& view = form<TextViewDialog>();
    const struct {
        Form* window;
        const char* control;
        const char* elsewhere;
    } cases[] = {{&dialog, "cmdCanc", "Text1"},
                 {&dialog, "cmdOK", "cmdHelp"},
                 {&options, "optUnit(1)", "chkDate"},
                 {&options, "chkDate", "optUnit(0)"},
                 {&view, "RichTextBox1", "cmdClose"}};
    // For each control the picture with the focus elsewhere must differ from the one after Tab,
    // and a focus set by the program or the mouse must give the same picture as after Tab.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        c.window->Show();
        ASSERT_TRUE(activate(*c.window));
        QWidget* control = findControl(*c.window, c.control);
        QWidget* elsewhere = findControl(*c.window, c.elsewhere);
        // Every grab follows a focus move to the other control, so the first picture is of the
        // control without the focus.
        elsewhere->setFocus(Qt::TabFocusReason);
        const QImage unfocused = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        const QImage afterTab = control->grab().toImage();
        EXPECT_NE(afterTab, unfocused);
        for (Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::MouseFocusReason}) {
            elsewhere->setFocus(Qt::TabFocusReason);
            control->setFocus(reason);
            EXPECT_EQ(control->grab().toImage(), afterTab) << "focus reason " << reason;
        }
    }
}

TEST_F(ControlsTest, DisablingAFrameDisablesItsChildrenButNotTheirOwnSetting) {
    TestDialog& dialog = form<TestDialog>();
    dialog.Frame1.setEnabled(false);
    // isEnabled is Qt's effective state, which follows the frame; Enabled is the control's own
    // setting, which stays true.
    EXPECT_FALSE(dialog.Text1.isEnabled());
    EXPECT_TRUE(dialog.Text1.Enabled());
    dialog.Frame1.setEnabled(true);
    EXPECT_TRUE(dialog.Text1.isEnabled());
}

// A Colour holds red in its low byte: 0x404000 reads as blue 0x40, green 0x40, red 0, hence
// QColor(0, 64, 64), and 0x0000FF is pure red.
TEST(Colours, AreWrittenBlueFirst) {
    struct Case {
        Colour colour;
        QColor rgb;
    } const cases[] = {
        {0x404000, QColor(0, 64, 64)},
        {0xC0C000, QColor(0, 192, 192)},
        {0x0000FF, QColor(255, 0, 0)},
        {0x808080, QColor(128, 128, 128)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toQColor(c.colour), c.rgb) << std::hex << c.colour;
    }
    // The system colour constants map to the application palette: the window background to Base,
    // the button face to Window.
    EXPECT_EQ(toQColor(sysWindowBackground), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(toQColor(sysButtonFace), QApplication::palette().color(QPalette::Window));
}

TEST(LineBreaks, CrLfAndLfCrEachMakeOneBreak) {
    // \r\n and \n\r each become one \n, a leading \n\r too, while \r\n\r\n gives two breaks, not
    // three or four.
    EXPECT_EQ(normalizeLineBreaks(QStringLiteral("a\r\nb\n\rc")), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(normalizeLineBreaks(QStringLiteral("\n\rstart")), QStringLiteral("\nstart"));
    EXPECT_EQ(normalizeLineBreaks(QStringLiteral("a\r\n\r\nb")), QStringLiteral("a\n\nb"));
    // withoutAccessKeys drops a lone & and turns && into one &.
    EXPECT_EQ(withoutAccessKeys(QStringLiteral("&Save To File && more")),
              QStringLiteral("Save To File & more"));
}

TEST_F(ControlsTest, LabelShowsLineBreaksAndKeepsItsCaption) {
    TestDialog& dialog = form<TestDialog>();
    // Caption returns what was set unchanged, while the shown text has the \n\r pair made one
    // break and the & taken out as an access-key marker.
    dialog.Label2.setCaption(QStringLiteral("A\n\rB&C"));
    EXPECT_EQ(dialog.Label2.Caption(), QStringLiteral("A\n\rB&C"));
    EXPECT_EQ(dialog.Label2.text(), QStringLiteral("A\nBC"));
}

// A caption cut in an ellipsis has a tooltip that holds it whole while one line of the screen
// does; a longer one is wrapped to the screen's free area and cut past a screenful of lines.
TEST_F(ControlsTest, ACutCaptionsTooltipStaysOnTheScreen) {
    Label& label = form<TestDialog>().Label2;
    label.setEllipsis(true);
    const QFontMetrics metrics(label.font());
    // Three more '1' digits than fit across the label's contents at the width of one '1', so the
    // caption is cut yet expected whole in the tooltip.
    const QString littleTooWide(label.contentsRect().width() / metrics.horizontalAdvance(u'1') + 3,
                                u'1');
    struct Case {
        const char* what;
        QString caption;
        bool whole;
    };
    const Case cases[] = {
        {"a little too wide", littleTooWide, true},
        {"100,000 digits", QString(100000, u'1'), false},
        {"in words", QStringLiteral("Polychlorinated biphenyl ").repeated(4000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        label.setCaption(c.caption);
        // Each case must really be cut, or the tooltip checks below would prove nothing.
        ASSERT_NE(label.text(), c.caption) << "not cut";
        if (c.whole) {
            EXPECT_EQ(label.toolTip(), c.caption);
        } else {
            // Long captions must come back shortened to the screen's available area and broken
            // over more than one line.
            EXPECT_TRUE(isCutToScreen(label.toolTip(), c.caption, availableArea(label)));
            EXPECT_GT(label.toolTip().count(u'\n'), 0) << "not wrapped";
        }
    }
}

TEST_F(ControlsTest, TitleStripAndFieldColoursAndFonts) {
    TestDialog& dialog = form<TestDialog>();
    // titleStripColour is drawn as (0, 64, 64), the blue-first reading of 0x404000; the strip's
    // font is bold 9.75 points in Liberation Sans.
    EXPECT_EQ(dialog.Label1.BackColor(), titleStripColour);
    EXPECT_EQ(dialog.Label1.palette().color(QPalette::Window), QColor(0, 64, 64));
    EXPECT_TRUE(dialog.Label1.font().bold());
    EXPECT_DOUBLE_EQ(dialog.Label1.font().pointSizeF(), 9.75);
    EXPECT_EQ(QFontInfo(dialog.Label1.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(dialog.Text1.font().bold()) << "children keep their own font";
    // The palette's Base gets the blue-first conversion of 0xC0C000, while BackColor reads back
    // the raw value as set.
    dialog.Text1.setBackColor(0xC0C000);
    EXPECT_EQ(dialog.Text1.palette().color(QPalette::Base), QColor(0, 192, 192));
    EXPECT_EQ(dialog.Text1.BackColor(), 0xC0C000u);
}

// An opaque label inside a frame shows the same colour as the frame around it.
TEST_F(ControlsTest, AFramesInsideIsTheColourOfTheLabelsInIt) {
    TestDialog& dialog = form<TestDialog>();
    // One pixel is read inside the frame beside the label and one inside the label; the label's
    // pos is added to the frame's because it is placed within the frame.
    const QImage image = dialog.grab().toImage();
    const QPoint frame = dialog.Frame1.pos();
    const QColor besideLabel = image.pixelColor(frame + QPoint(300, 95));
    const QColor inLabel = image.pixelColor(frame + dialog.Label2.pos() + QPoint(215, 28));
    EXPECT_EQ(inLabel, dialog.Label2.palette().color(QPalette::Window));
    EXPECT_EQ(besideLabel, inLabel);
}

TEST_F(ControlsTest, PlacesAreInTwips) {
    TestDialog& dialog = form<TestDialog>();
    // At 15 twips to the pixel, 256 px reads back as Left 3840, and the dialog's 393 by 182 pixels
    // are 5895 by 2730 twips.
    EXPECT_EQ(dialog.Text1.geometry(), QRect(256, 24, 81, 19));
    EXPECT_EQ(dialog.Text1.Left(), 3840);
    EXPECT_EQ(dialog.size(), QSize(393, 182));
}

} // namespace
