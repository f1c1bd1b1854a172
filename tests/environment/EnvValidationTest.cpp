/*
 * Tests the OK button of the environmental properties dialog against the table of refusals below,
 * against entries that must pass, and against the deposition warning. Each case opens the dialog
 * with envProp(), types into one box, queues message-box answers through seam, clicks cmdEP_OK,
 * then reads back the recorded message boxes, the focus, the page of SSTab1 and the box colours.
 * Between cases the dialog is unloaded and events are processed, so the next envProp() builds a
 * fresh one. A refused OK must leave the dialog open, set prog().ui.InputError and send nothing to
 * the model or the workflow log.
 */
#include "EnvFixture.h"

using namespace qb;
using namespace qb::testing;

namespace {

// One entry typed over the first stored environment, and what OK then refuses.
struct Refusal {
    const char* box;
    const char* text;
    const char* title;
    // A pointer to a member of MessageTexts. The test reads it through prog().msg, so the expected
    // prompt is the text the program holds, not a copy kept here.
    QString MessageTexts::*prompt;
    const char* focus; // the box named by the refusal
    int page;          // the tab page shown; -1 for the name box
    // True when the refused box must be empty afterwards. A row that types an empty text leaves
    // the box empty anyway, so the test also accepts empty whenever the typed text is blank.
    bool cleared;
};

// Each row runs on its own newly opened dialog, so the rows cannot affect one another. In the two
// organic-carbon rows that type into Text18, the focus goes to Text2 rather than to the typed box.
const Refusal refusals[] = {
    {"cboEnvName", "", "Incomplete Field", &MessageTexts::MsgIncomplete, "cboEnvName", -1, false},
    {"Text5", "", "Incomplete Field", &MessageTexts::MsgIncomplete, "Text5", 0, false},
    {"Text5", "abc", "Non-Numeric Value", &MessageTexts::MsgNonNumeric, "Text5", 0, true},
    {"Text5", "1E+400", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, "Text5", 0, true},
    {"Text5", "0", "Zero Not Permitted", &MessageTexts::MsgZero, "Text5", 0, true},
    {"Text5", "-1", "Negative Value", &MessageTexts::MsgNegative, "Text5", 0, true},
    {"Text6", "0", "Zero Not Permitted", &MessageTexts::MsgZero, "Text6", 0, true},
    {"Text8", "-2", "Negative Value", &MessageTexts::MsgNegative, "Text8", 0, true},
    {"Text11", "1.5", "Outside Reasonable Bounds", &MessageTexts::MsgZeroToOne, "Text11", 0, true},
    {"Text11", "-0.5", "Outside Reasonable Bounds", &MessageTexts::MsgZeroToOne, "Text11", 0, true},
    {"Text11", "1E-39", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, "Text11", 0, true},
    {"Text12", "0", "Zero Not Permitted", &MessageTexts::MsgZero, "Text12", 0, true},
    {"Text10", "-1", "Negative Value", &MessageTexts::MsgNegative, "Text10", 2, true},
    {"Text14", "4E+38", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, "Text14", 2, true},
    {"Text3", "0", "Zero Not Permitted", &MessageTexts::MsgZero, "Text3", 2, true},
    {"Text4", "-1", "Negative Value", &MessageTexts::MsgNegative, "Text4", 2, true},
    {"Text7", "x1", "Non-Numeric Value", &MessageTexts::MsgNonNumeric, "Text7", 2, true},
    {"Text2", "2", "Outside Reasonable Bounds", &MessageTexts::MsgZeroToOne, "Text2", 1, true},
    {"Text1", "-0.1", "Outside Reasonable Bounds", &MessageTexts::MsgZeroToOne, "Text1", 1, true},
    {"Text18", "1.01", "Outside Reasonable Bounds", &MessageTexts::MsgZeroToOne, "Text18", 1, true},
    {"Text9", "3", "Outside Reasonable Bounds", &MessageTexts::MsgZeroToOne, "Text9", 1, true},
    {"Text13", "", "Incomplete Field", &MessageTexts::MsgIncomplete, "Text13", 1, false},
    {"Text15", "0", "Zero Not Permitted", &MessageTexts::MsgZero, "Text15", 0, true},
    {"Text16", "-1000", "Negative Value", &MessageTexts::MsgNegative, "Text16", 0, true},
    {"Text17", "1e-40", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, "Text17", 0, true},
    // The organic-carbon rule: organic matter must exceed both other fractions.
    {"Text18", "0.2", "Outside Reasonable Bounds", &MessageTexts::MsgOrganicCarbon, "Text2", 1,
     true},
    {"Text18", "0.04", "Outside Reasonable Bounds", &MessageTexts::MsgOrganicCarbon, "Text2", 1,
     true},
    {"Text1", "0.56", "Outside Reasonable Bounds", &MessageTexts::MsgOrganicCarbon, "Text1", 1,
     true},
};

} // namespace

