/*
 * Checks the environment properties window and its new-environment dialog. It covers what loading
 * shows, how picking or typing a name changes the value boxes, how a new environment is copied
 * back, which entries are refused and where focus goes, the help keys, and how the failed-field
 * colour clears as boxes are edited. Dialogs and message boxes are scripted ahead of the click
 * that opens them.
 */
#include "EnvFixture.h"
#include "frmNewEnv.h"

#include <NumberText.h>

using namespace qb;
using namespace qb::testing;

// Loading lists the three stored names, shows the first row, starts on tab 0, and copies that row
// into prog().snap.
TEST_F(EnvTest, LoadListsEveryStoredNameAndShowsTheFirstRowOnTheFirstPage) {
    frmEnvProp& w = envProp();
    EXPECT_EQ(shownTexts(w, "cboEnvName"), LakeTexts);
    ASSERT_EQ(w.cboEnvName.ListCount(), 3);
    EXPECT_EQ(w.cboEnvName.List(2), "Generic Harbour");
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_EQ(w.SSTab1.TabCaption(1), "Organic Carbon && Lipid");
    EXPECT_EQ(w.Label21.Caption(), "0.000");
    EXPECT_EQ(w.Frame1.Caption(), QString("Densities (kg/m") + QChar(179) + ")");
    EXPECT_EQ(w.Label13.Caption(), QString("Area (m") + QChar(178) + ")");
    EXPECT_EQ(w.Label5.Caption(),
              QString("Concentration of Susp. Particles in Water (g/m") + QChar(179) + ")");
    EXPECT_EQ(w.Label22.Caption(), QString("Transfer Rates (g/m") + QChar(178) + "/day):");
    EXPECT_EQ(w.Label15.Caption(),
              QString("Molecular Diffusivity of Chemical in Water (m") + QChar(178) + "/h)");
    EXPECT_EQ(prog().snap.EnvName, "Generic Lake");
    EXPECT_EQ(prog().snap.A, 1E+07f);
    EXPECT_EQ(prog().snap.BW, 3.6E-06f);
}

// Picking an item loads its row and clears the failed colour on the name box. Typing a stored name
// leaves the shown values alone.
TEST_F(EnvTest, PickingANameShowsItsRowAndTypingDoesNot) {
    frmEnvProp& w = envProp();
    w.cboEnvName.setBackColor(FailedFieldColour);
    pickItem(w, "cboEnvName", 1);
    EXPECT_EQ(shownTexts(w, "cboEnvName"), RiverTexts);
    EXPECT_EQ(w.cboEnvName.BackColor(), sysWindowBackground);
    typeInto(w, "cboEnvName", "Generic Lake");
    EXPECT_EQ(shownTexts(w, "cboEnvName").mid(1), RiverTexts.mid(1));
}

// DEN[1] is set after the properties window exists, so the new dialog shows it, rounded to 1.293,
// while the window keeps 0.000. The texts are copied back exactly as typed. The dialog is
// destroyed on close, so the second opening starts empty, and cancelling it changes nothing.
TEST_F(EnvTest, NewEnvironmentOpensEmptyOnItsSecondPageAndCopiesTheTextsAsTyped) {
    frmEnvProp& w = envProp();
    sim().env.DEN[1] = 1.2925f; // a chemical confirmed after the dialog was created
    QStringList typed = RiverTexts;
    typed[0] = "My Pond";
    typed[7] = "1e-1";
    seam.actOnModal("frmNewEnv", [&](Form& dialog) {
        frmNewEnv& newEnv = static_cast<frmNewEnv&>(dialog);
        EXPECT_EQ(newEnv.SSTab1.Tab(), 1);
        EXPECT_EQ(shownTexts(dialog, "txtNewEnv"), QStringList(19, QString()));
        EXPECT_EQ(focusName(dialog), "txtNewEnv");
        EXPECT_EQ(newEnv.Label21.Caption(), "1.293");
        EXPECT_EQ(newEnv.Label5.Caption(),
                  QString("Concentration of Susp. Sed. in Water (g/m") + QChar(179) + ")");
        EXPECT_EQ(newEnv.Label22.Caption(), QString("Transfer Rates (g/m") + QChar(178) + "/day)");
        EXPECT_EQ(w.Label1.BackColor(), titleStripGrey);
        typeTexts(dialog, "txtNewEnv", typed);
        click(dialog, "cmdEP_OK");
    });
    seam.answerMsgBox(mbOK);
    w.Text1.setBackColor(FailedFieldColour);
    click(w, "cmdNewEnv");
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Save to Database");
    EXPECT_EQ(seam.msgBoxes()[0].prompt, prog().msg.MsgAddEnv);
    EXPECT_EQ(shownTexts(w, "cboEnvName"), typed);
    EXPECT_EQ(w.Text1.BackColor(), sysWindowBackground);
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    EXPECT_EQ(w.cboEnvName.ListCount(), 3);
    EXPECT_EQ(w.Label21.Caption(), "0.000"); // set when the dialog was created
    EXPECT_FALSE(formExists<frmNewEnv>());

    seam.actOnModal("frmNewEnv", [](Form& dialog) {
        EXPECT_EQ(shownTexts(dialog, "txtNewEnv"), QStringList(19, QString()));
        typeInto(dialog, "txtNewEnv", "Other");
        click(dialog, "cmdEnvParmCanc");
    });
    click(w, "cmdNewEnv");
    EXPECT_EQ(shownTexts(w, "cboEnvName"), typed);
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
}

