/*
 * Tests the chemical properties dialog on its own: loading the list and the first stored row,
 * picking names, handing over a chemical typed into frmNewChem, and the two help pages. The tests
 * drive controls with pickItem, typeInto and click. Modal dialogs and message boxes are scripted
 * on seam before the click that opens them, and the shared prog() state is checked afterwards.
 */
#include "ChemFixture.h"
#include "frmNewChem.h"

#include <FieldChecks.h>
#include <NumberText.h>

using namespace qb;
using namespace qb::testing;

namespace {

// The fields of the shipped Benzene row as the dialog shows them.
const QStringList BenzeneTexts{"Benzene", "78.11", "25", "1780", "12700", "2.13", "0.1", "17000"};
const QStringList ChlorobenzeneTexts{"Chlorobenzene", "112.56", "25",  "484",
                                     "1580",          "2.84",   "0.1", "17000"};

} // namespace

TEST_F(ChemTest, LoadListsEveryStoredNameAndShowsTheFirstRow) {
    frmChemProp& w = chemProp();
    EXPECT_EQ(shownTexts(w), BenzeneTexts);
    // The 13 shipped rows, listed in stored order.
    ASSERT_EQ(w.cboChemName.ListCount(), 13);
    EXPECT_EQ(w.cboChemName.List(0), "Benzene");
    EXPECT_EQ(w.cboChemName.List(11), "p,p'-DDT");
    // QChar(176) is the Latin-1 degree sign and QChar(179) the superscript three; the property
    // dialog has a space before the superscript.
    EXPECT_EQ(w.Label7.Caption(), QString("Data Temperature (") + QChar(176) + "C)");
    EXPECT_EQ(w.Label8.Caption(), QString("Water Solubility (g/m ") + QChar(179) + ")");
    // Loading also records the shown row in prog().snap, with the weight held as a float.
    EXPECT_EQ(prog().snap.ChemName, "Benzene");
    EXPECT_EQ(prog().snap.W, 78.11f);
}

TEST_F(ChemTest, PickingANameShowsItsRowAndClearsHighlights) {
    frmChemProp& w = chemProp();
    // Highlights are set by hand to check that a pick clears them.
    w.cboChemName.setBackColor(FailedFieldColour);
    w.Text1.setBackColor(FailedFieldColour);
    pickItem(w, "cboChemName", 2);
    EXPECT_EQ(shownTexts(w), ChlorobenzeneTexts);
    EXPECT_EQ(w.cboChemName.BackColor(), sysWindowBackground);
    EXPECT_EQ(w.Text1.BackColor(), sysWindowBackground);
}

TEST_F(ChemTest, PickingTheFirstOfTwoEqualNamesShowsTheFirstRow) {
    execSql("INSERT INTO Chemicals VALUES ('Benzene', 1, 2, 3, 4, 5, 6, 7);"
            "INSERT INTO Chemicals VALUES ('benzene', 9, 9, 9, 9, 9, 9, 9);");
    frmChemProp& w = chemProp();
    // Index 2 is picked first so that choosing index 13 is a real change of selection.
    pickItem(w, "cboChemName", 2);
    pickItem(w, "cboChemName", 13); // the second "Benzene"
    // The appended second "Benzene" shows the first row's values, not its own 1 to 7.
    EXPECT_EQ(shownTexts(w), BenzeneTexts);
    pickItem(w, "cboChemName", 14); // names differing in case keep their own rows
    // The 'benzene' row differs only in case and shows its own value 9, so this lookup tells
    // letter case apart.
    EXPECT_EQ(w.Text1.Text(), "9");
}

