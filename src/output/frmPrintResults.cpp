#include "ProgramState.h"
#include "ReportLine.h"
#include "SimulationState.h"
#include "frmPrint.h"

#include <array>
#include <optional>

using qb::ColumnStop;
using report::emptyLines;
using report::fmt;
using report::printer;
using report::startLine;
using report::textLine;
using report::underlinedHeading;

namespace {

// One row of the water or sediment table; at most one cell is an entered value, in italics.
struct CompartmentRow {
    const char* caption;
    std::array<float, 8> cells;
    int italicCell = -1;
};

void printCompartmentRow(const CompartmentRow& row) {
    static constexpr std::array<int, 8> columns{29, 41, 53, 65, 77, 89, 101, 118};
    startLine({row.caption});
    for (std::size_t i = 0; i < columns.size(); ++i) {
        printer().print({ColumnStop{columns[i]}});
        if (static_cast<int>(i) == row.italicCell) {
            report::italic({fmt(row.cells[i])});
        } else {
            printer().print({fmt(row.cells[i])});
        }
    }
    printer().printLine();
}

void printCompartmentHeadings(const QString& lastHeading) {
    const UnitSymbols& u = prog().units;
    textLine({ColumnStop{29}, "Z Values", ColumnStop{41}, "Conc.", ColumnStop{53}, "Conc.",
              ColumnStop{65}, "Conc.", ColumnStop{77}, "Amount", ColumnStop{89}, "Amount",
              ColumnStop{101}, "Amount", ColumnStop{118}, "Amount"});
    textLine({ColumnStop{29}, QStringLiteral("mol/m") + u.Sup3Sign + QStringLiteral(".Pa"),
              ColumnStop{41}, QStringLiteral("mol/m") + u.Sup3Sign, ColumnStop{53},
              QStringLiteral("g/m") + u.Sup3Sign, ColumnStop{65},
              u.MicroSign + QStringLiteral("g/g"), ColumnStop{77}, "mol", ColumnStop{89}, "g",
              ColumnStop{101}, "% in System", ColumnStop{118}, lastHeading});
}

// A row of the transfer table; the diffusion, reaction and total rows have no G value.
struct TransferRow {
    const char* caption;
    float d;
    std::optional<float> g;
    float flux, fluxKg, percent;
};

void printTransferRow(const TransferRow& row) {
    textLine({row.caption, ColumnStop{40}, fmt(row.d), ColumnStop{55},
              row.g ? fmt(*row.g) : QStringLiteral("-"), ColumnStop{70}, fmt(row.flux),
              ColumnStop{85}, fmt(row.fluxKg), ColumnStop{100}, fmt(row.percent)});
}

} // namespace

