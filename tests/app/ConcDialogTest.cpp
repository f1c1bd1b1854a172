/*
 * Tests of the concentrations dialog that the main window's cmdEmis opens, with the water field
 * Text2 and the sediment field Text1. On OK, a refusal gives exactly one exclamation box, clears
 * and colours the failing field and keeps the dialog open. An acceptance stores CWTOT and CSED as
 * floats, shows Image4, enables Compute and hides the dialog. Cancel puts back either the design
 * values or the last confirmed ones, depending on whether any OK succeeded. Each script runs
 * inside the click on cmdEmis, so checks inside it see the dialog still shown.
 */
#include "AppFixture.h"
#include "FieldChecks.h"
#include "frmConc.h"

using namespace qb;
using namespace qb::testing;

namespace {

// The system window background that a valid or restored field has.
constexpr Colour Valid = sysWindowBackground;
// The highlight that a refused field gets.
constexpr Colour Failed = FailedFieldColour;

// The main window with the first three steps confirmed, so Concentrations can be pressed.
frmMain& readyForConcentrations(frmMain& main) {
    // Only cmdEmis is enabled here. The dialog's own checks need nothing else, and the other
    // steps' marks stay as start-up left them.
    main.cmdEmis.setEnabled(true);
    return main;
}

// One refusal case: the texts typed in, the expected box title and prompt, the field that receives
// focus, and the texts and colours each field has after the box.
struct Refusal {
    const char* water;
    const char* sediment;
    const char* title;
    // A pointer to a MessageTexts member. It is read against prog().msg when the case is checked,
    // so the expected prompt always follows the program's own text.
    QString MessageTexts::*prompt;
    const char* focus;      // the field that fails
    const char* waterAfter; // texts and colours the box leaves
    const char* sedimentAfter;
    Colour waterColour;
    Colour sedimentColour;
};

// Every refusal of OK; the water field is checked first and a failure there leaves the
// sediment field unvalidated and untouched.
const Refusal Refusals[] = {
    {"", "10", "Incomplete Field", &MessageTexts::MsgIncomplete, "Text2", "", "10", Failed, Valid},
    {"abc", "10", "Non-Numeric Value", &MessageTexts::MsgNonNumeric, "Text2", "", "10", Failed,
     Valid},
    {"-1", "abc", "Negative Value", &MessageTexts::MsgNegative, "Text2", "", "abc", Failed, Valid},
    {"2.9E-38", "10", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, "Text2", "", "10",
     Failed, Valid},
    {"3.1E+38", "10", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, "Text2", "", "10",
     Failed, Valid},
    {"1E-40", "10", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, "Text2", "", "10",
     Failed, Valid},
    {"1E+400", "10", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, "Text2", "", "10",
     Failed, Valid},
    {".0001", "", "Incomplete Field", &MessageTexts::MsgIncomplete, "Text1", ".0001", "", Valid,
     Failed},
    {".0001", "1x", "Non-Numeric Value", &MessageTexts::MsgNonNumeric, "Text1", ".0001", "", Valid,
     Failed},
    {".0001", "-5", "Negative Value", &MessageTexts::MsgNegative, "Text1", ".0001", "", Valid,
     Failed},
    {".0001", "1E+400", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, "Text1", ".0001",
     "", Valid, Failed},
    {"0", "0", "Zero Not Permitted", &MessageTexts::MsgNoConcentration, "Text2", "", "", Failed,
     Failed},
    {"-0", "0E+5", "Zero Not Permitted", &MessageTexts::MsgNoConcentration, "Text2", "", "", Failed,
     Failed},
};

} // namespace

