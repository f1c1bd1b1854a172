/*
 * Tests MsgBox two ways: as a real modal QMessageBox, and through ScriptedSeam, which answers
 * without showing anything. Because MsgBox blocks until the box is closed, runRealBox starts a 5
 * ms timer before the call. The timer fires inside the box's modal loop, waits until a QMessageBox
 * is the active modal widget, and copies what the box shows into SeenBox. It then queues the
 * test's action on the box. Each test checks both the answer MsgBox returns and what the box
 * showed.
 */
#include "GuiActions.h"
#include "ModalSeam.h"
#include "MousePointer.h"
#include "ProgramFiles.h"
#include "ScriptedSeam.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace qb;

namespace {

// What the real box looked like when it came up.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QImage iconImage;
    QMessageBox::StandardButtons buttons;
    QString text;
    QString title;
    // Stays BitmapCursor when no override cursor is set while the box is up. A recorded
    // ArrowCursor therefore means an override arrow was actually in force.
    Qt::CursorShape cursor = Qt::BitmapCursor;
};

// Shows a real box and acts on it with `act` once it is up.
int runRealBox(const QString& prompt, int style, const QString& title, SeenBox& seen,
               const std::function<void(QMessageBox&)>& act) {
    // The timer lives on this frame, which stays alive for as long as MsgBox runs, so the lambdas
    // below may capture by reference.
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, &driver, [&] {
        // Before the box is up, the active modal widget is null or is some other widget, and
        // qobject_cast gives null. The tick then just waits for the next poll.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        // Stopping first makes the box get captured, and acted on, exactly once even though the
        // timer keeps polling.
        driver.stop();
        seen.icon = box->icon();
        seen.iconImage = box->iconPixmap().toImage();
        seen.buttons = box->standardButtons();
        seen.text = box->text();
        seen.title = box->windowTitle();
        // With no override cursor set, this stays null and seen.cursor keeps its BitmapCursor
        // default.
        if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            seen.cursor = cursor->shape();
        }
        // Queued so the action runs from the box's event loop after this slot returns, not inside
        // the timer callback that is still reading the box.
        QMetaObject::invokeMethod(
            box, [box, &act] { act(*box); }, Qt::QueuedConnection);
    });
    driver.start();
    // The timer has to be running before this call, because MsgBox does not return until `act` has
    // closed the box.
    return MsgBox(prompt, style, title);
}

// Sent synchronously. QMessageBox turns Escape into its escape button, which the tests expect to
// answer mbCancel for style 33 and mbOK for style 64.
void pressEscape(QMessageBox& box) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &esc);
}

