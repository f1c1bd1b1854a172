/*
 * Tests the Save and Delete buttons of the chemical property dialog against the Chemicals table,
 * through the frmDBMessage choice dialog and the frmDatabaseOp confirmation. Each test fills the
 * dialog or picks a stored row, then queues scripted answers on seam before it clicks. actOnModal
 * handles the modal dialogs and answerMsgBox the message boxes, because these dialogs run inside
 * the click. The tests then check the stored rows, the combo list and the shared prog().db state.
 * expectChainEnded covers the end of every path: no operation pending, no new name, the title
 * strip recoloured and both dialogs gone.
 */
#include "ChemFixture.h"
#include "frmDBMessage.h"
#include "frmDatabaseOp.h"

#include <FieldChecks.h>

using namespace qb;
using namespace qb::testing;

namespace {

// Caption of a named label on any form, looked up through control<Label>.
QString label(Form& w, const char* name) {
    return control<Label>(w, name)->Caption();
}

// The confirmation dialog's title, name and seven values.
QStringList confirmationTexts(Form& w) {
    // The title (Label3) comes first, then the name (Label5), then Label12 to Label18 in value-box
    // order, matching the layout of the expected lists.
    QStringList texts{label(w, "Label3"), label(w, "Label5")};
    for (const char* value :
         {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18"}) {
        texts.append(label(w, value));
    }
    return texts;
}

} // namespace

// Adds two helpers over the chemical fixture: fill the property dialog with given texts, and check
// that a database operation has fully ended.
class ChemDatabaseOps : public ChemTest {
protected:
    // The property dialog showing the chemical with these texts (name first).
    frmChemProp& showing(const QStringList& texts) {
        frmChemProp& w = chemProp();
        // The name is typed into the combo; the seven values go through the fixture's value boxes
        // in the order Text1 to Text5, Text18, Text6.
        typeInto(w, "cboChemName", texts[0]);
        typeValues(w, texts.mid(1));
        return w;
    }
    // Each check must hold after OK, after either cancel, and after a refusal by message box.
    void expectChainEnded(frmChemProp& w) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::None);
        EXPECT_EQ(prog().db.NewChemName, "");
        // The strip is greyed while a database dialog is open and must get its colour back once
        // the chain ends.
        EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
        EXPECT_FALSE(formExists<frmDBMessage>());
        EXPECT_FALSE(formExists<frmDatabaseOp>());
    }
};

