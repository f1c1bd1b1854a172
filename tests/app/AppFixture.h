#pragma once

#include "ChemFixture.h"
#include "EnvFixture.h"
#include "PrintFixture.h"
#include "ShellFixture.h"
#include "WindowRegistry.h"
#include "frmMain.h"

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
