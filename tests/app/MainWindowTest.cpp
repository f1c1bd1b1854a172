/*
 * Tests of the main window's workflow: the splash timing, the start state, tab order and fonts,
 * the program-wide start values, the identity step, Compute and its failures, New Simulation, Quit
 * and the close box, and help. The helpers read the enabled controls and the visible step marks in
 * a fixed order, so that a whole state compares as one list. computeSeededCase puts the seeded
 * inputs in place and presses Compute without going through the dialogs. The seam answers message
 * boxes ahead of time and records each one for the checks.
 */
#include "AppFixture.h"
#include "Label.h"
#include "ModelCases.h"
#include "MousePointer.h"
#include "ProgramFiles.h"
#include "Timer.h"
#include "frmSimID.h"
#include "frmSplash.h"

#include <QTemporaryDir>

using namespace qb;
using namespace qb::testing;

namespace {

// The controls whose enabled state the workflow changes, in the window's order.
QList<QWidget*> workflowControls(frmMain& w) {
    // enabledNames keeps this order, so the lists it is compared with, such as AlwaysUsable, must
    // use the same order.
    return {&w.cmdUseID, &w.cmdChemP,    &w.cmdEnvP,    &w.cmdEmis,    &w.cmdRunSm,
            &w.fmOutpt,  &w.cmdChemParm, &w.cmdEnvParm, &w.cmdResults, &w.cmdDiag,
            &w.Frame3,   &w.cmdNewSm,    &w.cmdPrint,   &w.cmdFile,    &w.fmCalc,
            &w.cmdCalcs, &w.Frame2,      &w.cmdAbout,   &w.cmdHelp,    &w.cmdQuit};
}

QStringList enabledNames(frmMain& w) {
    QStringList names;
    for (QWidget* control : workflowControls(w)) {
        if (control->isEnabled()) {
            names.append(control->objectName());
        }
    }
    return names;
}

QStringList visibleMarks(frmMain& w) {
    QStringList names;
    // Image1 marks the start. Image6 replaces it after the identity step, and Image2, Image3 and
    // Image4 follow the chemical, environment and concentrations steps.
    for (Image* mark : {&w.Image1, &w.Image6, &w.Image2, &w.Image3, &w.Image4}) {
        if (mark->Visible()) {
            names.append(mark->objectName());
        }
    }
    return names;
}

// The controls enabled at start, after New Simulation, and when the pictures are missing, in
// workflowControls order.
const QStringList AlwaysUsable = {QStringLiteral("cmdUseID"), QStringLiteral("fmCalc"),
                                  QStringLiteral("cmdCalcs"), QStringLiteral("Frame2"),
                                  QStringLiteral("cmdAbout"), QStringLiteral("cmdHelp"),
                                  QStringLiteral("cmdQuit")};

// The controls that Compute enables and that a failed Compute or a reopened input step disables.
const QStringList OutputGroup = {
    QStringLiteral("fmOutpt"),    QStringLiteral("cmdChemParm"), QStringLiteral("cmdEnvParm"),
    QStringLiteral("cmdResults"), QStringLiteral("cmdDiag"),     QStringLiteral("Frame3"),
    QStringLiteral("cmdNewSm"),   QStringLiteral("cmdPrint"),    QStringLiteral("cmdFile")};

// The state after every step was confirmed and Compute ran on the seeded lake case.
void computeSeededCase(frmMain& w) {
    // The inputs are written into sim() directly, and the buttons and marks are set as the
    // confirmed dialogs would leave them, with Image1 hidden as after the identity step. Only then
    // is Compute pressed.
    setBenzene(sim());
    setGenericLake(sim());
    setDesignConcentrations(sim());
    for (QWidget* button : {&w.cmdChemP, &w.cmdEnvP, &w.cmdEmis, &w.cmdRunSm}) {
        button->setEnabled(true);
    }
    w.Image1.setVisible(false);
    for (Image* mark : {&w.Image6, &w.Image2, &w.Image3, &w.Image4}) {
        mark->setVisible(true);
    }
    click(w, QStringLiteral("cmdRunSm"));
}

// Queues the identity dialog's script. It must be called before the click on cmdUseID that opens
// the dialog.
void confirmIdentity(ScriptedSeam& seam, const QString& id, const QString& comments) {
    seam.actOnModal(QStringLiteral("frmSimID"), [id, comments](Form& dialog) {
        typeInto(dialog, QStringLiteral("txtUseNm"), id);
        typeInto(dialog, QStringLiteral("txtComments"), comments);
        click(dialog, QStringLiteral("cmdUseOK"));
    });
}

} // namespace

