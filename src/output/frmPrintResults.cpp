#include "ProgramState.h"
#include "ReportLine.h"
#include "SimulationState.h"
#include "TransferRows.h"
#include "frmPrint.h"

#include <array>

using report::Cell;
using report::emptyLines;
using report::fmt;
using report::tableLine;
using report::textLine;
using report::underlinedHeading;

namespace {

// The column stops of the section's tables, for their headings and rows alike.
constexpr std::array<int, 1> InputColumns{60};
constexpr std::array<int, 3> SystemColumns{32, 50, 64};
constexpr std::array<int, 8> CompartmentColumns{29, 41, 53, 65, 77, 89, 101, 118};
constexpr std::array<int, 2> BiotaColumns{35, 50};
constexpr std::array<int, 1> FugacityColumns{40};
constexpr std::array<int, 1> SteadyStateColumns{67};
constexpr std::array<int, 5> TransferColumns{40, 55, 70, 85, 100};
constexpr std::array<int, 2> HalfTimeColumns{45, 65};

QString microPerGram() {
    return prog().units.MicroSign + QStringLiteral("g/g");
}

QString perCubicMetre(const char* unit) {
    return QString::fromLatin1(unit) + prog().units.Sup3Sign;
}

void printInputsAndSystem() {
    const SimulationState& s = sim();
    tableLine("Total Chemical Concentration in Water", InputColumns,
              {{fmt(s.conc.CWTOT), perCubicMetre(" g/m"), true}});
    tableLine("Chemical Concentration in Sediment Solids (dry)", InputColumns,
              {{fmt(s.conc.CSED), QStringLiteral(" ") + microPerGram(), true}});
    emptyLines(1);
    const Amounts& a = s.amounts;
    tableLine("Chemical in System", SystemColumns,
              {{fmt(a.NT) + QStringLiteral("  mol")},
               {fmt(a.NGT) + QStringLiteral("  g")},
               {fmt(a.PTT) + QStringLiteral("  %")}});
}

// One row of the water or sediment table; at most one cell is an entered value, in italics.
struct CompartmentRow {
    const char* caption;
    std::array<float, 8> cells;
    int italicCell = -1;
};

using CompartmentRows = std::array<CompartmentRow, 5>;

void printCompartmentTable(const QString& heading, const QString& lastColumn,
                           const CompartmentRows& rows) {
    underlinedHeading(heading);
    tableLine({}, CompartmentColumns,
              {{"Z Values"},
               {"Conc."},
               {"Conc."},
               {"Conc."},
               {"Amount"},
               {"Amount"},
               {"Amount"},
               {"Amount"}});
    tableLine({}, CompartmentColumns,
              {{perCubicMetre("mol/m") + QStringLiteral(".Pa")},
               {perCubicMetre("mol/m")},
               {perCubicMetre("g/m")},
               {microPerGram()},
               {"mol"},
               {"g"},
               {"% in System"},
               {lastColumn}});
    for (const CompartmentRow& row : rows) {
        std::array<Cell, 8> cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i] = {fmt(row.cells[i]), {}, static_cast<int>(i) == row.italicCell};
        }
        tableLine(row.caption, CompartmentColumns, cells);
    }
    emptyLines(1);
}

void printWaterTable() {
    const SimulationState& s = sim();
    const Amounts& a = s.amounts;
    const ZValues& z = s.zValues;
    const ConcentrationResults& c = s.concResult;
    const float suspendedShare = a.PCW[4] + a.PCW[3];
    printCompartmentTable(
        QStringLiteral("Water"), QStringLiteral("% in Water"),
        {{
            {"Bulk Water", {z.ZWT, c.CWTM, s.conc.CWTOT, c.CWTU, a.NWT, a.NGWT, a.PWT, a.PCWT}, 2},
            {"   Water",
             {z.Z[2], c.CWM[2], c.CWG[2], c.CWU[2], a.NW[2], a.NGW[2], a.PW[2], a.PCW[2]}},
            {"   Total Susp. Solids",
             {z.ZWP, c.CWPM, c.CWPG, c.CWPU, a.NWP, a.NGWP, a.PWP, suspendedShare}},
            {"     Organic Matter",
             {z.Z[3], c.CWM[3], c.CWG[3], c.CWU[3], a.NW[3], a.NGW[3], a.PW[3], a.PCW[3]}},
            {"     Mineral Matter",
             {z.Z[4], c.CWM[4], c.CWG[4], c.CWU[4], a.NW[4], a.NGW[4], a.PW[4], a.PCW[4]}},
        }});
}

