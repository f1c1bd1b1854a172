// The water and sediment tables of the results view and their unit and percentage switches.
#include "frmResults.h"

#include "FormatForDisplay.h"
#include "GridCells.h"
#include "ProgramState.h"
#include "SimulationState.h"

#include <array>

namespace {

// One row of a compartment table: the fixed cells and both choices of each switchable one.
struct CompartmentRow {
    QString caption;
    float z, perMass;
    float molesConc, gramsConc;
    float molesAmount, gramsAmount;
    QString ofSystem, ofCompartment;
};

using CompartmentTable = std::array<CompartmentRow, 5>;

CompartmentTable waterTable() {
    const SimulationState& s = sim();
    const PhaseVector& z = s.zValues.Z;
    const ConcentrationResults& c = s.concResult;
    const Amounts& n = s.amounts;
    const auto phase = [&](const QString& caption, int k) {
        return CompartmentRow{caption,
                              z[k],
                              c.CWU[k],
                              c.CWM[k],
                              c.CWG[k],
                              n.NW[k],
                              n.NGW[k],
                              FormatForDisplay(n.PW[k]),
                              FormatForDisplay(n.PCW[k])};
    };
    return {{
        {QStringLiteral("Bulk Water"), s.zValues.ZWT, c.CWTU, c.CWTM, s.conc.CWTOT, n.NWT, n.NGWT,
         FormatForDisplay(n.PWT), FormatForDisplay(n.PCWT)},
        phase(QStringLiteral("   Water"), 2),
        {QStringLiteral("   Total Susp. Solids"), s.zValues.ZWP, c.CWPU, c.CWPM, c.CWPG, n.NWP,
         n.NGWP, FormatForDisplay(n.PWP), shownSum({n.PCW[4], n.PCW[3]})},
        phase(QStringLiteral("     Organic Matter"), 3),
        phase(QStringLiteral("     Mineral Matter"), 4),
    }};
}

CompartmentTable sedimentTable() {
    const SimulationState& s = sim();
    const PhaseVector& z = s.zValues.Z;
    const ConcentrationResults& c = s.concResult;
    const Amounts& n = s.amounts;
    const auto phase = [&](const QString& caption, int k) {
        return CompartmentRow{caption,
                              z[k],
                              c.CSU[k],
                              c.CSM[k],
                              c.CSG[k],
                              n.NS[k],
                              n.NGS[k],
                              FormatForDisplay(n.PS[k]),
                              FormatForDisplay(n.PCS[k])};
    };
    return {{
        {QStringLiteral("Bulk Sediment"), s.zValues.ZST, c.CSTU, c.CSTM, c.CSTG, n.NST, n.NGST,
         FormatForDisplay(n.PST), FormatForDisplay(n.PCST)},
        phase(QStringLiteral("   Water"), 2),
        {QStringLiteral("   Total Sedt. Solids"), s.zValues.ZSP, c.CSPU, c.CSPM, c.CSPG, n.NSP,
         n.NGSP, FormatForDisplay(n.PSP), shownSum({n.PCS[4], n.PCS[3]})},
        phase(QStringLiteral("     Organic Matter"), 3),
        phase(QStringLiteral("     Mineral Matter"), 4),
    }};
}

CompartmentTable tableOf(int table) {
    return table == 0 ? waterTable() : sedimentTable();
}

constexpr int firstValueRow = 2;

} // namespace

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
            writeCell(grid, row, 0, line.caption);
            writeCell(grid, row, 1, FormatForDisplay(line.z));
            writeCell(grid, row, 3, FormatForDisplay(line.perMass));
            ++row;
        }
    }
}

void frmResults::optUnitConcAmt_Click(int Index) {
    if (Index < 0 || Index > 3) {
        return;
    }
    const int table = Index / 2;
    const bool grams = Index % 2 == 1;
    qb::Grid& grid = Grid2(table);
    const QString sup3 = prog().units.Sup3Sign;
    writeCell(grid, 1, 2, (grams ? QStringLiteral("g/m") : QStringLiteral("mol/m")) + sup3);
    writeCell(grid, 1, 4, grams ? QStringLiteral("g") : QStringLiteral("mol"));
    int row = firstValueRow;
    for (const CompartmentRow& line : tableOf(table)) {
        writeCell(grid, row, 2, FormatForDisplay(grams ? line.gramsConc : line.molesConc));
        writeCell(grid, row, 4, FormatForDisplay(grams ? line.gramsAmount : line.molesAmount));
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
    if (ofCompartment) {
        heading = table == 0 ? QStringLiteral("% in Water") : QStringLiteral("% in Sediment");
    }
    writeCell(grid, 1, 5, heading);
    int row = firstValueRow;
    for (const CompartmentRow& line : tableOf(table)) {
        writeCell(grid, row, 5, ofCompartment ? line.ofCompartment : line.ofSystem);
        ++row;
    }
}
