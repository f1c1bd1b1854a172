#pragma once

#include "KnownSimulation.h"
#include "RecordingPrintTarget.h"
#include "ScriptedSeam.h"
#include "WorkflowLog.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The known simulation (benzene in the generic lake, computed, clock fixed) over the start
// values, both property dialogs holding the accepted names, and the program's printer
// recording instead of printing; what the windows ask of the main window's workflow is logged.
// Each test ends with every window unloaded.
class PrintTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The program-wide start values.
    virtual void startUp();

    qb::testing::ScriptedSeam seam;
    qb::testing::WorkflowLog workflowLog;
    std::unique_ptr<KnownSimulation> known;
    qb::RecordingPrintTarget* printed = nullptr;
};

// What was printed, one entry per line: "p1 10pt: Caption|@50 /italic value/|_underlined_"
// where "@n " marks an item that starts at character column n and an item without a mark
// follows the one before it directly; an empty line is "p1 (10pt)". Between them "new page",
// "window at y 750, 9000 x 6585" and "end of document".
QStringList printedLines(const qb::RecordingPrintTarget& target);
