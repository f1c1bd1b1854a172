#pragma once

#include "FormatForDisplay.h"
#include "Grid.h"
#include "ScriptedSeam.h"
#include "WorkflowLog.h"

#include <QString>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

// Every cell of a grid, row by row; an empty text is a cell never written.
using GridTable = std::vector<std::vector<QString>>;
using CellSet = std::set<std::pair<int, int>>;

// The grid has exactly the table's rows and columns, those texts, and bold text only in the
// cells listed.
void expectGrid(const qb::Grid& grid, const GridTable& table, const CellSet& bold = {});

// The grid is the size its loader gives it (twips), every row shows its full height and
// every text fits inside its cell, so nothing is cut off.
void expectSizeAndWholeTexts(const qb::Grid& grid, int widthTwips, int heightTwips);

// A member as the views show it.
inline QString shown(float member) {
    return FormatForDisplay(member);
}

// Benzene in the generic lake at the design concentrations, computed; the unit characters
// set as at start-up; the property dialogs' name boxes holding the accepted names; what the
// windows ask of the main window's workflow logged. Each test ends with every window unloaded.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    qb::testing::ScriptedSeam seam;
    qb::testing::WorkflowLog workflowLog;
};

// The unit characters as start-up sets them.
QString deg();
QString sup2();
QString sup3();
QString micro();
