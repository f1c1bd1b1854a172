// The transfer-rate and half-time tables of the results view.
#include "frmResults.h"

#include "FormatForDisplay.h"
#include "GridCells.h"
#include "ProgramState.h"
#include "SimulationState.h"

namespace {

void writeRow(qb::Grid& grid, int row, std::initializer_list<QString> texts) {
    int col = 0;
    for (const QString& text : texts) {
        writeCell(grid, row, col++, text);
    }
}

} // namespace

void frmResults::LoadGrid5_R() {
    const Transfer& t = sim().transfer;
    const auto shown = [](float value) { return FormatForDisplay(value); };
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
    for (int col = 1; col <= 5; ++col) {
        const QString headings[] = {QStringLiteral("D Value"), QStringLiteral("G Value"),
                                    QStringLiteral("Flux"), QStringLiteral("Flux"),
                                    QStringLiteral("% of Net")};
        writeCell(Grid5, 0, col, headings[col - 1]);
    }
    for (int col = 1; col <= 5; ++col) {
        const QString units[] = {QStringLiteral("mol/Pa.h"),
                                 QStringLiteral("m") + prog().units.Sup3Sign + QStringLiteral("/h"),
                                 QStringLiteral("mol/h"), QStringLiteral("kg/year"),
                                 QStringLiteral("Deposition")};
        writeCell(Grid5, 1, col, units[col - 1]);
    }
    writeRow(Grid5, 2,
             {QStringLiteral("Diffusion (Water-Sedt)"), shown(t.DDIF), none, shown(t.RDWS),
              shown(t.RDWSKG), shown(t.PDWS)});
    writeRow(Grid5, 3,
             {QStringLiteral("Diffusion (Sedt-Water)"), shown(t.DDIF), none, shown(t.RDSW),
              shown(t.RDSWKG), shown(t.PDSW)});
    writeRow(Grid5, 4,
             {QStringLiteral("Deposition"), shown(t.DDEP), shown(t.GDEP), shown(t.RDEP),
              shown(t.RDEPKG), shown(t.PDEP)});
    writeRow(Grid5, 5,
             {QStringLiteral("Resuspension"), shown(t.DRES), shown(t.GRES), shown(t.RRES),
              shown(t.RRESKG), shown(t.PRES)});
    writeRow(Grid5, 6,
             {QStringLiteral("Burial"), shown(t.DBUR), shown(t.GBUR), shown(t.RBUR),
              shown(t.RBURKG), shown(t.PBUR)});
    writeRow(Grid5, 7,
             {QStringLiteral("Reaction"), shown(t.DREA), none, shown(t.RREA), shown(t.RREAKG),
              shown(t.PREA)});
    writeRow(Grid5, 8,
             {QStringLiteral("Water-Sediment Transfer"), shown(t.DWS), none, shown(t.RWS),
              shown(t.RWSKG), shown(t.PWS)});
    writeRow(Grid5, 9,
             {QStringLiteral("Sediment-Water Transfer"), shown(t.DSW), none, shown(t.RSW),
              shown(t.RSWKG), shown(t.PSW)});
    writeRow(Grid5, 11,
             {QStringLiteral("Sediment Burial and Reaction"), shown(t.DSL), none, shown(t.RSL),
              shown(t.RSLKG), shown(t.PSL)});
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
    writeRow(Grid6, 1,
             {QStringLiteral("Water-Sediment Transfer"), FormatForDisplay(h.TWSH),
              FormatForDisplay(h.TWSY)});
    writeRow(Grid6, 2,
             {QStringLiteral("Sediment-Water Transfer"), FormatForDisplay(h.TSWH),
              FormatForDisplay(h.TSWY)});
    writeRow(Grid6, 3,
             {QStringLiteral("Sediment Burial and Reaction"), FormatForDisplay(h.TBRH),
              FormatForDisplay(h.TBRY)});
    writeRow(Grid6, 4,
             {QStringLiteral("Sediment Losses and Transfer"), FormatForDisplay(h.TSLH),
              FormatForDisplay(h.TSLY)});
}
