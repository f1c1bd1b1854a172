// The transfer-rate and half-time tables of the results view.
#include "frmResults.h"

#include "FormatForDisplay.h"
#include "GridCells.h"
#include "ProgramState.h"
#include "SimulationState.h"

namespace {

// A row of the transfer table: D value, G value ("-" where there is none), the flux in mol/h
// and in kg/year, and the percentage of net deposition.
void writeTransferRow(qb::Grid& grid, int row, const char* caption, float d, const QString& g,
                      float flux, float fluxKg, float percent) {
    writeCells(grid, row,
               {QString::fromLatin1(caption), FormatForDisplay(d), g, FormatForDisplay(flux),
                FormatForDisplay(fluxKg), FormatForDisplay(percent)});
}

void writeHalfTimeRow(qb::Grid& grid, int row, const char* caption, float hours, float years) {
    writeCells(grid, row,
               {QString::fromLatin1(caption), FormatForDisplay(hours), FormatForDisplay(years)});
}

} // namespace

void frmResults::LoadGrid5_R() {
    const Transfer& t = sim().transfer;
    const QString none = QStringLiteral("-");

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
    const auto shown = [](float value) { return FormatForDisplay(value); };
    writeTransferRow(Grid5, 2, "Diffusion (Water-Sedt)", t.DDIF, none, t.RDWS, t.RDWSKG, t.PDWS);
    writeTransferRow(Grid5, 3, "Diffusion (Sedt-Water)", t.DDIF, none, t.RDSW, t.RDSWKG, t.PDSW);
    writeTransferRow(Grid5, 4, "Deposition", t.DDEP, shown(t.GDEP), t.RDEP, t.RDEPKG, t.PDEP);
    writeTransferRow(Grid5, 5, "Resuspension", t.DRES, shown(t.GRES), t.RRES, t.RRESKG, t.PRES);
    writeTransferRow(Grid5, 6, "Burial", t.DBUR, shown(t.GBUR), t.RBUR, t.RBURKG, t.PBUR);
    writeTransferRow(Grid5, 7, "Reaction", t.DREA, none, t.RREA, t.RREAKG, t.PREA);
    writeTransferRow(Grid5, 8, "Water-Sediment Transfer", t.DWS, none, t.RWS, t.RWSKG, t.PWS);
    writeTransferRow(Grid5, 9, "Sediment-Water Transfer", t.DSW, none, t.RSW, t.RSWKG, t.PSW);
    writeTransferRow(Grid5, 11, "Sediment Burial and Reaction", t.DSL, none, t.RSL, t.RSLKG, t.PSL);
}

void frmResults::LoadGrid6_R() {
    const HalfTimes& h = sim().halfTimes;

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
    writeHalfTimeRow(Grid6, 1, "Water-Sediment Transfer", h.TWSH, h.TWSY);
    writeHalfTimeRow(Grid6, 2, "Sediment-Water Transfer", h.TSWH, h.TSWY);
    writeHalfTimeRow(Grid6, 3, "Sediment Burial and Reaction", h.TBRH, h.TBRY);
    writeHalfTimeRow(Grid6, 4, "Sediment Losses and Transfer", h.TSLH, h.TSLY);
}