// Mirex is not among the shipped rows, so Save skips frmDBMessage and goes straight to the
// confirmation in Add mode.
TEST_F(ChemDatabaseOps, SaveOfANewNameAddsTheRowAfterConfirmation) {
    const QStringList mirex{"Mirex", "545.5", "25", "1e-4", "1e-4", "6.89", "0.1", "1e+11"};
    frmChemProp& w = showing(mirex);
    seam.actOnModal("frmDatabaseOp", [&](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::Add);
        EXPECT_EQ(w.Label1.BackColor(), titleStripGrey);
        // Each value as typed: that text's number is what is stored.
        EXPECT_EQ(confirmationTexts(dialog), QStringList{"Database Addition"} + mirex);
        EXPECT_EQ(control<CommandButton>(dialog, "cmdDB_OK")->Caption(), "Add");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdSave");
    const QStringList stored = rows();
    // The 13 shipped rows plus the new one.
    ASSERT_EQ(stored.size(), 14);
    // The row stores numbers reformatted: 1e-4 becomes 0.0001 and 1e+11 becomes 100000000000,
    // although the confirmation showed the typed texts.
    EXPECT_EQ(stored.last(), "Mirex|545.5|25|0.0001|0.0001|6.89|0.1|100000000000");
    EXPECT_EQ(w.cboChemName.ListCount(), 14);
    // The new name is appended at the end of the combo list, at index 13.
    EXPECT_EQ(w.cboChemName.List(13), "Mirex");
    // After the save the dialog shows the stored formatting, not the typed texts.
    EXPECT_EQ(shownTexts(w), QStringList({"Mirex", "545.5", "25", "0.0001", "0.0001", "6.89", "0.1",
                                          "100000000000"}));
    expectChainEnded(w);
}

TEST_F(ChemDatabaseOps, SaveOfAnUnchangedChemicalSaysItExists) {
    // Another letter case and another way of writing the same number count as the same.
    frmChemProp& w = showing({"BENZENE", "78.11", "25", "1.78e3", "12700", "2.13", "0.1", "17000"});
    // The answer is queued before the click, because the message box appears inside it.
    seam.answerMsgBox(mbOK);
    click(w, "cmdSave");
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Cannot Save Current Chemical");
    EXPECT_EQ(seam.msgBoxes()[0].prompt,
              "This chemical already exists\r\n in the Chemical Database.");
    EXPECT_EQ(seam.msgBoxes()[0].style, 48);
    EXPECT_EQ(rows().first(), BenzeneRow);
    expectChainEnded(w);
}

// A zero molecular weight is refused by the field checks before any database dialog; the empty
// modalsShown proves that nothing was opened.
TEST_F(ChemDatabaseOps, SaveWithAnInvalidFieldOnlyRefuses) {
    frmChemProp& w = showing({"Benzene", "0", "25", "1780", "12700", "2.13", "0.1", "17000"});
    seam.answerMsgBox(mbOK);
    click(w, "cmdSave");
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Zero Not Permitted");
    EXPECT_TRUE(seam.modalsShown().isEmpty());
}

// Only the temperature differs (30 against 25), so Save asks through frmDBMessage in Save mode.
// Frame4 offers Change on cmdDBMess1 and also shows cmdDBMess2 (the new-name path tested below),
// but not cmdDBMess3.
TEST_F(ChemDatabaseOps, ChangeOverwritesTheStoredRowWithTheTypedNameCase) {
    frmChemProp& w = showing({"benzene", "78.11", "30", "1780", "12700", "2.13", "0.1", "17000"});
    seam.actOnModal("frmDBMessage", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::Save);
        EXPECT_TRUE(control<Frame>(dialog, "Frame4")->Visible());
        EXPECT_FALSE(control<Frame>(dialog, "Frame2")->Visible());
        EXPECT_EQ(control<CommandButton>(dialog, "cmdDBMess1")->Caption(), "Change");
        EXPECT_TRUE(control<CommandButton>(dialog, "cmdDBMess2")->Visible());
        EXPECT_FALSE(control<CommandButton>(dialog, "cmdDBMess3")->Visible());
        click(dialog, "cmdDBMess1");
    });
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
        // The choice dialog is closed before the confirmation opens.
        EXPECT_FALSE(formExists<frmDBMessage>());
        EXPECT_EQ(label(dialog, "Label3"), "Database Change");
        EXPECT_EQ(label(dialog, "Label13"), "30");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdSave");
    const QStringList stored = rows();
    // The row is overwritten in place at index 0, so the count stays at 13 and the name takes the
    // typed lower case.
    EXPECT_EQ(stored.size(), 13);
    EXPECT_EQ(stored.first(), "benzene|78.11|30|1780|12700|2.13|0.1|17000");
    EXPECT_EQ(w.cboChemName.List(0), "benzene");
    EXPECT_EQ(w.cboChemName.Text(), "benzene");
    EXPECT_EQ(w.Text2.Text(), "30");
    expectChainEnded(w);
}