TEST_F(EnvTest, OkRefusesEachInvalidEntryOnItsPageAndStaysOpen) {
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(std::string(refusal.box) + " = " + refusal.text);
        frmEnvProp& w = envProp();
        // Starts on a page other than the refused box's: page 2 when the box is on page 0, page 0
        // otherwise. The page check below then proves that OK turned the page. For the name box
        // (page -1) the dialog starts on page 0 and the page is not checked.
        w.SSTab1.setTab(refusal.page == 0 ? 2 : 0); // another page than the refused box's
        typeInto(w, refusal.box, refusal.text);
        // The answer is queued before the click, so the refusal's box is answered without
        // blocking. The count taken next lets the assertion see only the box raised by this click.
        seam.answerMsgBox(mbOK);
        const qsizetype before = seam.msgBoxes().size();
        click(w, "cmdEP_OK");
        ASSERT_EQ(seam.msgBoxes().size(), before + 1);
        const MsgBoxCall& box = seam.msgBoxes().last();
        EXPECT_EQ(box.title, refusal.title);
        EXPECT_EQ(box.prompt, prog().msg.*refusal.prompt);
        EXPECT_EQ(box.style, 48);
        EXPECT_EQ(prog().ui.InputError, FlagTrue);
        EXPECT_EQ(prog().ui.MsgAnswer, "1");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(focusName(w), refusal.focus);
        if (refusal.page >= 0) {
            EXPECT_EQ(w.SSTab1.Tab(), refusal.page);
        }
        QWidget* focused = findControl(w, refusal.focus);
        const auto* focusedBox = qobject_cast<TextBox*>(focused);
        // The focused control is either a TextBox or the name ComboBox. qobject_cast gives null
        // for the combo, so its colour is read through control<ComboBox>.
        const Colour colour =
            focusedBox ? focusedBox->BackColor() : control<ComboBox>(w, refusal.focus)->BackColor();
        EXPECT_EQ(colour, FailedFieldColour);
        if (focusedBox) {
            // For example, "abc" in Text5 has cleared set and must leave the box empty. An
            // Incomplete Field row typed nothing, so its box is empty through the second
            // condition.
            EXPECT_EQ(focusedBox->Text().isEmpty(), refusal.cleared || !*refusal.text);
        }
        // For an organic-carbon refusal, Text18 is also emptied and coloured, even when Text1 or
        // Text2 takes the focus.
        if (prog().msg.*refusal.prompt == prog().msg.MsgOrganicCarbon) {
            EXPECT_EQ(w.Text18.Text(), "");
            EXPECT_EQ(w.Text18.BackColor(), FailedFieldColour);
        }
        EXPECT_EQ(sim().env.EnvName, ""); // nothing reaches the model
        unloadForm<frmEnvProp>();
        processEvents();
    }
    // Checked once, after all rows, so a single confirmation from any refused row fails the test.
    EXPECT_TRUE(workflowLog.calls().isEmpty()) << "a refused OK confirms no step";
}

