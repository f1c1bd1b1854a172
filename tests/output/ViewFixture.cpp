/*
 * Supplies the shared fixture and the grid-check helpers for the output-view tests. SetUp resets
 * the program and simulation globals, sets the unit characters and the model inputs, and runs the
 * model. TearDown unloads every window. The helpers compare a grid's texts, bold cells, size and
 * text fit with expected values.
 */
#include "ViewFixture.h"

#include "CalculateModel.h"
#include "GuiActions.h"
#include "ModelCases.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "Twips.h"
#include "WindowRegistry.h"
#include "frmChemProp.h"
#include "frmEnvProp.h"

#include <QFontMetrics>

QString deg() {
    return QString(QChar(0xB0));
}
QString sup2() {
    return QString(QChar(0xB2));
}
QString sup3() {
    return QString(QChar(0xB3));
}
QString micro() {
    return QString(QChar(0xB5));
}

// The row count is asserted first, and each row's column count before its cells are read, so the
// table is never indexed past its rows or columns. Bold is checked only for cells the grid reports
// as shown; a cell counts as bold exactly when its (row, col) pair is in the set.
void expectGrid(const qb::Grid& grid, const GridTable& table, const CellSet& bold) {
    ASSERT_EQ(grid.Rows(), static_cast<int>(table.size())) << grid.objectName().toStdString();
    for (int row = 0; row < grid.Rows(); ++row) {
        const std::vector<QString>& line = table[static_cast<size_t>(row)];
        ASSERT_EQ(grid.Cols(), static_cast<int>(line.size()))
            << grid.objectName().toStdString() << " row " << row;
        for (int col = 0; col < grid.Cols(); ++col) {
            SCOPED_TRACE(grid.objectName().toStdString() + " cell (" + std::to_string(row) + ", " +
                         std::to_string(col) + ")");
            EXPECT_EQ(grid.TextMatrix(row, col), line[static_cast<size_t>(col)]);
        }
    }
    for (const qb::GridCellView& cell : grid.shownCells()) {
        EXPECT_EQ(cell.bold, bold.count({cell.row, cell.col}) == 1)
            << grid.objectName().toStdString() << " bold of (" << cell.row << ", " << cell.col
            << ")";
    }
}

// Size is compared exactly, after the twip counts are converted to float. For each shown cell, its
// pixel height must equal the row's twip height converted. Its text's advance must not exceed the
// text rectangle's width, measured with a bold copy of the grid font when the cell is bold.
void expectSizeAndWholeTexts(const qb::Grid& grid, int widthTwips, int heightTwips) {
    const std::string name = grid.objectName().toStdString();
    EXPECT_EQ(grid.Width(), static_cast<float>(widthTwips)) << name;
    EXPECT_EQ(grid.Height(), static_cast<float>(heightTwips)) << name;
    QFont boldFont = grid.font();
    boldFont.setBold(true);
    for (const qb::GridCellView& cell : grid.shownCells()) {
        EXPECT_EQ(cell.rect.height(), qb::twipsToPixels(grid.RowHeight(cell.row)))
            << name << " row " << cell.row << " is cut off";
        const QFontMetrics metrics(cell.bold ? boldFont : grid.font());
        EXPECT_LE(metrics.horizontalAdvance(cell.text), cell.textRect.width())
            << name << " cell (" << cell.row << ", " << cell.col << ") \""
            << cell.text.toStdString() << "\" is cut off";
    }
}

void ViewTest::SetUp() {
    // Both globals are replaced by default-built ones, so nothing a previous test set carries
    // over.
    prog() = ProgramState{};
    sim() = SimulationState{};
    UnitSymbols& units = prog().units;
    units.DegSign = deg();
    units.Sup2Sign = sup2();
    units.Sup3Sign = sup3();
    units.MicroSign = micro();

    SimulationState& state = sim();
    setBenzene(state);
    setGenericLake(state);
    setDesignConcentrations(state);
    // A fatal failure here stops SetUp, and gtest then skips the test body.
    const ModelResult result = CalculateModel();
    ASSERT_TRUE(result.ok()) << result.error().toStdString();

    // As after both dialogs were confirmed: hidden, their name boxes holding the names.
    qb::form<frmChemProp>().cboChemName.setText(state.chem.ChemName);
    qb::form<frmEnvProp>().cboEnvName.setText(state.env.EnvName);
}

void ViewTest::TearDown() {
    qb::WindowRegistry::unloadAll();
    qb::testing::processEvents();
}