TEST_F(ChemDatabaseOps, ChangeActsOnTheFoundRowOnlyWithDuplicatesPresent) {
    // Appends a second Toluene row at index 13 with all values 1.
    execSql("INSERT INTO Chemicals VALUES ('Toluene', 1, 1, 1, 1, 1, 1, 1);");
    frmChemProp& w = showing({"TOLUENE", "92.14", "20", "515", "3800", "2.69", "0.1", "5500"});
    seam.actOnModal("frmDBMessage", [](Form& dialog) { click(dialog, "cmdDBMess1"); });
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) { click(dialog, "cmdDB_OK"); });
    click(w, "cmdSave");
    const QStringList stored = rows();
    // Only the row found first (index 1) takes the typed values; the appended duplicate and
    // Benzene keep theirs.
    EXPECT_EQ(stored[1], "TOLUENE|92.14|20|515|3800|2.69|0.1|5500");
    EXPECT_EQ(stored[13], "Toluene|1|1|1|1|1|1|1");
    EXPECT_EQ(stored[0], BenzeneRow);
}

// Inside one frmDBMessage session the test tries the new-name button four times: empty, "toluene",
// "BENZENE", "Benzene2". The first three are refused with a message box, a highlighted name box
// and the focus on it. Only the last one leads on to the confirmation, in AddRenamed mode.
TEST_F(ChemDatabaseOps, RenameRefusesAnEmptyOrStoredNameThenAddsUnderTheNewName) {
    frmChemProp& w = showing({"Benzene", "80", "25", "1780", "12700", "2.13", "0.1", "17000"});
    seam.actOnModal("frmDBMessage", [&](Form& dialog) {
        click(dialog, "cmdDBMess2");
        TextBox& name = *control<TextBox>(dialog, "txtNewChemNm");
        // The name box is still empty, so the first press is refused as incomplete.
        EXPECT_EQ(name.BackColor(), FailedFieldColour);
        EXPECT_EQ(focusName(dialog), "txtNewChemNm");
        typeInto(dialog, "txtNewChemNm", "toluene");
        // Typing into the highlighted box gives it the window colour back.
        EXPECT_EQ(name.BackColor(), sysWindowBackground);
        click(dialog, "cmdDBMess2"); // in use, in another letter case
        EXPECT_EQ(name.Text(), "toluene");
        EXPECT_EQ(name.BackColor(), FailedFieldColour);
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::Save);
        typeInto(dialog, "txtNewChemNm", "BENZENE"); // the chemical being saved counts too
        click(dialog, "cmdDBMess2");
        typeInto(dialog, "txtNewChemNm", "Benzene2");
        click(dialog, "cmdDBMess2");
    });
    // One queued answer for each of the three refusals.
    seam.answerMsgBox(mbOK);
    seam.answerMsgBox(mbOK);
    seam.answerMsgBox(mbOK);
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::AddRenamed);
        EXPECT_EQ(label(dialog, "Label3"), "Database Addition");
        EXPECT_EQ(label(dialog, "Label5"), "Benzene2");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdSave");
    ASSERT_EQ(seam.msgBoxes().size(), 3);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Chemical Name Incomplete");
    EXPECT_EQ(seam.msgBoxes()[0].prompt,
              "The New Chemical Name has not\r\nbeen completed.  Please enter.");
    for (int i : {1, 2}) {
        EXPECT_EQ(seam.msgBoxes()[i].title, "Duplicate Chemical Name");
        EXPECT_EQ(seam.msgBoxes()[i].prompt,
                  "This Chemical Name is already in use.\r\nPlease enter a different name.");
        EXPECT_EQ(seam.msgBoxes()[i].style, 48);
    }
    const QStringList stored = rows();
    EXPECT_EQ(stored.first(), BenzeneRow);
    // The renamed chemical is appended with the typed values, and the original Benzene row stays
    // unchanged.
    EXPECT_EQ(stored.last(), "Benzene2|80|25|1780|12700|2.13|0.1|17000");
    EXPECT_EQ(w.cboChemName.Text(), "Benzene2");
    expectChainEnded(w);
}

