/*
 * Presses keys on focused controls across the program's windows and checks which command button's
 * Click handler ran. The cases cover focused buttons, default buttons reached from text boxes, and
 * Escape for cancel. Each dialog is shown modally, so the ScriptedSeam is armed before the
 * blocking call and acts inside the modal loop to press the key and then close the dialog. Modals
 * and message boxes opened by a handler are answered by each row's Opens. The main window's rows
 * run in order through one simulation, which ends with Print enabled.
 */
#include "DatabaseCopies.h"
#include "GuiActions.h"
#include "Printer.h"
#include "ProgramState.h"
#include "RecordingPrintTarget.h"
#include "ScriptedSeam.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmChemProp.h"
#include "frmConc.h"
#include "frmDBMessage.h"
#include "frmMain.h"
#include "frmPrint.h"
#include "frmSimID.h"

#include <QKeySequence>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace qb;
using namespace qb::testing;

namespace {

// What a handler opens: the script answers it.
using Opens = std::function<void(ScriptedSeam&)>;

Opens modalClosedBy(const char* window, const char* button) {
    // The closure keeps the two pointers, which here always point to string literals, so they
    // outlive it.
    return [window, button](ScriptedSeam& seam) {
        seam.actOnModal(window, [button](Form& w) { click(w, button); });
    };
}

Opens box(int answer) {
    return [answer](ScriptedSeam& seam) { seam.answerMsgBox(answer); };
}

// One key pressed on the focused control of a window, and the command button whose Click
// handler ran ("" for none). The main window's rows run in order, as one simulation.
struct KeyRow {
    const char* window;
    const char* focus;
    Qt::Key key;
    const char* ran;
    Opens opens = {};
};

// A key on a text box or check box runs the window's default button, Escape runs the cancel
// button, and Space clicks a focused button. Return and Enter are both tried.
const KeyRow Rows[] = {
    {"frmMain", "cmdUseID", Qt::Key_Return, "cmdUseID", modalClosedBy("frmSimID", "cmdUseOK")},
    {"frmMain", "cmdChemP", Qt::Key_Return, "cmdChemP", modalClosedBy("frmChemProp", "cmdCPOK")},
    {"frmMain", "cmdEnvP", Qt::Key_Return, "cmdEnvP", modalClosedBy("frmEnvProp", "cmdEP_OK")},
    {"frmMain", "cmdEmis", Qt::Key_Enter, "cmdEmis", modalClosedBy("frmConc", "cmdEmOK")},
    {"frmMain", "cmdRunSm", Qt::Key_Return, "cmdRunSm"},
    {"frmMain", "cmdChemParm", Qt::Key_Return, "cmdChemParm",
     modalClosedBy("frmChemParm", "cmdEP_OK")},
    {"frmMain", "cmdAbout", Qt::Key_Space, "cmdAbout", modalClosedBy("frmAbout", "Command1")},
    {"frmMain", "cmdQuit", Qt::Key_Return, "cmdQuit", box(mbCancel)},

    {"frmSimID", "txtUseNm", Qt::Key_Return, "cmdUseOK"},
    {"frmSimID", "txtComments", Qt::Key_Enter, "cmdUseOK"},
    {"frmSimID", "cmdUseOK", Qt::Key_Return, "cmdUseOK"},
    {"frmSimID", "cmdHelp", Qt::Key_Return, "cmdHelp", modalClosedBy("frmHelpSmall", "Command1")},
    {"frmSimID", "cmdHelp", Qt::Key_Space, "cmdHelp", modalClosedBy("frmHelpSmall", "Command1")},

    {"frmConc", "Text2", Qt::Key_Return, "cmdEmOK"},
    {"frmConc", "cmdEmOK", Qt::Key_Return, "cmdEmOK"},
    {"frmConc", "cmdCanc", Qt::Key_Return, "cmdCanc"},
    {"frmConc", "cmdHelp", Qt::Key_Return, "cmdHelp", modalClosedBy("frmHelpSmall", "Command1")},
    {"frmConc", "Text1", Qt::Key_Escape, "cmdCanc"},

    {"frmPrint", "Command1", Qt::Key_Return, "Command1"},
    {"frmPrint", "Command2", Qt::Key_Return, "Command2"},
    {"frmPrint", "chkDate", Qt::Key_Return, "Command1"},
    {"frmPrint", "cmdPS_Help", Qt::Key_Return, "cmdPS_Help",
     modalClosedBy("frmHelpLarge", "cmdClose")},

    {"frmChemProp", "cmdSave", Qt::Key_Return, "cmdSave", box(mbOK)},
    {"frmChemProp", "cmdDelete", Qt::Key_Return, "cmdDelete",
     modalClosedBy("frmDatabaseOp", "cmdDB_Canc")},
    {"frmChemProp", "cmdNewChem", Qt::Key_Return, "cmdNewChem",
     modalClosedBy("frmNewChem", "cdmCPCanc")},
    {"frmChemProp", "cboChemName", Qt::Key_Return, "cmdCPOK"},

    {"frmAbout", "Command1", Qt::Key_Return, "Command1"},
    {"frmAbout", "cmdNewFeat", Qt::Key_Return, "cmdNewFeat",
     modalClosedBy("frmHelpLarge", "cmdClose")},

    // The database message dialog has no default button.
    {"frmDBMessage", "txtNewChemNm", Qt::Key_Return, ""},
    {"frmDBMessage", "cmdDBMess2", Qt::Key_Return, "cmdDBMess2", box(mbOK)},
    {"frmDBMessage", "cmdDBMessCanc", Qt::Key_Return, "cmdDBMessCanc"},
};

// How each dialog of the table is shown, modally as its caller shows it, and the button that
// closes it where the key left it open.
struct DialogUnderTest {
    const char* window;
    std::function<void()> showModal;
    const char* closer;
};

// A linear search by name. An unknown window records a failure and returns the first entry, so the
// caller still gets a valid reference.
const DialogUnderTest& dialogUnderTest(const std::string& window) {
    static const DialogUnderTest dialogs[] = {
        {"frmSimID", [] { form<frmSimID>().ShowModal(); }, "cmdUseOK"},
        {"frmConc", [] { form<frmConc>().ShowModal(); }, "cmdCanc"},
        {"frmPrint", [] { form<frmPrint>().ShowModal(); }, "Command2"},
        {"frmChemProp", [] { form<frmChemProp>().ShowModal(); }, "cdmCPCanc"},
        {"frmAbout", [] { form<frmAbout>().ShowModal(); }, "Command1"},
        {"frmDBMessage",
         [] {
             // The database message dialog is shown with its operation mode set to Save.
             prog().db.DBOpMode = DBOperation::Save;
             form<frmDBMessage>().ShowModal();
         },
         "cmdDBMessCanc"},
    };
    for (const DialogUnderTest& dialog : dialogs) {
        if (window == dialog.window) {
            return dialog;
        }
    }
    ADD_FAILURE() << "no way to show " << window;
    return dialogs[0];
}

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets program and simulation state so the rows do not inherit values from an earlier
        // test.
        prog() = ProgramState{};
        sim() = SimulationState{};
        Printer::instance().setTarget(std::make_unique<RecordingPrintTarget>());
        // useDatabaseCopies is called after Show, so the paths that Load sets do not overwrite
        // what it sets.
        form<frmMain>().Show(); // its Load sets the database paths
        useDatabaseCopies(m_dir);
    }
    void TearDown() override {
        // Unloads every window and runs pending events so destroyed windows are gone before the
        // next test.
        WindowRegistry::unloadAll();
        processEvents();
    }

    // The key on the row's control as the user presses it, in the window as it is shown.
    static void press(Form& w, const KeyRow& row, ScriptedSeam& seam) {
        // The key goes to the focused widget of the active window, so activation must succeed
        // before the focus is set.
        ASSERT_TRUE(activate(w));
        findControl(w, row.focus)->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(focusedName(), row.focus);
        // The script is armed before the key, because the handler may open a modal that blocks
        // until the script acts.
        if (row.opens) {
            row.opens(seam);
        }
        // The log starts just before the key, so only clicks caused by this key count. An empty
        // ran means no button may be clicked.
        const ClickLog log(w);
        keyOnFocus(row.key);
        EXPECT_EQ(log.clicked(), *row.ran != 0 ? QStringList{row.ran} : QStringList{});
    }

    QTemporaryDir m_dir;
    ScriptedSeam seam;
};

TEST_F(Keyboard, EachKeyRunsTheHandlerOfTheFocusedButtonOrTheDefaultButton) {
    for (const KeyRow& row : Rows) {
        SCOPED_TRACE(std::string(row.window) + ", " + row.focus + ", key " +
                     QKeySequence(row.key).toString().toStdString());
        const std::string window = row.window;
        if (window == "frmMain") {
            press(form<frmMain>(), row, seam);
            continue;
        }
        const DialogUnderTest& dialog = dialogUnderTest(window);
        // The action is registered before showModal, because showModal does not return until the
        // dialog closes.
        seam.actOnModal(row.window, [&](Form& w) {
            // The key's handler may unload or delete the dialog, so the QPointer and the state
            // checks keep the closing click off a dead or already closed window.
            const QPointer<Form> shown(&w);
            press(w, row, seam);
            if (shown && !shown->isUnloaded() && shown->isVisible()) {
                click(*shown, dialog.closer);
            }
        });
        dialog.showModal();
    }
    // The main window's rows went through one simulation to its computation.
    EXPECT_TRUE(form<frmMain>().cmdPrint.isEnabled());
}

} // namespace