// ManualTimers moves time only through advance. At 2999 ms the splash is still up with the
// hourglass. At 3000 ms the main window exists maximised, the splash is destroyed and the pointer
// is normal again. A further 6000 ms shows the timer does not fire again.
TEST_F(AppTest, SplashShowsItsTextsForThreeSecondsThenTheMainWindow) {
    ManualTimers clock;
    frmSplash& splash = form<frmSplash>();
    splash.Show();
    EXPECT_EQ(splash.Label2.Caption(),
              QStringLiteral("A Model to Calculate Chemical \r\nBehaviour in Sediment - Water "
                             "Systems"));
    EXPECT_EQ(splash.Label3.Caption(),
              QStringLiteral("Copyright \u00A9 2026 Tarnwick\r\nVersion 2.00"));
    EXPECT_EQ(prog().info.VersionText, QStringLiteral("Version 2.00"));
    EXPECT_TRUE(splash.Image1.hasPicture());
    EXPECT_EQ(mousePointer(), MousePointer::Hourglass);

    clock.advance(2999);
    EXPECT_FALSE(formExists<frmMain>());
    EXPECT_TRUE(formExists<frmSplash>());
    EXPECT_EQ(mousePointer(), MousePointer::Hourglass);

    clock.advance(1);
    ASSERT_TRUE(formExists<frmMain>());
    EXPECT_TRUE(form<frmMain>().isMaximized());
    EXPECT_FALSE(formExists<frmSplash>());
    EXPECT_EQ(mousePointer(), MousePointer::Default);
    clock.advance(6000);
    EXPECT_FALSE(formExists<frmSplash>()) << "it never comes back";
}

// At start only the tools and the identity button are enabled, and only the start mark shows,
// although all five marks have their pictures loaded.
TEST_F(AppTest, StartStateOnlySimulationIdAndTheToolsRespond) {
    frmMain& w = mainWindow();
    EXPECT_EQ(w.Caption(), QStringLiteral("Quellbed"));
    EXPECT_EQ(enabledNames(w), AlwaysUsable);
    EXPECT_EQ(visibleMarks(w), QStringList{QStringLiteral("Image1")});
    for (Image* mark : {&w.Image1, &w.Image6, &w.Image2, &w.Image3, &w.Image4}) {
        EXPECT_TRUE(mark->hasPicture()) << mark->objectName().toStdString();
    }
    EXPECT_EQ(w.focusWidget(), &w.cmdUseID);
    EXPECT_FALSE(w.windowIcon().isNull());
}

TEST_F(AppTest, TabOrderFollowsTheWorkflow) {
    frmMain& w = mainWindow();
    const QStringList expected = {"cmdUseID", "cmdChemP",    "cmdEnvP",    "cmdEmis",
                                  "cmdRunSm", "cmdChemParm", "cmdEnvParm", "cmdResults",
                                  "cmdDiag",  "cmdCalcs",    "cmdNewSm",   "cmdPrint",
                                  "cmdFile",  "cmdAbout",    "cmdHelp",    "cmdQuit"};
    QStringList chain;
    // Walks the focus chain from cmdUseID and records only command buttons, so frames and images
    // in the chain are skipped.
    QWidget* next = &w.cmdUseID;
    do {
        if (qobject_cast<CommandButton*>(next) != nullptr) {
            chain.append(next->objectName());
        }
        next = next->nextInFocusChain();
    } while (next != &w.cmdUseID && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);
}