// Two rounds on the same edited dialog: cancel in the choice dialog, then Change followed by
// cancel in the confirmation. Neither round writes, and the typed 80 stays in Text1.
TEST_F(ChemDatabaseOps, MessageDialogCancelAndConfirmationCancelWriteNothing) {
    frmChemProp& w = showing({"Benzene", "80", "25", "1780", "12700", "2.13", "0.1", "17000"});
    seam.actOnModal("frmDBMessage", [](Form& dialog) { click(dialog, "cmdDBMessCanc"); });
    click(w, "cmdSave");
    expectChainEnded(w);
    seam.actOnModal("frmDBMessage", [](Form& dialog) { click(dialog, "cmdDBMess1"); });
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) { click(dialog, "cmdDB_Canc"); });
    click(w, "cmdSave");
    expectChainEnded(w);
    EXPECT_EQ(rows().first(), BenzeneRow);
    EXPECT_EQ(w.Text1.Text(), "80");
}

TEST_F(ChemDatabaseOps, DeleteOfAnUnchangedChemicalShowsAndRemovesTheStoredRow) {
    frmChemProp& w = chemProp();
    // Index 1 is Toluene. Left unedited, Delete goes straight to the confirmation in
    // DeleteFromDatabase mode.
    pickItem(w, "cboChemName", 1);
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::DeleteFromDatabase);
        EXPECT_EQ(confirmationTexts(dialog),
                  QStringList({"Database Deletion", "Toluene", "92.14", "25", "515", "3800", "2.69",
                               "0.1", "5500"}));
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdDelete");
    const QStringList stored = rows();
    // 13 rows less the deleted one.
    EXPECT_EQ(stored.size(), 12);
    EXPECT_FALSE(stored.contains(TolueneRow));
    EXPECT_EQ(w.cboChemName.ListCount(), 12);
    // After the deletion the dialog shows the first remaining row.
    EXPECT_EQ(shownTexts(w).first(), "Benzene");
    expectChainEnded(w);
}

TEST_F(ChemDatabaseOps, DeleteOfAnEditedChemicalFromTheDatabaseShowsTheStoredValues) {
    frmChemProp& w = chemProp();
    pickItem(w, "cboChemName", 1);
    // An edit, even a non-numeric one, makes Delete ask through frmDBMessage first.
    typeInto(w, "Text1", "not a number");
    seam.actOnModal("frmDBMessage", [](Form& dialog) {
        // The delete variant shows Frame2 instead of Frame4, and cmdDBMess1 reads Database.
        EXPECT_FALSE(control<Frame>(dialog, "Frame4")->Visible());
        EXPECT_TRUE(control<Frame>(dialog, "Frame2")->Visible());
        EXPECT_EQ(control<CommandButton>(dialog, "cmdDBMess1")->Caption(), "Database");
        click(dialog, "cmdDBMess1");
    });
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
        // Deleting from the database shows the stored molecular weight, not the typed text.
        EXPECT_EQ(label(dialog, "Label12"), "92.14");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdDelete");
    EXPECT_FALSE(rows().contains(TolueneRow));
}

TEST_F(ChemDatabaseOps, DeleteFromTheSimulationOnlyWritesNothing) {
    frmChemProp& w = chemProp();
    pickItem(w, "cboChemName", 1);
    typeInto(w, "Text1", "93");
    // cmdDBMess3 chooses deletion from the simulation only. The confirmation then shows the typed
    // 93 and the table is left alone.
    seam.actOnModal("frmDBMessage", [](Form& dialog) { click(dialog, "cmdDBMess3"); });
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
        EXPECT_EQ(label(dialog, "Label3"), "Simulation Deletion");
        EXPECT_EQ(label(dialog, "Label12"), "93");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdDelete");
    // A name that is not stored goes to the simulation-only deletion straight away.
    typeInto(w, "cboChemName", "Mirex");
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::DeleteFromSimulation);
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdDelete");
    EXPECT_EQ(rows().size(), 13);
    EXPECT_EQ(shownTexts(w).first(), "Benzene");
    // Only one frmDBMessage appears: the Mirex deletion opened the confirmation directly.
    EXPECT_EQ(seam.modalsShown(), QStringList({"frmDBMessage", "frmDatabaseOp", "frmDatabaseOp"}));
    expectChainEnded(w);
}

