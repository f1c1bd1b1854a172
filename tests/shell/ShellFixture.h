#pragma once

#include "GuiActions.h"
#include "ProgramFiles.h"
#include "ProgramState.h"
#include "Screen.h"
#include "ScriptedSeam.h"
#include "SimulationState.h"
#include "WindowRegistry.h"

#include <gtest/gtest.h>

// Each test starts from the program's zero state with no window open and a scripted seam.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        prog() = ProgramState{};
        sim() = SimulationState{};
    }
    void TearDown() override {
        qb::WindowRegistry::unloadAll();
        qb::testing::processEvents();
        qb::setScreenSizeForTesting(std::nullopt);
    }

    qb::testing::ScriptedSeam seam;
};

// The program's folder pointed elsewhere while it lives.
class ProgramFolderForTesting {
public:
    explicit ProgramFolderForTesting(const QString& folder) {
        qb::setProgramFolderForTesting(folder);
    }
    ~ProgramFolderForTesting() { qb::setProgramFolderForTesting(QString()); }
    ProgramFolderForTesting(const ProgramFolderForTesting&) = delete;
    ProgramFolderForTesting& operator=(const ProgramFolderForTesting&) = delete;
};