TEST(RealMsgBox, Style48HasTheExclamationIconAndOKAnswering1) {
    SeenBox seen;
    const int answer =
        runRealBox(QStringLiteral("The highlighted field has not been\r\ncompleted."), 48,
                   QStringLiteral("Incomplete Field"), seen,
                   [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(answer, mbOK);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The prompt's "\r\n" shows up as a bare "\n" in the box.
    EXPECT_EQ(seen.text, QStringLiteral("The highlighted field has not been\ncompleted."));
    EXPECT_EQ(seen.title, QStringLiteral("Incomplete Field"));
}

TEST(RealMsgBox, Style33HasTheQuestionIconOKAndCancel) {
    // Four ways of closing the same style-33 box. Only the OK button answers mbOK; Cancel, Escape
    // and closing the window all answer mbCancel.
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> act;
        int answer;
    } const cases[] = {
        {"OK", [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }, mbOK},
        {"Cancel", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }, mbCancel},
        {"Esc", pressEscape, mbCancel},
        {"close", [](QMessageBox& box) { box.close(); }, mbCancel},
    };
    // Each case opens a fresh box, so one case's answer cannot carry over into the next.
    for (const Case& c : cases) {
        SeenBox seen;
        const int answer = runRealBox(QStringLiteral(" Do you wish to exit? "), 33,
                                      QStringLiteral("Program Exit"), seen, c.act);
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
}

// The window manager draws the title bold, with the window icon and three buttons beside it,
// each about a line high: the box leaves room for all of them. Its prompt stays unbroken.
TEST(RealMsgBox, IsWideEnoughForTheWholeTitleAndPrompt) {
    const struct {
        const char* title;
        const char* prompt;
    } cases[] = {
        {"Cannot Save Current Chemical", "This chemical already exists\r\n in the Chemical "
                                         "Database."},
        {"Cannot Save Current Environment", "p"},
        {"Outside Reasonable Bounds",
         "The organic carbon content in organic matter must be\r\ngreater than both sediment "
         "solids and suspended particles.\r\nPlease re-enter values accordingly."},
    };
    for (const auto& c : cases) {
        // Tags any failure with the case's title, since every case runs the same checks.
        SCOPED_TRACE(c.title);
        SeenBox seen;
        int boxWidth = 0;
        int labelWidth = 0;
        QFont labelFont;
        runRealBox(QString::fromLatin1(c.prompt), 48, QString::fromLatin1(c.title), seen,
                   [&](QMessageBox& box) {
                       boxWidth = box.width();
                       // The prompt is identified as the QLabel whose text equals the box's text,
                       // which tells it apart from the box's other labels.
                       for (QLabel* label : box.findChildren<QLabel*>()) {
                           if (label->text() == box.text()) {
                               labelWidth = label->width();
                               labelFont = label->font();
                           }
                       }
                       pressEscape(box);
                   });
        // The title is measured in the bold title-bar font. For example, a 200-wide title with a
        // 20-high font needs a box at least 200 + 80 = 280 wide.
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const QFontMetrics title(titleFont);
        EXPECT_GE(boxWidth,
                  title.horizontalAdvance(QString::fromLatin1(c.title)) + 4 * title.height());
        const QFontMetrics prompt(labelFont);
        // Every line of the prompt, as the box shows it, must be no wider than its label, or else
        // the label would have broken it.
        for (const QString& line : seen.text.split(QLatin1Char('\n'))) {
            EXPECT_LE(prompt.horizontalAdvance(line), labelWidth) << line.toStdString();
        }
    }
}

// A prompt line longer than the screen is wide (a long file path in a database error) breaks
// into lines instead of pushing the box off the screen.
TEST(RealMsgBox, ALineLongerThanTheScreenBreaksWithinIt) {
    // 11 + 60 × 8 + 14 = 505 characters, with no blank anywhere that a word break could use.
    const QString path = QStringLiteral("/home/user/") + QStringLiteral("studies/").repeated(60) +
                         QStringLiteral("dbChem_Qubd.db");
    SeenBox seen;
    int boxWidth = 0;
    int screenWidth = 0;
    bool wrapped = false;
    runRealBox(QStringLiteral("The file ") + path + QStringLiteral(" cannot be read."), 48,
               QStringLiteral("Chemical Database Error"), seen, [&](QMessageBox& box) {
                   // The frame geometry includes the window frame, so the check covers the whole
                   // box as it sits on the screen.
                   boxWidth = box.frameGeometry().width();
                   screenWidth = box.screen()->availableGeometry().width();
                   for (QLabel* label : box.findChildren<QLabel*>()) {
                       if (label->text() == box.text()) {
                           // The prompt contains no line breaks, so a label taller than two font
                           // lines can only mean it wrapped.
                           wrapped = label->wordWrap() &&
                                     label->height() > 2 * label->fontMetrics().height();
                       }
                   }
                   pressEscape(box);
               });
    // A precondition: if the path alone fit on the screen, the checks below would prove nothing,
    // so the test stops here.
    ASSERT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(path), screenWidth);
    EXPECT_LE(boxWidth, screenWidth);
    EXPECT_TRUE(wrapped);
}

// The information box shows the program's own mark, with OK alone, which Esc answers too.
TEST(RealMsgBox, Style64HasTheProgramsInformationMarkAndOK) {
    const FoundFile mark = findProgramFile(QStringLiteral("\\Images\\W95Info.ico"));
    ASSERT_TRUE(mark.ok);
    const QImage expected = QPixmap(mark.path).toImage();
    ASSERT_FALSE(expected.isNull());
    SeenBox seen;
    // Escape is the only action, so this also shows that Escape answers mbOK when OK is the sole
    // button.
    const int answer = runRealBox(QStringLiteral("No printer is set up."), 64,
                                  QStringLiteral("Print Simulation"), seen, pressEscape);
    EXPECT_EQ(answer, mbOK);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A pixel-for-pixel comparison with the image loaded from the program's own file.
    EXPECT_EQ(seen.iconImage, expected);
    EXPECT_EQ(seen.title, QStringLiteral("Print Simulation"));
}

TEST(RealMsgBox, ShowsTheArrowWhileTheHourglassIsSet) {
    setMousePointer(MousePointer::Hourglass);
    SeenBox seen;
    runRealBox(QStringLiteral("p"), 48, QStringLiteral("t"), seen, pressEscape);
    EXPECT_EQ(seen.cursor, Qt::ArrowCursor);
    // Once the box closes, the hourglass is back in force.
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setMousePointer(MousePointer::Default);
    // Setting the Default pointer removes the override entirely, so the next test starts with
    // none.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ScriptedMsgBox, AnswersAndRecordsPromptStyleAndTitle) {
    // While the seam exists, each MsgBox call takes the next queued answer in order and records
    // its prompt, style and title.
    qb::testing::ScriptedSeam seam;
    seam.answerMsgBox(mbCancel);
    seam.answerMsgBox(mbOK);
    EXPECT_EQ(MsgBox(QStringLiteral("Quit?"), 33, QStringLiteral("Program Exit")), mbCancel);
    EXPECT_EQ(MsgBox(QStringLiteral("Bad"), 48, QStringLiteral("Negative Value")), mbOK);
    ASSERT_EQ(seam.msgBoxes().size(), 2);
    EXPECT_EQ(seam.msgBoxes()[0].prompt, QStringLiteral("Quit?"));
    EXPECT_EQ(seam.msgBoxes()[0].style, 33);
    EXPECT_EQ(seam.msgBoxes()[1].title, QStringLiteral("Negative Value"));
}

} // namespace