// An empty name is refused with "Incomplete Field", and focus goes to the name. A Text1 value
// larger than the organic matter is refused with MsgOrganicCarbon: focus goes to Text1, and Text18
// is emptied and marked. Cancelling leaves the window on Generic Lake.
TEST_F(EnvTest, NewEnvironmentRefusesAsThePropertiesDialogDoes) {
    frmEnvProp& w = envProp();
    seam.actOnModal("frmNewEnv", [&](Form& dialog) {
        QStringList typed = LakeTexts;
        typed[0] = "";
        typeTexts(dialog, "txtNewEnv", typed);
        click(dialog, "cmdEP_OK");
        EXPECT_EQ(focusName(dialog), "txtNewEnv");
        typeInto(dialog, "txtNewEnv", "Pond");
        typeInto(dialog, "Text1", "0.6"); // more than organic matter
        click(dialog, "cmdEP_OK");
        EXPECT_EQ(focusName(dialog), "Text1");
        EXPECT_EQ(control<TextBox>(dialog, "Text18")->Text(), "");
        EXPECT_EQ(control<TextBox>(dialog, "Text18")->BackColor(), FailedFieldColour);
        click(dialog, "cmdEnvParmCanc");
    });
    seam.answerMsgBox(mbOK);
    seam.answerMsgBox(mbOK);
    click(w, "cmdNewEnv");
    ASSERT_EQ(seam.msgBoxes().size(), 2);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Incomplete Field");
    EXPECT_EQ(seam.msgBoxes()[1].prompt, prog().msg.MsgOrganicCarbon);
    EXPECT_EQ(shownTexts(w, "cboEnvName"), LakeTexts);
}

// The properties window's help uses the key ENVPROP, and the key is cleared once help closes. The
// new dialog's help uses NEWENV and greys that dialog's strip only while help is up.
TEST_F(EnvTest, EachHelpKeyOfThePropertyAndNewDialogsGivesTheTitleStripBack) {
    frmEnvProp& w = envProp();
    seam.actOnModal("frmHelpLarge", [&](Form& help) {
        EXPECT_EQ(prog().ui.HelpKey, "ENVPROP");
        EXPECT_EQ(w.Label1.BackColor(), titleStripGrey);
        click(help, "cmdClose");
    });
    click(w, "cmdEP_Help");
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    EXPECT_EQ(prog().ui.HelpKey, "");

    seam.actOnModal("frmNewEnv", [](Form& dialog) {
        click(dialog, "cmdEP_Help");
        click(dialog, "cmdEnvParmCanc");
    });
    seam.actOnModal("frmHelpLarge", [&](Form& help) {
        EXPECT_EQ(prog().ui.HelpKey, "NEWENV");
        EXPECT_EQ(form<frmNewEnv>().Label1.BackColor(), titleStripGrey);
        click(help, "cmdClose");
        EXPECT_EQ(form<frmNewEnv>().Label1.BackColor(), titleStripColour);
    });
    click(w, "cmdNewEnv");
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
}

// All three boxes start marked as failed. Typing in Text2 clears only Text2, while typing in Text1
// clears Text1 and Text18 together.
TEST_F(EnvTest, TheOrganicCarbonBoxesComeBackTogetherAndTheOthersAlone) {
    frmEnvProp& w = envProp();
    for (TextBox* box : {&w.Text1, &w.Text2, &w.Text18}) {
        box->setBackColor(FailedFieldColour);
    }
    typeInto(w, "Text2", "0.1");
    EXPECT_EQ(w.Text2.BackColor(), sysWindowBackground);
    EXPECT_EQ(w.Text18.BackColor(), FailedFieldColour);
    typeInto(w, "Text1", "0.1");
    EXPECT_EQ(w.Text18.BackColor(), sysWindowBackground);
    EXPECT_EQ(w.Text1.BackColor(), sysWindowBackground);
}
