/*
 * Drives the environment properties window through saving and deleting against the environment
 * table. Each modal dialog and message box is scripted through the seam before the click that
 * raises it. Save and delete first compare the window with the stored row of the same name. An
 * unknown name goes straight to the confirmation dialog. A stored, unchanged name is refused on
 * save and deleted on delete. A changed name opens the message dialog, where the user chooses what
 * to do. The tests check the mode in prog().db and the greyed title strip while dialogs are up,
 * the rows written, and the reset afterwards.
 */
#include "EnvFixture.h"
#include "frmDbOpEnv.h"
#include "frmEnvDbMessage.h"

#include <functional>

using namespace qb;
using namespace qb::testing;

namespace {

// The stored rows the tests start from: the name first, then the eighteen values in EnvBoxes
// order, separated by |.
const QString LakeRow =
    "Generic Lake|10000000|10|0.05|0.01|0.8|5|0.2|0.04|0.56|1|0.5|0.5|0.05|0.05|"
    "3.6E-06|1000|1000|2500";
const QString RiverRow = "Generic River Reach|1000000|2|0.05|0.01|0.7|20|0.1|0.02|0.56|5|3|2|0.05|"
                         "0.05|3.6E-06|1000|1000|2500";
const QString HarbourRow = "Generic Harbour|5000000|8|0.1|0.01|0.75|10|0.15|0.03|0.56|3|1|2|0.05|"
                           "0.05|3.6E-06|1000|1000|2500";

QString caption(Form& w, const char* name) {
    return control<Label>(w, name)->Caption();
}

} // namespace

// The window opens on Generic Lake, so the new row keeps the lake's values, apart from the name
// and Text2. Text2 is the seventh value box, so its 1e-1 is stored, and read back, as 0.1 in the
// eighth field.
TEST_F(EnvTest, SaveOfANewNameAddsTheRowAndShowsItReadBack) {
    frmEnvProp& w = envProp();
    typeInto(w, "cboEnvName", "Pond");
    typeInto(w, "Text2", "1e-1");
    // The handler runs when the save click below opens this dialog, so the checks inside it see
    // the state while the dialog is up.
    seam.actOnModal("frmDbOpEnv", [&](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::Add);
        EXPECT_EQ(w.Label1.BackColor(), titleStripGrey);
        EXPECT_EQ(caption(dialog, "Label23"), "Database Addition");
        EXPECT_EQ(caption(dialog, "Label1"),
                  "The following addition will be made to the Environment Database.");
        EXPECT_EQ(control<CommandButton>(dialog, "cmdDB_OK")->Caption(), "Add");
        EXPECT_EQ(caption(dialog, "Label27"), "Pond");
        EXPECT_EQ(caption(dialog, "Label33"), "1e-1"); // as typed
        EXPECT_EQ(caption(dialog, "Label21"), "0.000");
        EXPECT_EQ(static_cast<frmDbOpEnv&>(dialog).SSTab1.Tab(), 1);
        EXPECT_EQ(focusName(dialog), "cmdDB_Help");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdSave");
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(rows()[3],
              "Pond|10000000|10|0.05|0.01|0.8|5|0.1|0.04|0.56|1|0.5|0.5|0.05|0.05|3.6E-06|"
              "1000|1000|2500");
    EXPECT_EQ(w.cboEnvName.Text(), "Pond");
    EXPECT_EQ(w.Text2.Text(), "0.1"); // read back from the table
    EXPECT_EQ(w.cboEnvName.ListCount(), 4);
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    EXPECT_EQ(prog().db.DBOpMode, DBOperation::None);
    EXPECT_EQ(sim().env.EnvName, ""); // the model is not touched
}

// Names match regardless of case, and values compare as numbers. So "GENERIC lake" with 1e7 in
// Text5 equals the stored Generic Lake row, and nothing is written.
TEST_F(EnvTest, SaveOfAStoredUnchangedEnvironmentSaysItExists) {
    frmEnvProp& w = envProp();
    typeInto(w, "cboEnvName", "GENERIC lake");
    typeInto(w, "Text5", "1e7");
    // The OK answer is queued before the click that raises the message box.
    seam.answerMsgBox(mbOK);
    click(w, "cmdSave");
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Cannot Save Current Environment");
    EXPECT_EQ(seam.msgBoxes()[0].prompt,
              "This environment already exists\r\nin the Environment Database.");
    EXPECT_EQ(prog().db.DBOpMode, DBOperation::None);
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    EXPECT_EQ(rows(), QStringList({LakeRow, RiverRow, HarbourRow}));
}

// Only the case of the name and Text6 differ. The change replaces the stored row in place,
// including the new case of the name, and renames the list entry.
TEST_F(EnvTest, SaveOfAChangedEnvironmentChangesTheStoredRowNameIncluded) {
    frmEnvProp& w = envProp();
    typeInto(w, "cboEnvName", "generic lake");
    typeInto(w, "Text6", "12");
    seam.actOnModal("frmEnvDbMessage", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::Save);
        EXPECT_EQ(control<CommandButton>(dialog, "cmdDBMess1")->Caption(), "Change");
        EXPECT_TRUE(control<CommandButton>(dialog, "cmdDBMess2")->Visible());
        EXPECT_FALSE(control<CommandButton>(dialog, "cmdDBMess3")->Visible());
        EXPECT_EQ(caption(dialog, "Label2"),
                  "The environment you have selected to save is in the\n\rEnvironment Database, "
                  "however one or more of the environment\n\rproperties differ from those in "
                  "the Database.");
        click(dialog, "cmdDBMess1");
    });
    seam.actOnModal("frmDbOpEnv", [&](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::Change);
        EXPECT_EQ(w.Label1.BackColor(), titleStripGrey);
        EXPECT_EQ(caption(dialog, "Label23"), "Database Change");
        EXPECT_EQ(caption(dialog, "Label29"), "12");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdSave");
    QString changed = LakeRow;
    changed.replace("Generic Lake|10000000|10|", "generic lake|10000000|12|");
    EXPECT_EQ(rows(), QStringList({changed, RiverRow, HarbourRow}));
    EXPECT_EQ(w.cboEnvName.Text(), "generic lake");
    EXPECT_EQ(w.cboEnvName.List(0), "generic lake");
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    EXPECT_EQ(prog().db.DBOpMode, DBOperation::None);
}