TEST_F(AppTest, CaptionsAndFontsOfTheDesign) {
    frmMain& w = mainWindow();
    EXPECT_EQ(w.cmdRunSm.Caption(), QStringLiteral("Compute       -->"));
    EXPECT_EQ(w.fmInputs.fontSpec().size, 12);
    EXPECT_TRUE(w.fmOutpt.fontSpec().bold);
    for (CommandButton* bold : {&w.cmdUseID, &w.cmdEmis, &w.cmdDiag, &w.cmdRunSm}) {
        EXPECT_TRUE(bold->fontSpec().bold) << bold->objectName().toStdString();
        EXPECT_EQ(bold->fontSpec().size, 8.25);
    }
    for (CommandButton* plain : {&w.cmdCalcs, &w.cmdNewSm, &w.cmdQuit}) {
        EXPECT_FALSE(plain->fontSpec().bold) << plain->objectName().toStdString();
    }
    // fmInputs has a 12-point font, and the buttons inside it keep their own.
    EXPECT_FALSE(w.cmdUseID.font().pointSizeF() == 12) << "the frame's font stays on the frame";
}

// These are the values the main window's load gives to the program-wide state.
TEST_F(AppTest, ProgInitializeGivesTheStartValues) {
    mainWindow();
    const ProgramState& p = prog();
    EXPECT_EQ(p.ui.SimFileNo, 1);
    EXPECT_EQ(p.ui.HelpKey, QString());
    EXPECT_EQ(p.db.DBOpMode, DBOperation::None);
    EXPECT_EQ(p.ui.SnapshotPending, FlagFalse);
    EXPECT_EQ(p.ui.RestorePending, FlagFalse);
    EXPECT_EQ(p.ui.InputError, FlagFalse);
    EXPECT_EQ(p.ui.MsgAnswer, QString());
    // Both database paths are built from the program folder, so they follow
    // setProgramFolderForTesting.
    EXPECT_EQ(p.db.ChemDBPath, programFolder() + QStringLiteral("/DataFile/dbChem_Qubd.db"));
    EXPECT_EQ(p.db.EnvDBPath, programFolder() + QStringLiteral("/DataFile/dbEnv_Qubd.db"));
    EXPECT_EQ(p.msg.MsgStyle, QStringLiteral("48"));
    EXPECT_EQ(p.units.DegSign, QStringLiteral("\u00B0"));
    EXPECT_EQ(p.units.Sup3Sign, QStringLiteral("\u00B3"));
    EXPECT_EQ(p.units.Sup2Sign, QStringLiteral("\u00B2"));
    EXPECT_EQ(p.units.MicroSign, QStringLiteral("\u00B5"));
    EXPECT_EQ(p.units.CircleCSign, QStringLiteral("\u00A9"));
    EXPECT_EQ(p.msg.TitleSaveChem, p.msg.TitleSaveEnv);
    // These checks test only fragments of each message, including whether the line break is
    // written "\r\n" or "\n\r". Those break orders are part of the program's text.
    EXPECT_TRUE(p.msg.MsgAddChem.contains(QStringLiteral("click on\n\rthe")));
    EXPECT_TRUE(p.msg.MsgAddEnv.contains(QStringLiteral("\r\n to the Environment")));
    EXPECT_TRUE(p.msg.MsgAddEnv.endsWith(QStringLiteral("\"Database Operation\".")));
    EXPECT_TRUE(p.msg.MsgExponent.contains(QStringLiteral("\r\n  of the entered")));
    EXPECT_TRUE(p.msg.MsgChemExists.contains(QStringLiteral("\r\n in the")));
    EXPECT_TRUE(p.msg.MsgEnvExists.contains(QStringLiteral("\r\nin the")));
    EXPECT_TRUE(p.msg.MsgHalfLife.endsWith(QStringLiteral("\r\ndegradtion and is not permitted.")));
    EXPECT_TRUE(p.msg.MsgLogKow.contains(QStringLiteral("This \r\nvalue")));
    EXPECT_TRUE(p.msg.MsgNoConcentration.startsWith(
        QStringLiteral("There must be some concentration in the system, \r\n")));
    EXPECT_EQ(p.msg.MsgPrompt, QString());
}