// Each case presets CWTOT to 7, so a 7 left afterwards proves nothing was stored. A fresh
// ScriptedSeam per case makes msgBoxes hold only that case's box. The OK answer is queued before
// cmdEmOK and is recorded as MsgAnswer "1".
TEST_F(AppTest, ConcDialogRefusesEveryInvalidEntry) {
    frmMain& main = readyForConcentrations(mainWindow());
    for (const Refusal& r : Refusals) {
        SCOPED_TRACE(std::string("water \"") + r.water + "\", sediment \"" + r.sediment + "\"");
        sim().conc.CWTOT = 7;
        ScriptedSeam script; // one script per case
        script.actOnModal(QStringLiteral("frmConc"), [&r, &script](Form& w) {
            auto& dialog = static_cast<frmConc&>(w);
            typeInto(w, QStringLiteral("Text2"), QString::fromLatin1(r.water));
            typeInto(w, QStringLiteral("Text1"), QString::fromLatin1(r.sediment));
            script.answerMsgBox(mbOK);
            click(w, QStringLiteral("cmdEmOK"));
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
            EXPECT_EQ(prog().ui.InputError, FlagTrue);
            EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
            EXPECT_EQ(dialog.Text2.Text(), QString::fromLatin1(r.waterAfter));
            EXPECT_EQ(dialog.Text1.Text(), QString::fromLatin1(r.sedimentAfter));
            EXPECT_EQ(dialog.Text2.BackColor(), r.waterColour);
            EXPECT_EQ(dialog.Text1.BackColor(), r.sedimentColour);
            EXPECT_EQ(focusName(dialog), QString::fromLatin1(r.focus));
            // Cancel closes the dialog, so the click on cmdEmis returns and the next case can open
            // it again.
            click(w, QStringLiteral("cmdCanc"));
        });
        click(main, QStringLiteral("cmdEmis"));
        ASSERT_EQ(script.msgBoxes().size(), 1);
        const MsgBoxCall box = script.msgBoxes().last();
        EXPECT_EQ(box.title, QString::fromLatin1(r.title));
        EXPECT_EQ(box.prompt, prog().msg.*r.prompt);
        EXPECT_EQ(box.style, mbExclamation);
        EXPECT_EQ(sim().conc.CWTOT, 7.0f) << "nothing stored";
        EXPECT_FALSE(main.Image4.Visible());
        EXPECT_FALSE(main.cmdRunSm.isEnabled());
    }
}

// Zero is allowed in one field when the other is nonzero. "1.23456789" is stored as the nearest
// float, 1.2345679.
TEST_F(AppTest, ConcDialogAcceptsValidPairsAndStoresThemAsFloats) {
    struct Accepted {
        const char* water;
        const char* sediment;
        float CWTOT;
        float CSED;
    };
    const Accepted cases[] = {
        {".0001", "10", 0.0001f, 10.0f},       {"0", "10", 0.0f, 10.0f},
        {"-0", "1e+11", 0.0f, 1e+11f},         {"3E-38", "3E+38", 3E-38f, 3E+38f},
        {"1.23456789", "0", 1.2345679f, 0.0f},
    };
    frmMain& main = readyForConcentrations(mainWindow());
    for (const Accepted& c : cases) {
        SCOPED_TRACE(std::string("water \"") + c.water + "\", sediment \"" + c.sediment + "\"");
        // The mark and Compute are reset before each case, so each acceptance must set both again
        // itself.
        main.Image4.setVisible(false);
        main.cmdRunSm.setEnabled(false);
        seam.actOnModal(QStringLiteral("frmConc"), [&c](Form& w) {
            typeInto(w, QStringLiteral("Text2"), QString::fromLatin1(c.water));
            typeInto(w, QStringLiteral("Text1"), QString::fromLatin1(c.sediment));
            click(w, QStringLiteral("cmdEmOK"));
        });
        click(main, QStringLiteral("cmdEmis"));
        EXPECT_FALSE(form<frmConc>().isVisible());
        EXPECT_TRUE(formExists<frmConc>()) << "hidden, not destroyed";
        EXPECT_EQ(prog().ui.InputError, FlagFalse);
        EXPECT_TRUE(main.Image4.Visible());
        EXPECT_TRUE(main.cmdRunSm.isEnabled());
        EXPECT_EQ(main.focusWidget(), &main.cmdRunSm);
        EXPECT_EQ(sim().conc.CWTOT, c.CWTOT);
        EXPECT_EQ(sim().conc.CSED, c.CSED);
    }
}

// Both fields are refused as zero. Typing into Text1 gives only Text1 its colour back, and Text2
// stays highlighted until Cancel's restore writes to it, which counts as a change.
TEST_F(AppTest, ConcTypingIntoAHighlightedFieldGivesOnlyItsColourBack) {
    frmMain& main = readyForConcentrations(mainWindow());
    seam.actOnModal(QStringLiteral("frmConc"), [this](Form& w) {
        auto& dialog = static_cast<frmConc&>(w);
        typeInto(w, QStringLiteral("Text2"), QStringLiteral("0"));
        typeInto(w, QStringLiteral("Text1"), QStringLiteral("0"));
        seam.answerMsgBox(mbOK);
        click(w, QStringLiteral("cmdEmOK"));
        typeInto(w, QStringLiteral("Text1"), QStringLiteral("4"));
        EXPECT_EQ(dialog.Text1.BackColor(), sysWindowBackground);
        EXPECT_EQ(dialog.Text2.BackColor(), FailedFieldColour);
        click(w, QStringLiteral("cmdCanc"));
        EXPECT_EQ(dialog.Text2.BackColor(), sysWindowBackground) << "the restore is a change";
    });
    click(main, QStringLiteral("cmdEmis"));
}