void printSedimentTable() {
    const SimulationState& s = sim();
    const Amounts& a = s.amounts;
    const ZValues& z = s.zValues;
    const ConcentrationResults& c = s.concResult;
    const float sedimentShare = a.PCS[4] + a.PCS[3];
    printCompartmentTable(
        QStringLiteral("Sediment"), QStringLiteral("% in Sediment"),
        {{
            {"Bulk Sediment", {z.ZST, c.CSTM, c.CSTG, c.CSTU, a.NST, a.NGST, a.PST, a.PCST}},
            {"   Water",
             {z.Z[2], c.CSM[2], c.CSG[2], c.CSU[2], a.NS[2], a.NGS[2], a.PS[2], a.PCS[2]}},
            {"   Total Sedt. Solids",
             {z.ZSP, c.CSPM, c.CSPG, c.CSPU, a.NSP, a.NGSP, a.PSP, sedimentShare},
             3},
            {"     Organic Matter",
             {z.Z[3], c.CSM[3], c.CSG[3], c.CSU[3], a.NS[3], a.NGS[3], a.PS[3], a.PCS[3]}},
            {"     Mineral Matter",
             {z.Z[4], c.CSM[4], c.CSG[4], c.CSU[4], a.NS[4], a.NGS[4], a.PS[4], a.PCS[4]}},
        }});
}

void printBiotaTable() {
    const Biota& b = sim().biota;
    underlinedHeading(QStringLiteral("Biota"));
    emptyLines(1);
    textLine({"Biotic Concentrations"});
    tableLine({}, BiotaColumns, {{perCubicMetre("mol/m")}, {microPerGram()}});
    tableLine("   Water Organisms", BiotaColumns, {{fmt(b.CBWM)}, {fmt(b.CBWU)}});
    tableLine("   Benthic Organisms", BiotaColumns, {{fmt(b.CBSM)}, {fmt(b.CBSU)}});
    emptyLines(1);
    textLine({"Bioconcentration Factor (BCF)"});
    tableLine("   Water Organisms", BiotaColumns, {{fmt(b.BCFW)}});
    tableLine("   Benthic Organisms", BiotaColumns, {{fmt(b.BCFS)}});
}

void printFugacityTable() {
    const Fugacities& f = sim().fugacity;
    const QString pa = QStringLiteral(" Pa");
    underlinedHeading(QStringLiteral("Fugacity"));
    emptyLines(1);
    tableLine("Water", FugacityColumns, {{fmt(f.FW), pa}});
    tableLine("Sediment", FugacityColumns, {{fmt(f.FS), pa}});
    tableLine("Sediment to Water Ratio", FugacityColumns, {{fmt(f.FRAT)}});
    emptyLines(1);
    textLine({"Prediction of Fugacities at Steady-State"});
    tableLine("   Sediment to Water Ratio at Steady-State", SteadyStateColumns, {{fmt(f.FRATSS)}});
    tableLine("   Water Fugacity (given sediment fugacity as above)", SteadyStateColumns,
              {{fmt(f.FWSS), pa}});
    tableLine("   Sediment Fugacity (given water fugacity as above)", SteadyStateColumns,
              {{fmt(f.FSSS), pa}});
}

// A row of the transfer table; the diffusion, reaction and total rows have no G value.
void printTransferRow(const TransferRow& row) {
    tableLine(row.caption, TransferColumns,
              {{fmt(row.d)},
               {row.g ? fmt(*row.g) : QStringLiteral("-")},
               {fmt(row.flux)},
               {fmt(row.fluxKg)},
               {fmt(row.percent)}});
}

void printTransferTable() {
    underlinedHeading(QStringLiteral("Transfer Rates"));
    tableLine({}, TransferColumns, {{"D Value"}, {"G Value"}, {"Flux"}, {"Flux"}, {"% of Net"}});
    tableLine({}, TransferColumns,
              {{"mol/Pa.h"},
               {QStringLiteral("m") + prog().units.Sup3Sign + QStringLiteral("/h")},
               {"mol/h"},
               {"kg/year"},
               {"Deposition"}});
    const TransferTable table = transferRows(sim().transfer);
    for (const TransferRow& process : table.processes) {
        printTransferRow(process);
    }
    emptyLines(1);
    printTransferRow(table.sedimentLosses);
}

void printHalfTimeTable() {
    underlinedHeading(QStringLiteral("Half-time"));
    tableLine({}, HalfTimeColumns, {{"hours"}, {"years"}});
    for (const HalfTimeRow& row : halfTimeRows(sim().halfTimes)) {
        tableLine(row.caption, HalfTimeColumns, {{fmt(row.hours)}, {fmt(row.years)}});
    }
}

} // namespace

void frmPrint::PrintResults() {
    report::sectionHeading(QStringLiteral("RESULTS"));
    printInputsAndSystem();
    emptyLines(2);
    printWaterTable();
    printSedimentTable();
    printBiotaTable();
    report::pageBreak();
    printFugacityTable();
    emptyLines(2);
    printTransferTable();
    emptyLines(2);
    printHalfTimeTable();
}