// The rename field is refused twice: first empty, then holding a stored name in another case, and
// the two queued OKs answer those two message boxes. A new name then clears the failed colour and
// leads to an AddRenamed confirmation. That confirmation appends a row and leaves the Generic Lake
// row as stored.
TEST_F(EnvTest, RenameRefusesAnEmptyOrStoredNameThenAddsUnderTheNewName) {
    frmEnvProp& w = envProp();
    typeInto(w, "Text6", "12");
    seam.actOnModal("frmEnvDbMessage", [](Form& dialog) {
        click(dialog, "cmdDBMess2");
        EXPECT_EQ(control<TextBox>(dialog, "Text1")->BackColor(), FailedFieldColour);
        typeInto(dialog, "Text1", "GENERIC HARBOUR");
        click(dialog, "cmdDBMess2");
        EXPECT_EQ(focusName(dialog), "Text1");
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::Save);
        typeInto(dialog, "Text1", "Deep Lake");
        EXPECT_EQ(control<TextBox>(dialog, "Text1")->BackColor(), sysWindowBackground);
        click(dialog, "cmdDBMess2");
    });
    seam.answerMsgBox(mbOK);
    seam.answerMsgBox(mbOK);
    seam.actOnModal("frmDbOpEnv", [&](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::AddRenamed);
        EXPECT_EQ(caption(dialog, "Label27"), "Deep Lake");
        // The window keeps the old name until the addition is confirmed.
        EXPECT_EQ(w.cboEnvName.Text(), "Generic Lake");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdSave");
    ASSERT_EQ(seam.msgBoxes().size(), 2);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Environment Name Incomplete");
    EXPECT_EQ(seam.msgBoxes()[0].prompt,
              "The new environment name has not\r\nbeen completed.  Please enter.");
    EXPECT_EQ(seam.msgBoxes()[1].title, "Duplicate Environment Name");
    QString renamed = LakeRow;
    renamed.replace("Generic Lake|10000000|10|", "Deep Lake|10000000|12|");
    EXPECT_EQ(rows(), QStringList({LakeRow, RiverRow, HarbourRow, renamed}));
    EXPECT_EQ(w.cboEnvName.Text(), "Deep Lake");
    EXPECT_EQ(prog().db.NewEnvName, "");
}

TEST_F(EnvTest, DeleteOfAStoredUnchangedEnvironmentDeletesItsRow) {
    frmEnvProp& w = envProp();
    pickItem(w, "cboEnvName", 1);
    seam.actOnModal("frmDbOpEnv", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::DeleteFromDatabase);
        EXPECT_EQ(caption(dialog, "Label23"), "Database Deletion");
        // Label32 shows the sixth value, the one in Text12.
        EXPECT_EQ(caption(dialog, "Label32"), "20");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdDelete");
    EXPECT_EQ(rows(), QStringList({LakeRow, HarbourRow}));
    EXPECT_EQ(shownTexts(w, "cboEnvName"), LakeTexts);
    EXPECT_EQ(w.cboEnvName.ListCount(), 2);
}

// Harbour's Text12 is changed to text that is not a number. Choosing Database deletes the stored
// row, and the confirmation shows the stored 10 rather than the typed text.
TEST_F(EnvTest, DeleteOfAChangedEnvironmentFromTheDatabaseShowsTheStoredValues) {
    frmEnvProp& w = envProp();
    pickItem(w, "cboEnvName", 2);
    typeInto(w, "Text12", "abc"); // no validation; reads as 0
    seam.actOnModal("frmEnvDbMessage", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::Delete);
        EXPECT_EQ(control<CommandButton>(dialog, "cmdDBMess1")->Caption(), "Database");
        EXPECT_TRUE(control<CommandButton>(dialog, "cmdDBMess3")->Visible());
        EXPECT_TRUE(caption(dialog, "Label2").endsWith("differ from those in the database."));
        click(dialog, "cmdDBMess1");
    });
    seam.actOnModal("frmDbOpEnv", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::DeleteFromDatabase);
        EXPECT_EQ(caption(dialog, "Label32"), "10"); // stored, not typed
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdDelete");
    EXPECT_EQ(rows(), QStringList({LakeRow, RiverRow}));
}