void frmPrint::PrintResults() {
    const SimulationState& s = sim();
    const Amounts& a = s.amounts;
    const ZValues& z = s.zValues;
    const ConcentrationResults& c = s.concResult;
    const Biota& b = s.biota;
    const Fugacities& f = s.fugacity;
    const Transfer& t = s.transfer;
    const HalfTimes& h = s.halfTimes;
    const UnitSymbols& u = prog().units;
    const QString microPerGram = u.MicroSign + QStringLiteral("g/g");

    report::sectionHeading(QStringLiteral("RESULTS"));
    startLine({"Total Chemical Concentration in Water", ColumnStop{60}});
    report::italicLine({fmt(s.conc.CWTOT), QStringLiteral(" g/m") + u.Sup3Sign});
    startLine({"Chemical Concentration in Sediment Solids (dry)", ColumnStop{60}});
    report::italicLine({fmt(s.conc.CSED), QStringLiteral(" ") + microPerGram});
    emptyLines(1);
    textLine({"Chemical in System", ColumnStop{32}, fmt(a.NT) + QStringLiteral("  mol"),
              ColumnStop{50}, fmt(a.NGT) + QStringLiteral("  g"), ColumnStop{64},
              fmt(a.PTT) + QStringLiteral("  %")});
    emptyLines(2);

    underlinedHeading(QStringLiteral("Water"));
    printCompartmentHeadings(QStringLiteral("% in Water"));
    const float suspendedShare = a.PCW[4] + a.PCW[3];
    const CompartmentRow waterRows[] = {
        {"Bulk Water", {z.ZWT, c.CWTM, s.conc.CWTOT, c.CWTU, a.NWT, a.NGWT, a.PWT, a.PCWT}, 2},
        {"   Water", {z.Z[2], c.CWM[2], c.CWG[2], c.CWU[2], a.NW[2], a.NGW[2], a.PW[2], a.PCW[2]}},
        {"   Total Susp. Solids",
         {z.ZWP, c.CWPM, c.CWPG, c.CWPU, a.NWP, a.NGWP, a.PWP, suspendedShare}},
        {"     Organic Matter",
         {z.Z[3], c.CWM[3], c.CWG[3], c.CWU[3], a.NW[3], a.NGW[3], a.PW[3], a.PCW[3]}},
        {"     Mineral Matter",
         {z.Z[4], c.CWM[4], c.CWG[4], c.CWU[4], a.NW[4], a.NGW[4], a.PW[4], a.PCW[4]}},
    };
    for (const CompartmentRow& row : waterRows) {
        printCompartmentRow(row);
    }
    emptyLines(1);

    underlinedHeading(QStringLiteral("Sediment"));
    printCompartmentHeadings(QStringLiteral("% in Sediment"));
    const float sedimentShare = a.PCS[4] + a.PCS[3];
    const CompartmentRow sedimentRows[] = {
        {"Bulk Sediment", {z.ZST, c.CSTM, c.CSTG, c.CSTU, a.NST, a.NGST, a.PST, a.PCST}},
        {"   Water", {z.Z[2], c.CSM[2], c.CSG[2], c.CSU[2], a.NS[2], a.NGS[2], a.PS[2], a.PCS[2]}},
        {"   Total Sedt. Solids",
         {z.ZSP, c.CSPM, c.CSPG, c.CSPU, a.NSP, a.NGSP, a.PSP, sedimentShare},
         3},
        {"     Organic Matter",
         {z.Z[3], c.CSM[3], c.CSG[3], c.CSU[3], a.NS[3], a.NGS[3], a.PS[3], a.PCS[3]}},
        {"     Mineral Matter",
         {z.Z[4], c.CSM[4], c.CSG[4], c.CSU[4], a.NS[4], a.NGS[4], a.PS[4], a.PCS[4]}},
    };
    for (const CompartmentRow& row : sedimentRows) {
        printCompartmentRow(row);
    }
    emptyLines(1);

    underlinedHeading(QStringLiteral("Biota"));
    emptyLines(1);
    textLine({"Biotic Concentrations"});
    textLine({ColumnStop{35}, QStringLiteral("mol/m") + u.Sup3Sign, ColumnStop{50}, microPerGram});
    textLine({"   Water Organisms", ColumnStop{35}, fmt(b.CBWM), ColumnStop{50}, fmt(b.CBWU)});
    textLine({"   Benthic Organisms", ColumnStop{35}, fmt(b.CBSM), ColumnStop{50}, fmt(b.CBSU)});
    emptyLines(1);
    textLine({"Bioconcentration Factor (BCF)"});
    textLine({"   Water Organisms", ColumnStop{35}, fmt(b.BCFW)});
    textLine({"   Benthic Organisms", ColumnStop{35}, fmt(b.BCFS)});

    report::pageBreak();
    underlinedHeading(QStringLiteral("Fugacity"));
    emptyLines(1);
    textLine({"Water", ColumnStop{40}, fmt(f.FW), " Pa"});
    textLine({"Sediment", ColumnStop{40}, fmt(f.FS), " Pa"});
    textLine({"Sediment to Water Ratio", ColumnStop{40}, fmt(f.FRAT)});
    emptyLines(1);
    textLine({"Prediction of Fugacities at Steady-State"});
    textLine({"   Sediment to Water Ratio at Steady-State", ColumnStop{67}, fmt(f.FRATSS)});
    textLine({"   Water Fugacity (given sediment fugacity as above)", ColumnStop{67}, fmt(f.FWSS),
              " Pa"});
    textLine({"   Sediment Fugacity (given water fugacity as above)", ColumnStop{67}, fmt(f.FSSS),
              " Pa"});
    emptyLines(2);

    underlinedHeading(QStringLiteral("Transfer Rates"));
    textLine({ColumnStop{40}, "D Value", ColumnStop{55}, "G Value", ColumnStop{70}, "Flux",
              ColumnStop{85}, "Flux", ColumnStop{100}, "% of Net"});
    textLine({ColumnStop{40}, "mol/Pa.h", ColumnStop{55},
              QStringLiteral("m") + u.Sup3Sign + QStringLiteral("/h"), ColumnStop{70}, "mol/h",
              ColumnStop{85}, "kg/year", ColumnStop{100}, "Deposition"});
    const TransferRow transferRows[] = {
        {"Diffusion (Water-Sedt)", t.DDIF, std::nullopt, t.RDWS, t.RDWSKG, t.PDWS},
        {"Diffusion (Sedt-Water)", t.DDIF, std::nullopt, t.RDSW, t.RDSWKG, t.PDSW},
        {"Deposition", t.DDEP, t.GDEP, t.RDEP, t.RDEPKG, t.PDEP},
        {"Resuspension", t.DRES, t.GRES, t.RRES, t.RRESKG, t.PRES},
        {"Burial", t.DBUR, t.GBUR, t.RBUR, t.RBURKG, t.PBUR},
        {"Reaction", t.DREA, std::nullopt, t.RREA, t.RREAKG, t.PREA},
        {"Water-Sediment Transfer", t.DWS, std::nullopt, t.RWS, t.RWSKG, t.PWS},
        {"Sediment-Water Transfer", t.DSW, std::nullopt, t.RSW, t.RSWKG, t.PSW},
    };
    for (const TransferRow& row : transferRows) {
        printTransferRow(row);
    }
    emptyLines(1);
    printTransferRow({"Sediment Burial and Reaction", t.DSL, std::nullopt, t.RSL, t.RSLKG, t.PSL});
    emptyLines(2);

    underlinedHeading(QStringLiteral("Half-time"));
    textLine({ColumnStop{45}, "hours", ColumnStop{65}, "years"});
    const struct {
        const char* caption;
        float hours, years;
    } halfTimes[] = {
        {"Water-Sediment Transfer", h.TWSH, h.TWSY},
        {"Sediment-Water Transfer", h.TSWH, h.TSWY},
        {"Sediment Burial and Reaction", h.TBRH, h.TBRY},
        {"Sediment Losses and Transfer", h.TSLH, h.TSLY},
    };
    for (const auto& row : halfTimes) {
        textLine({row.caption, ColumnStop{45}, fmt(row.hours), ColumnStop{65}, fmt(row.years)});
    }
}