// With an empty program folder, no picture loads. A single exclamation box, naming Point.ico, is
// answered in advance, and the window still opens in its start state. The folder is reset right
// after the load so that later code sees the real folder.
TEST_F(AppTest, MissingPicturesAreReportedOnceAndTheWindowStillOpens) {
    QTemporaryDir empty;
    setProgramFolderForTesting(empty.path());
    seam.answerMsgBox(mbOK);
    frmMain& w = mainWindow();
    setProgramFolderForTesting(QString());
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes().at(0).style, mbExclamation);
    EXPECT_TRUE(seam.msgBoxes().at(0).prompt.contains(QStringLiteral("Point.ico")));
    EXPECT_FALSE(w.Image1.hasPicture());
    EXPECT_EQ(enabledNames(w), AlwaysUsable);
}

// OK stores the identity, shows Image6 in Image1's place, enables only the chemical step and moves
// the focus to it. The dialog is hidden and reopens with its stored texts. A second OK with both
// fields empty is accepted, and the focus again goes to cmdChemP.
TEST_F(AppTest, SimulationIdOkOpensChemicalPropertiesAndReopensWithTheStoredTexts) {
    frmMain& w = mainWindow();
    confirmIdentity(seam, QStringLiteral("Lake run 7"), QStringLiteral("spring survey"));
    click(w, QStringLiteral("cmdUseID"));
    EXPECT_EQ(sim().identity.SimulationID, QStringLiteral("Lake run 7"));
    EXPECT_EQ(sim().identity.SimComments, QStringLiteral("spring survey"));
    EXPECT_EQ(visibleMarks(w), QStringList{QStringLiteral("Image6")});
    EXPECT_EQ(w.Image6.pos(), w.Image1.pos());
    EXPECT_TRUE(w.cmdChemP.isEnabled());
    EXPECT_FALSE(w.cmdEnvP.isEnabled());
    EXPECT_EQ(w.focusWidget(), &w.cmdChemP);
    EXPECT_TRUE(formExists<frmSimID>()) << "hidden, not destroyed";

    seam.actOnModal(QStringLiteral("frmSimID"), [](Form& dialog) {
        EXPECT_EQ(control<TextBox>(dialog, QStringLiteral("txtUseNm"))->Text(),
                  QStringLiteral("Lake run 7"));
        typeInto(dialog, QStringLiteral("txtUseNm"), QString());
        typeInto(dialog, QStringLiteral("txtComments"), QString());
        click(dialog, QStringLiteral("cmdUseOK"));
    });
    click(w, QStringLiteral("cmdUseID"));
    EXPECT_EQ(sim().identity.SimulationID, QString()) << "empty texts are accepted";
    EXPECT_EQ(sim().identity.SimComments, QString());
    EXPECT_EQ(w.focusWidget(), &w.cmdChemP);
}

// A successful Compute shows no box, enables the whole output group and moves the focus to
// cmdChemParm. Reopening the identity step and confirming it turns the output group off again.
TEST_F(AppTest, ComputeSwitchesTheOutputsOnAndOpeningAnInputStepSwitchesThemOff) {
    frmMain& w = mainWindow();
    computeSeededCase(w);
    EXPECT_TRUE(seam.msgBoxes().isEmpty());
    for (const QString& name : OutputGroup) {
        EXPECT_TRUE(enabledNames(w).contains(name)) << name.toStdString();
    }
    EXPECT_EQ(w.focusWidget(), &w.cmdChemParm);
    EXPECT_EQ(mousePointer(), MousePointer::Default);

    confirmIdentity(seam, QStringLiteral("x"), QString());
    click(w, QStringLiteral("cmdUseID"));
    for (const QString& name : OutputGroup) {
        EXPECT_FALSE(enabledNames(w).contains(name)) << name.toStdString();
    }
    EXPECT_TRUE(w.cmdRunSm.isEnabled()) << "Compute stays usable once enabled";
    EXPECT_EQ(visibleMarks(w).size(), 4) << "the later steps keep their marks";
}