// A deletion from the simulation only confirms with the typed value and writes nothing. A name
// that was never saved has no row, so it goes straight to the same mode.
TEST_F(EnvTest, DeleteFromTheSimulationOnlyWritesNothingAndShowsTheFirstRow) {
    frmEnvProp& w = envProp();
    pickItem(w, "cboEnvName", 2);
    typeInto(w, "Text12", "11");
    seam.actOnModal("frmEnvDbMessage", [](Form& dialog) { click(dialog, "cmdDBMess3"); });
    seam.actOnModal("frmDbOpEnv", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::DeleteFromSimulation);
        EXPECT_EQ(caption(dialog, "Label23"), "Simulation Deletion");
        EXPECT_EQ(caption(dialog, "Label32"), "11");
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdDelete");

    typeInto(w, "cboEnvName", "Never Saved");
    seam.actOnModal("frmDbOpEnv", [](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::DeleteFromSimulation);
        click(dialog, "cmdDB_OK");
    });
    click(w, "cmdDelete");
    EXPECT_EQ(rows(), QStringList({LakeRow, RiverRow, HarbourRow}));
    EXPECT_EQ(shownTexts(w, "cboEnvName"), LakeTexts);
    EXPECT_EQ(prog().db.DBOpMode, DBOperation::None);
}

// The first save is cancelled at the message dialog. The second is cancelled at the confirmation,
// after choosing Change. The typed 12 stays in the window, and the mode and strip are restored
// each time.
TEST_F(EnvTest, CancelAnywhereInTheChainWritesNothing) {
    frmEnvProp& w = envProp();
    typeInto(w, "Text6", "12");
    seam.actOnModal("frmEnvDbMessage", [](Form& dialog) { click(dialog, "cmdDBMessCanc"); });
    click(w, "cmdSave");
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    EXPECT_EQ(prog().db.DBOpMode, DBOperation::None);
    seam.actOnModal("frmEnvDbMessage", [](Form& dialog) { click(dialog, "cmdDBMess1"); });
    seam.actOnModal("frmDbOpEnv", [](Form& dialog) { click(dialog, "cmdDB_Canc"); });
    click(w, "cmdSave");
    EXPECT_EQ(rows(), QStringList({LakeRow, RiverRow, HarbourRow}));
    EXPECT_EQ(w.Text6.Text(), "12");
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
    EXPECT_EQ(prog().db.DBOpMode, DBOperation::None);
}

// Each dialog's help button opens the large help window with its own key. The dialog's strip is
// greyed while help is up and given back once help closes.
TEST_F(EnvTest, EachHelpKeyOfTheDatabaseDialogsGivesItsTitleStripBack) {
    frmEnvProp& w = envProp();
    typeInto(w, "Text6", "12");
    // Builds a help-window handler that checks the key and reads the strip through a callback,
    // because the dialog whose strip is greyed differs per key.
    const auto closeHelp = [](const char* key, std::function<Colour()> strip) {
        return [=](Form& help) {
            EXPECT_EQ(prog().ui.HelpKey, key);
            EXPECT_EQ(strip(), titleStripGrey);
            click(help, "cmdClose");
        };
    };
    const auto messageStrip = [] { return form<frmEnvDbMessage>().Label1.BackColor(); };
    seam.actOnModal("frmEnvDbMessage", [](Form& dialog) {
        click(dialog, "cmdDBOpHelp");
        EXPECT_EQ(control<Label>(dialog, "Label1")->BackColor(), titleStripColour);
        click(dialog, "cmdDBMessCanc");
    });
    // The message dialog raised by save uses ENVDBMessS, and the one raised by delete uses
    // ENVDBMessD.
    seam.actOnModal("frmHelpLarge", closeHelp("ENVDBMessS", messageStrip));
    click(w, "cmdSave");
    seam.actOnModal("frmEnvDbMessage", [](Form& dialog) {
        click(dialog, "cmdDBOpHelp");
        click(dialog, "cmdDBMessCanc");
    });
    seam.actOnModal("frmHelpLarge", closeHelp("ENVDBMessD", messageStrip));
    click(w, "cmdDelete");
    seam.actOnModal("frmDbOpEnv", [](Form& dialog) {
        click(dialog, "cmdDB_Help");
        EXPECT_EQ(control<Label>(dialog, "Label23")->BackColor(), titleStripColour);
        click(dialog, "cmdDB_Canc");
    });
    seam.actOnModal("frmHelpLarge",
                    closeHelp("ENVDB_OP", [] { return form<frmDbOpEnv>().Label23.BackColor(); }));
    // Pond is not stored, so this save goes straight to the confirmation dialog whose handler was
    // queued above.
    typeInto(w, "cboEnvName", "Pond");
    click(w, "cmdSave");
    EXPECT_EQ(w.Label1.BackColor(), titleStripColour);
}