// With no successful OK, Cancel restores the design texts, which read "0.0001" here while a
// freshly loaded dialog shows ".0001". RestorePending is left false and nothing is stored.
TEST_F(AppTest, ConcCancelRestoresTheDesignValuesBeforeAnyConfirmation) {
    frmMain& main = readyForConcentrations(mainWindow());
    // The focus is placed on cmdUseID first, so the test can see that this Cancel leaves it there.
    main.cmdUseID.SetFocus();
    seam.actOnModal(QStringLiteral("frmConc"), [](Form& w) {
        typeInto(w, QStringLiteral("Text2"), QStringLiteral("5"));
        typeInto(w, QStringLiteral("Text1"), QStringLiteral("6"));
        click(w, QStringLiteral("cmdCanc"));
    });
    click(main, QStringLiteral("cmdEmis"));
    frmConc& dialog = form<frmConc>();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Text2.Text(), QStringLiteral("0.0001"));
    EXPECT_EQ(dialog.Text1.Text(), QStringLiteral("10"));
    EXPECT_EQ(prog().ui.RestorePending, FlagFalse);
    EXPECT_FALSE(main.Image4.Visible());
    EXPECT_EQ(main.focusWidget(), &main.cmdUseID) << "a step never confirmed moves no focus";
    EXPECT_EQ(sim().conc.CSED, 0.0f) << "Cancel stores nothing";
}

// The first OK stores 2.5 and 1.23456789. On reopening, the OK on "abc" is refused and clears
// Text2, and Text1 is edited. Cancel still restores the snapshot taken at reopening, so the failed
// OK does not replace it.
TEST_F(AppTest, ConcCancelAfterOkRestoresTheConfirmedValuesEvenAfterAFailedOk) {
    frmMain& main = readyForConcentrations(mainWindow());
    seam.actOnModal(QStringLiteral("frmConc"), [](Form& w) {
        typeInto(w, QStringLiteral("Text2"), QStringLiteral("2.5"));
        typeInto(w, QStringLiteral("Text1"), QStringLiteral("1.23456789"));
        click(w, QStringLiteral("cmdEmOK"));
    });
    click(main, QStringLiteral("cmdEmis"));
    // The focus is moved away so that the later Cancel must itself return it to cmdRunSm.
    main.cmdUseID.SetFocus();

    // Reopened after the confirmation: the main window snapshots the fields first.
    seam.actOnModal(QStringLiteral("frmConc"), [this](Form& w) {
        typeInto(w, QStringLiteral("Text2"), QStringLiteral("abc"));
        seam.answerMsgBox(mbOK);
        click(w, QStringLiteral("cmdEmOK"));
        EXPECT_EQ(static_cast<frmConc&>(w).Text2.Text(), QString()) << "cleared by the refusal";
        typeInto(w, QStringLiteral("Text1"), QStringLiteral("99"));
        click(w, QStringLiteral("cmdCanc"));
    });
    click(main, QStringLiteral("cmdEmis"));
    frmConc& dialog = form<frmConc>();
    EXPECT_EQ(dialog.Text2.Text(), QStringLiteral("2.5"));
    EXPECT_EQ(dialog.Text1.Text(), QStringLiteral("1.2345679")) << "the text of the 4-byte float";
    EXPECT_EQ(dialog.Text2.BackColor(), sysWindowBackground);
    EXPECT_EQ(main.focusWidget(), &main.cmdRunSm);
    EXPECT_EQ(sim().conc.CWTOT, 2.5f) << "the confirmed values stay";
}

// After a confirmed OK, unloadForm destroys the dialog and form<frmConc>() loads a new one. That
// load shows the design text and takes a new snapshot of 0.0001, so the confirmed 3 is not carried
// over.
TEST_F(AppTest, ConcDialogComesBackWithItsDesignValuesAfterNewSimulation) {
    frmMain& main = readyForConcentrations(mainWindow());
    seam.actOnModal(QStringLiteral("frmConc"), [](Form& w) {
        typeInto(w, QStringLiteral("Text2"), QStringLiteral("3"));
        click(w, QStringLiteral("cmdEmOK"));
    });
    click(main, QStringLiteral("cmdEmis"));
    unloadForm<frmConc>(); // as New Simulation does
    processEvents();
    EXPECT_EQ(form<frmConc>().Text2.Text(), QStringLiteral(".0001"));
    EXPECT_EQ(prog().snap.CWTOT, 0.0001f) << "a fresh snapshot at load";
}
