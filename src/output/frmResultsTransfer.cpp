// The transfer-rate and half-time tables of the results view.
#include "frmResults.h"

#include "FormatForDisplay.h"
#include "GridCells.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "TransferRows.h"

namespace {

void writeTransferRow(qb::Grid& grid, int row, const TransferRow& t) {
    writeCells(grid, row,
               {QString::fromLatin1(t.caption), FormatForDisplay(t.d),
                t.g ? FormatForDisplay(*t.g) : QStringLiteral("-"), FormatForDisplay(t.flux),
                FormatForDisplay(t.fluxKg), FormatForDisplay(t.percent)});
}

} // namespace

void frmResults::LoadGrid5_R() {
    Grid5.setRows(12);
    Grid5.setCols(6);
    // Column 0 is 50 twips wider than designed, and the grid with it: the installed font runs
    // a few pixels wider than the design font and would cut its longest caption.
    Grid5.setWidth(7750);
    Grid5.setHeight(rowsHeight(Grid5));
    Grid5.setColWidth(0, 2250);
    for (int col = 1; col <= 5; ++col) {
        Grid5.setColWidth(col, 1100);
    }
    for (int col = 1; col <= 5; ++col) {
        Grid5.setColAlignment(col, qb::alignRightCentre);
    }
    // Column 0 of the heading rows stays empty.
    writeCells(Grid5, 0,
               {QStringLiteral("D Value"), QStringLiteral("G Value"), QStringLiteral("Flux"),
                QStringLiteral("Flux"), QStringLiteral("% of Net")},
               1);
    writeCells(Grid5, 1,
               {QStringLiteral("mol/Pa.h"),
                QStringLiteral("m") + prog().units.Sup3Sign + QStringLiteral("/h"),
                QStringLiteral("mol/h"), QStringLiteral("kg/year"), QStringLiteral("Deposition")},
               1);
    // Rows 2 to 9, then the sediment's losses below an empty row.
    const TransferTable table = transferRows(sim().transfer);
    int row = 2;
    for (const TransferRow& process : table.processes) {
        writeTransferRow(Grid5, row++, process);
    }
    writeTransferRow(Grid5, row + 1, table.sedimentLosses);
}

void frmResults::LoadGrid6_R() {
    Grid6.setRows(5);
    Grid6.setCols(3);
    Grid6.setWidth(4900);
    Grid6.setHeight(rowsHeight(Grid6));
    Grid6.setColWidth(0, 2500);
    Grid6.setColWidth(1, 1200);
    Grid6.setColWidth(2, 1200);
    Grid6.setColAlignment(1, qb::alignRightCentre);
    Grid6.setColAlignment(2, qb::alignRightCentre);
    writeCell(Grid6, 0, 1, QStringLiteral("hours"));
    writeCell(Grid6, 0, 2, QStringLiteral("years"));
    int row = 1;
    for (const HalfTimeRow& time : halfTimeRows(sim().halfTimes)) {
        writeCells(Grid6, row++,
                   {QString::fromLatin1(time.caption), FormatForDisplay(time.hours),
                    FormatForDisplay(time.years)});
    }
}