TEST_F(EnvTest, BoundaryValuesAndABlankNamePass) {
    struct Entry {
        const char* box;
        const char* text;
    };
    // A name of three spaces passes, where the empty name is refused. Text11 takes exactly 0 and
    // 1, where 1.5 and -0.5 fail. Text5 takes 3E-38 and 3E+38, where 1E+400 fails.
    const Entry entries[] = {{"cboEnvName", "   "}, {"Text11", "0"},    {"Text11", "1"},
                             {"Text5", "3E-38"},    {"Text5", "3E+38"}, {"Text9", "0"},
                             {"Text18", "0.561"}};
    for (const Entry& entry : entries) {
        SCOPED_TRACE(std::string(entry.box) + " = " + entry.text);
        frmEnvProp& w = envProp();
        typeInto(w, entry.box, entry.text);
        click(w, "cmdEP_OK");
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(prog().ui.InputError, FlagFalse);
        unloadForm<frmEnvProp>();
        processEvents();
    }
    // Each passing OK confirms exactly once, so the log must hold one confirmation for each entry,
    // in order.
    EXPECT_EQ(workflowLog.calls(),
              QStringList(std::size(entries), QStringLiteral("confirmed EnvironmentalProperties")));
}

TEST_F(EnvTest, TheDepositionWarningShowsAndTheChecksGoOn) {
    struct Rates {
        const char* deposition;
        const char* resuspension;
        const char* burial;
        bool warned;
    };
    // Deposition equal to resuspension plus burial (3 = 1 + 2) raises no warning, while 5 raises
    // one. In the third row, 3E+38 + 3E+38 exceeds the float range, and the warning must still
    // show.
    const Rates cases[] = {{"3", "1", "2", false},
                           {"5", "1", "2", true},
                           {"3E+38", "3E+38", "3E+38", true}}; // the sum overflows
    for (const Rates& rates : cases) {
        SCOPED_TRACE(rates.deposition);
        frmEnvProp& w = envProp();
        typeInto(w, "Text3", rates.deposition);
        typeInto(w, "Text4", rates.resuspension);
        typeInto(w, "Text7", rates.burial);
        if (rates.warned) {
            // An answer is queued only when a warning is expected. If a warning appeared without
            // one, the count check below would fail.
            seam.answerMsgBox(mbOK);
        }
        const qsizetype before = seam.msgBoxes().size();
        click(w, "cmdEP_OK");
        ASSERT_EQ(seam.msgBoxes().size(), before + (rates.warned ? 1 : 0));
        if (rates.warned) {
            EXPECT_EQ(seam.msgBoxes().last().title, "Inaccurate Value");
            EXPECT_EQ(seam.msgBoxes().last().prompt, prog().msg.MsgDepositionSum);
        }
        // The warning leaves InputError false and the dialog still closes, so a warning never
        // counts as a refusal.
        EXPECT_EQ(prog().ui.InputError, FlagFalse);
        EXPECT_FALSE(w.isVisible());
        unloadForm<frmEnvProp>();
        processEvents();
    }
}

TEST_F(EnvTest, TheWarningComesBeforeALaterRefusal) {
    frmEnvProp& w = envProp();
    typeInto(w, "Text3", "5");
    typeInto(w, "Text15", "0");
    // The first answer is for the deposition warning and the second for the zero refusal of
    // Text15. The order of the titles shows that the warning comes first and does not stop the
    // checks that follow.
    seam.answerMsgBox(mbOK);
    seam.answerMsgBox(mbOK);
    click(w, "cmdEP_OK");
    ASSERT_EQ(seam.msgBoxes().size(), 2);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Inaccurate Value");
    EXPECT_EQ(seam.msgBoxes()[1].title, "Zero Not Permitted");
    EXPECT_EQ(focusName(w), "Text15");
}