TEST_F(ChemTest, NewChemicalArrivesExactlyAsTypedAndRemindsToSave) {
    frmChemProp& w = chemProp();
    // Texts such as 1.50 and 1e+11 must come back unchanged, not reformatted.
    const QStringList typed{"Mirex", "1.50", "-40", "1e3", "0.5", "12", "3", "1e+11"};
    seam.actOnModal("frmNewChem", [&](Form& dialog) {
        EXPECT_EQ(focusName(dialog), "txtChemName");
        EXPECT_EQ(static_cast<frmNewChem&>(dialog).Label8.Caption(),
                  QString("Water Solubility (g/m") + QChar(179) + ")");
        // The parent's title strip stays grey while the new-chemical dialog is open.
        EXPECT_EQ(w.Label1.BackColor(), titleStripGrey);
        typeInto(dialog, "txtChemName", typed[0]);
        typeValues(dialog, typed.mid(1));
        click(dialog, "cmdCPOK");
    });
    seam.answerMsgBox(mbOK);
    click(w, "cmdNewChem");
    EXPECT_EQ(shownTexts(w), typed);
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    // The new chemical is not stored, so the combo list stays at 13.
    EXPECT_EQ(w.cboChemName.ListCount(), 13); // the list changes only with the database
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Save to Database");
    EXPECT_EQ(seam.msgBoxes()[0].prompt, prog().msg.MsgAddChem);
    EXPECT_EQ(seam.msgBoxes()[0].style, 48);
    // The answer to the reminder box is recorded as "1".
    EXPECT_EQ(prog().ui.MsgAnswer, "1");
    EXPECT_FALSE(formExists<frmNewChem>());
}

TEST_F(ChemTest, NewChemicalCancelLeavesTheFieldsAndOpensEmptyNextTime) {
    frmChemProp& w = chemProp();
    seam.actOnModal("frmNewChem", [](Form& dialog) {
        typeInto(dialog, "txtChemName", "Mirex");
        // The cancel button of this dialog is named cdmCPCanc.
        click(dialog, "cdmCPCanc");
    });
    seam.actOnModal("frmNewChem", [](Form& dialog) {
        // The second opening starts with an empty name, although Mirex was typed the first time.
        EXPECT_EQ(control<TextBox>(dialog, "txtChemName")->Text(), "");
        click(dialog, "cdmCPCanc");
    });
    click(w, "cmdNewChem");
    click(w, "cmdNewChem");
    // Cancelling leaves the property dialog's Benzene texts untouched.
    EXPECT_EQ(shownTexts(w), BenzeneTexts);
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    EXPECT_TRUE(seam.msgBoxes().isEmpty());
}

TEST_F(ChemTest, EachHelpKeyOpensItsPageAndGivesTheTitleStripBack) {
    frmChemProp& w = chemProp();
    seam.actOnModal("frmHelpLarge", [&](Form& help) {
        EXPECT_EQ(prog().ui.HelpKey, "CHEMPROP");
        EXPECT_EQ(control<Label>(help, "Label1")->Caption(), "Help  -  Chemical Properties");
        EXPECT_EQ(w.Label1.BackColor(), titleStripGrey);
        click(help, "cmdClose");
    });
    click(w, "cmdCPHelp");
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    // Closing help clears the help key.
    EXPECT_EQ(prog().ui.HelpKey, "");

    seam.actOnModal("frmNewChem", [](Form& dialog) {
        click(dialog, "cmdCPHelp");
        click(dialog, "cdmCPCanc");
    });
    seam.actOnModal("frmHelpLarge", [&](Form& help) {
        EXPECT_EQ(control<Label>(help, "Label1")->Caption(), "Help  -  New Chemical");
        EXPECT_EQ(form<frmNewChem>().Label1.BackColor(), titleStripGrey);
        click(help, "cmdClose");
        EXPECT_EQ(form<frmNewChem>().Label1.BackColor(), titleStripColour);
        // The property dialog stays grey until the new-chemical dialog closes, even after help has
        // closed.
        EXPECT_EQ(w.Label1.BackColor(), titleStripGrey); // until the new-chemical dialog closes
    });
    click(w, "cmdNewChem");
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
}