// Each case starts from a fresh seeded computation and spoils one input, and the box must name
// both the failing member and the cause. A CWTOT of 0 fails at PCW(2), a VFS[2] of 1 at DENSP, and
// a TSH of 1e-38 at KR. The OK answer is recorded as "1", and the focus stays on Compute.
TEST_F(AppTest, FailedComputationSaysWhyAndLeavesTheOutputsOff) {
    frmMain& w = mainWindow();
    struct Case {
        std::function<void()> spoil;
        QString member;
        QString cause;
    };
    const QList<Case> cases = {
        {[] { sim().conc.CWTOT = 0; }, QStringLiteral("PCW(2)"),
         QStringLiteral("a zero total concentration in water")},
        {[] { sim().env.VFS[2] = 1; }, QStringLiteral("DENSP"),
         QStringLiteral("a pore-water volume fraction of 1")},
        {[] { sim().chem.TSH = 1e-38f; }, QStringLiteral("KR"),
         QStringLiteral("degradation half-life")},
    };
    for (const Case& c : cases) {
        computeSeededCase(w);
        c.spoil();
        seam.answerMsgBox(mbOK);
        click(w, QStringLiteral("cmdRunSm"));
        ASSERT_FALSE(seam.msgBoxes().isEmpty());
        const MsgBoxCall& box = seam.msgBoxes().last();
        EXPECT_EQ(box.style, mbExclamation);
        EXPECT_EQ(box.title, QStringLiteral("Computation Not Possible"));
        EXPECT_TRUE(box.prompt.contains(c.member)) << box.prompt.toStdString();
        EXPECT_TRUE(box.prompt.contains(c.cause)) << box.prompt.toStdString();
        for (const QString& name : OutputGroup) {
            EXPECT_FALSE(enabledNames(w).contains(name)) << name.toStdString();
        }
        EXPECT_EQ(w.focusWidget(), &w.cmdRunSm);
        EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
        EXPECT_EQ(mousePointer(), MousePointer::Default);
    }
}

// SimFileNo is set to 4 to show that New Simulation keeps it. The OK answer returns the window to
// its start state, clears the identity and destroys the hidden frmSimID. The model inputs keep
// their values.
TEST_F(AppTest, NewSimulationWithOkReturnsToTheStartAndDestroysTheDialogs) {
    frmMain& w = mainWindow();
    confirmIdentity(seam, QStringLiteral("first"), QStringLiteral("c"));
    click(w, QStringLiteral("cmdUseID"));
    computeSeededCase(w);
    prog().ui.SimFileNo = 4;
    seam.answerMsgBox(mbOK);
    click(w, QStringLiteral("cmdNewSm"));

    ASSERT_EQ(seam.msgBoxes().size(), 1);
    const MsgBoxCall& box = seam.msgBoxes().at(0);
    EXPECT_EQ(box.style, mbQuestion + mbOKCancel);
    EXPECT_EQ(box.title, QStringLiteral(" New Simulation "));
    EXPECT_EQ(box.prompt, QStringLiteral("\"New Simulation\" results in all program \r\n"
                                         "forms resetting to their defaults values\r\n"
                                         "in order to begin a New Simulation\r\n"
                                         "Select \"OK\" to Proceed."));
    EXPECT_EQ(prog().msg.MsgPrompt, box.prompt);
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
    EXPECT_EQ(enabledNames(w), AlwaysUsable);
    EXPECT_EQ(visibleMarks(w), QStringList{QStringLiteral("Image1")});
    EXPECT_EQ(sim().identity.SimulationID, QString());
    EXPECT_EQ(sim().identity.SimComments, QString());
    EXPECT_FALSE(formExists<frmSimID>());
    EXPECT_EQ(prog().ui.SimFileNo, 4);
    EXPECT_NE(sim().conc.CWTOT, 0.0f) << "the model inputs keep their values";
    EXPECT_EQ(w.focusWidget(), &w.cmdUseID);
    EXPECT_EQ(mousePointer(), MousePointer::Default);
}

