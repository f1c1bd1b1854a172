#pragma once

#include "ChemFixture.h"
#include "EnvFixture.h"
#include "PrintFixture.h"
#include "ShellFixture.h"
#include "WindowRegistry.h"
#include "frmMain.h"

#include <QFile>

// The fixtures of the subsystems' tests with the main window in the program: its Load gives
// the program-wide state its start values, and it is the workflow the windows move.

// The main window comes up, as start-up leaves it, when the test asks for it.
class AppTest : public ShellTest {
protected:
    frmMain& mainWindow() {
        frmMain& main = qb::form<frmMain>();
        main.Show();
        return main;
    }
};

// The main window open before the copy of the database is taken.
class ChemStepTest : public ChemTest {
protected:
    void startUp() override { qb::form<frmMain>().Show(); }
};

class EnvStepTest : public EnvTest {
protected:
    void startUp() override { qb::form<frmMain>().Show(); }

    // Each input step confirmed through its dialog, the first chemical (from a copy of its
    // database) and the environment of that row, then Compute.
    void computeThroughTheDialogs(int environmentRow) {
        const QString chemCopy = m_dir.filePath("dbChem_Qubd.db");
        ASSERT_TRUE(QFile::copy(prog().db.ChemDBPath, chemCopy));
        ASSERT_TRUE(QFile::setPermissions(chemCopy, QFile::ReadOwner | QFile::WriteOwner));
        prog().db.ChemDBPath = chemCopy;
        frmMain& main = qb::form<frmMain>();
        main.cmdChemP.setEnabled(true);
        seam.actOnModal("frmChemProp", [](qb::Form& w) { qb::testing::click(w, "cmdCPOK"); });
        qb::testing::click(main, "cmdChemP");
        seam.actOnModal("frmEnvProp", [environmentRow](qb::Form& w) {
            qb::testing::pickItem(w, "cboEnvName", environmentRow);
            qb::testing::click(w, "cmdEP_OK");
        });
        qb::testing::click(main, "cmdEnvP");
        seam.actOnModal("frmConc", [](qb::Form& w) { qb::testing::click(w, "cmdEmOK"); });
        qb::testing::click(main, "cmdEmis");
        ASSERT_TRUE(main.cmdRunSm.isEnabled());
        qb::testing::click(main, "cmdRunSm");
    }
};

// The main window loaded before the known simulation is set up.
class MainWindowPrintTest : public PrintTest {
protected:
    void startUp() override {
        qb::form<frmMain>().Show();
        qb::testing::processEvents();
    }
};

// The main window's control that has the focus within it.
inline QWidget* mainWindowFocus() {
    return qb::form<frmMain>().focusWidget();
}