TEST_F(ChemDatabaseOps, NamesWithPunctuationAndAccentsAreSavedFoundIgnoringCaseAndDeleted) {
    // The name holds an apostrophe, double quotes, a comma and accented letters, all of which must
    // pass through storage unchanged.
    const QString name = QString::fromUtf8("Äthyl 'é', \"x\"");
    frmChemProp& w = showing({name, "1", "2", "3", "4", "5", "6", "7"});
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) { click(dialog, "cmdDB_OK"); });
    click(w, "cmdSave");
    EXPECT_EQ(rows().last(), name + "|1|2|3|4|5|6|7");
    // The same name with the case of every letter flipped, including the accented ones, still
    // finds the stored row, so Delete runs in DeleteFromDatabase mode.
    typeInto(w, "cboChemName", QString::fromUtf8("äTHYL 'É', \"X\""));
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::DeleteFromDatabase);
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdDelete");
    // Back to the 13 shipped rows after the add and the delete.
    EXPECT_EQ(rows().size(), 13);
}

TEST_F(ChemDatabaseOps, EachDatabaseHelpKeyOpensItsPage) {
    struct HelpCase {
        QStringList texts;
        const char* key;
        const char* title;
    };
    // Both cases edit Benzene, so the choice dialog opens; the case's key decides whether Save or
    // Delete is clicked (see the click at the end of the loop).
    const HelpCase cases[] = {
        {{"Benzene", "80", "25", "1780", "12700", "2.13", "0.1", "17000"},
         "DBMessS",
         "Help  -  Database Message (Save)"},
        {{"Benzene", "80", "25", "1780", "12700", "2.13", "0.1", "17000"},
         "DBMessD",
         "Help  -  Database Message (Delete)"},
    };
    for (const HelpCase& c : cases) {
        frmChemProp& w = showing(c.texts);
        seam.actOnModal("frmDBMessage", [&](Form& dialog) {
            // The help dialog runs inside this click, so the frmHelpLarge callback below has
            // already finished when the colour check on the next line runs.
            click(dialog, "cmdDBOpHelp");
            EXPECT_EQ(control<Label>(dialog, "Label1")->BackColor(), titleStripColour);
            click(dialog, "cmdDBMessCanc");
        });
        seam.actOnModal("frmHelpLarge", [&](Form& help) {
            // The help key depends on whether Save or Delete opened the choice dialog.
            EXPECT_EQ(prog().ui.HelpKey, c.key);
            EXPECT_EQ(label(help, "Label1"), c.title);
            EXPECT_EQ(form<frmDBMessage>().Label1.BackColor(), titleStripGrey);
            click(help, "cmdClose");
        });
        click(w, c.key == QLatin1String("DBMessS") ? "cmdSave" : "cmdDelete");
    }
    // An unstored name opens the confirmation directly, so its own help button is tested here.
    frmChemProp& w = showing({"Mirex", "1", "2", "3", "4", "5", "6", "7"});
    seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
        click(dialog, "cmdDB_Help");
        EXPECT_EQ(label(dialog, "Label3"), "Database Addition");
        click(dialog, "cmdDB_Canc");
    });
    seam.actOnModal("frmHelpLarge", [](Form& help) {
        EXPECT_EQ(prog().ui.HelpKey, "DB_OP");
        EXPECT_EQ(label(help, "Label1"), "Help  -  Database Addition/Change/Deletion");
        EXPECT_EQ(form<frmDatabaseOp>().Label3.BackColor(), titleStripGrey);
        click(help, "cmdClose");
        // The confirmation's strip gets its colour back as part of the close click, while the help
        // callback is still running.
        EXPECT_EQ(form<frmDatabaseOp>().Label3.BackColor(), titleStripColour);
    });
    click(w, "cmdSave");
    expectChainEnded(w);
}