// The Cancel answer, recorded as "2", leaves the enabled controls, the marks and the identity
// unchanged, and it only moves the focus to cmdPrint.
TEST_F(AppTest, NewSimulationWithCancelOnlyMovesTheFocusToPrint) {
    frmMain& w = mainWindow();
    confirmIdentity(seam, QStringLiteral("kept"), QString());
    click(w, QStringLiteral("cmdUseID"));
    computeSeededCase(w);
    const QStringList enabledBefore = enabledNames(w);
    seam.answerMsgBox(mbCancel);
    click(w, QStringLiteral("cmdNewSm"));
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("2"));
    EXPECT_EQ(enabledNames(w), enabledBefore);
    EXPECT_EQ(visibleMarks(w).size(), 4);
    EXPECT_EQ(sim().identity.SimulationID, QStringLiteral("kept"));
    EXPECT_TRUE(formExists<frmSimID>());
    EXPECT_EQ(w.focusWidget(), &w.cmdPrint);
}

// Cancel keeps both windows and leaves the focus on cmdQuit. The second press, answered with OK,
// destroys the main window and the hidden identity dialog.
TEST_F(AppTest, QuitWithCancelChangesNothingAndWithOkDestroysEveryWindow) {
    frmMain& w = mainWindow();
    confirmIdentity(seam, QStringLiteral("id"), QString());
    click(w, QStringLiteral("cmdUseID"));
    w.cmdQuit.SetFocus();
    seam.answerMsgBox(mbCancel);
    click(w, QStringLiteral("cmdQuit"));
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes().at(0).prompt,
              QStringLiteral(" Do you wish to exit the Quellbed program? "));
    EXPECT_EQ(seam.msgBoxes().at(0).style, mbQuestion + mbOKCancel);
    EXPECT_EQ(seam.msgBoxes().at(0).title, QStringLiteral("Program Exit"));
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("2"));
    EXPECT_TRUE(formExists<frmMain>());
    EXPECT_TRUE(formExists<frmSimID>());
    EXPECT_EQ(w.focusWidget(), &w.cmdQuit);

    seam.answerMsgBox(mbOK);
    click(w, QStringLiteral("cmdQuit"));
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
    EXPECT_FALSE(formExists<frmMain>());
    EXPECT_FALSE(formExists<frmSimID>()) << "hidden windows go too";
}

// Closing through the window manager asks no question and still destroys both the main window and
// the hidden dialog.
TEST_F(AppTest, CloseBoxEndsWithoutAQuestion) {
    frmMain& w = mainWindow();
    confirmIdentity(seam, QStringLiteral("id"), QString());
    click(w, QStringLiteral("cmdUseID"));
    closeFromWindowManager(w);
    EXPECT_TRUE(seam.msgBoxes().isEmpty());
    EXPECT_FALSE(formExists<frmMain>());
    EXPECT_FALSE(formExists<frmSimID>());
}

// HelpKey is "MAIN" only while the help viewer is open, and it is empty again once the viewer has
// been closed.
TEST_F(AppTest, MainWindowHelpOpensTheGeneralPage) {
    frmMain& main = mainWindow();
    seam.actOnModal(QStringLiteral("frmHelpLarge"), [](Form& viewer) {
        EXPECT_EQ(control<Label>(viewer, QStringLiteral("Label1"))->Caption(),
                  QStringLiteral("Help  -  General Program Information"));
        EXPECT_EQ(prog().ui.HelpKey, QStringLiteral("MAIN"));
        click(viewer, QStringLiteral("cmdClose"));
    });
    click(main, QStringLiteral("cmdHelp"));
    EXPECT_EQ(prog().ui.HelpKey, QString());
    EXPECT_EQ(mousePointer(), MousePointer::Default);
}
