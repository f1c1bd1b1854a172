// The water and sediment tables of the results view and their unit and percentage switches.
#include "frmResults.h"

#include "CompartmentRows.h"
#include "FormatForDisplay.h"
#include "GridCells.h"
#include "ProgramState.h"
#include "SimulationState.h"

namespace {

// Table 0 is water and any other index is sediment. The rows are built from sim() on every call,
// so the load and both Click handlers walk them in one order, and each pass writes a compartment
// to the same grid row.
CompartmentTable tableOf(int table) {
    return table == 0 ? waterRows(sim()) : sedimentRows(sim());
}

// Rows 0 and 1 hold the column headings and their units; with seven rows in each grid, five rows
// remain for compartments.
constexpr int firstValueRow = 2;

} // namespace

// Only the fixed columns are filled here: Z values in column 1 and µg/g concentrations in column
// 3. Columns 2, 4 and 5 and their unit headings are left to the option handlers, which rely on the
// rows and columns set here.
void frmResults::LoadGrid2_R() {
    const UnitSymbols& units = prog().units;
    for (int table = 0; table < 2; ++table) {
        qb::Grid& grid = Grid2(table);
        grid.setRows(7);
        grid.setCols(6);
        grid.setWidth(7890);
        grid.setHeight(rowsHeight(grid) - 10);
        grid.setColWidth(0, 1900);
        for (int col = 1; col <= 5; ++col) {
            grid.setColWidth(col, 1200);
        }
        for (int col = 1; col <= 5; ++col) {
            grid.setColAlignment(col, qb::alignRightCentre);
        }
        writeCell(grid, 0, 1, QStringLiteral("Z Values"));
        writeCell(grid, 0, 2, QStringLiteral("Concentration"));
        writeCell(grid, 0, 3, QStringLiteral("Concentration"));
        writeCell(grid, 0, 4, QStringLiteral("Amount"));
        writeCell(grid, 0, 5, QStringLiteral("Amount"));
        writeCell(grid, 1, 1, QStringLiteral("mol/m") + units.Sup3Sign + QStringLiteral(".Pa"));
        writeCell(grid, 1, 3, units.MicroSign + QStringLiteral("g/g"));
        int row = firstValueRow;
        for (const CompartmentRow& line : tableOf(table)) {
            writeCell(grid, row, 0, QString::fromLatin1(line.caption));
            writeCell(grid, row, 1, FormatForDisplay(line.z));
            writeCell(grid, row, 3, FormatForDisplay(line.concMicrograms));
            ++row;
        }
    }
}

void frmResults::optUnitConcAmt_Click(int Index) {
    // Indices outside the four buttons change nothing.
    if (Index < 0 || Index > 3) {
        return;
    }
    // Index 3, for example, gives table 1 (sediment) and grams, so column 2 is headed g/m³ and
    // column 4 g.
    const int table = Index / 2;
    const bool grams = Index % 2 == 1;
    qb::Grid& grid = Grid2(table);
    const QString sup3 = prog().units.Sup3Sign;
    writeCell(grid, 1, 2, (grams ? QStringLiteral("g/m") : QStringLiteral("mol/m")) + sup3);
    writeCell(grid, 1, 4, grams ? QStringLiteral("g") : QStringLiteral("mol"));
    int row = firstValueRow;
    for (const CompartmentRow& line : tableOf(table)) {
        writeCell(grid, row, 2, FormatForDisplay(grams ? line.concGrams : line.concMol));
        writeCell(grid, row, 4, FormatForDisplay(grams ? line.amountGrams : line.amountMol));
        ++row;
    }
}

void frmResults::optPercent_Click(int Index) {
    if (Index < 0 || Index > 3) {
        return;
    }
    const int table = Index / 2;
    const bool ofCompartment = Index % 2 == 1;
    qb::Grid& grid = Grid2(table);
    QString heading = QStringLiteral("% in System");
    // Index 1 gives the water table's own share, headed "% in Water"; index 2 gives the sediment
    // table's share of the system.
    if (ofCompartment) {
        heading = table == 0 ? QStringLiteral("% in Water") : QStringLiteral("% in Sediment");
    }
    writeCell(grid, 1, 5, heading);
    int row = firstValueRow;
    for (const CompartmentRow& line : tableOf(table)) {
        writeCell(grid, row, 5,
                  FormatForDisplay(ofCompartment ? line.ofCompartment : line.ofSystem));
        ++row;
    }
}
