/*
 * Writes the report's header and its chemical and environmental sections for frmPrint at the
 * shared printer's current position. PrintSim prints the title and version, the identity, an
 * optional date line and the two names, then calls PrintChem, PrintEnv and PrintResults in that
 * order, which is the order on paper. Each table row is one tableLine call: a caption, then cells
 * at the given column stops, where a cell whose third field is true is an entered value and prints
 * in italics. Values are read from sim()'s inputs and derived parameters and prog()'s unit
 * symbols, and nothing is changed.
 */
#include "DateTimeText.h"
#include "ProgramState.h"
#include "ReportLine.h"
#include "SimulationState.h"
#include "frmPrint.h"

using qb::ColumnStop;
using report::Cell;
using report::emptyLines;
using report::fmt;
using report::italicLine;
using report::printer;
using report::startLine;
using report::tableLine;
using report::textLine;
using report::underlinedHeading;

void frmPrint::PrintSim() {
    const SimulationIdentity& identity = sim().identity;
    qb::Printer& p = printer();
    // The title is written straight to the printer at 14 points from the top-left of the page;
    // every later line is 10 points until the names.
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(14);
    p.setCurrentY(report::PageTopY);
    p.setCurrentX(report::LineStartX);
    p.printLine({"Quellbed Model"});
    p.setFontSize(10);
    textLine({prog().info.VersionText});
    startLine();
    italicLine({"Input values are in italics."});
    emptyLines(1);
    startLine({"Simulation ID:  "});
    italicLine({identity.SimulationID});
    // The Simulation ID line prints even when empty; the comments line only when there are
    // comments.
    if (!identity.SimComments.isEmpty()) {
        startLine({"Addition Description/Comments:  "});
        italicLine({identity.SimComments});
    }
    // The date goes at the line start and the time at column 45; when unchecked an empty line
    // takes its place, so everything below stays at the same height.
    if (chkDate.Value() == 1) {
        const qb::DateTimeTexts now = qb::currentDateTimeTexts();
        textLine({QStringLiteral("Date:  ") + now.date, ColumnStop{45},
                  QStringLiteral("Time:  ") + now.time});
    } else {
        emptyLines(1);
    }
    emptyLines(1);
    p.setFontSize(12);
    startLine({"CHEMICAL NAME:", ColumnStop{40}});
    italicLine({sim().chem.ChemName});
    startLine({"ENVIRONMENT NAME:", ColumnStop{40}});
    italicLine({sim().env.EnvName});
    emptyLines(2);

    PrintChem();
    PrintEnv();
    PrintResults();
}

namespace {

// An entered value at column 50 and its derived counterpart at column 75, as with the temperature
// in °C and in K.
constexpr int ChemicalColumns[] = {50, 75};

void printChemicalProperties() {
    const ChemicalInputs& c = sim().chem;
    const ChemicalParameters& cp = sim().chemParm;
    const UnitSymbols& u = prog().units;
    tableLine("Molar Mass  ", ChemicalColumns, {{c.W, " g/mol", true}});
    tableLine("Data Temperature     ", ChemicalColumns,
              {{c.TC, QStringLiteral(" ") + u.DegSign + QStringLiteral("C"), true}, {cp.TK, " K"}});
    tableLine("Water Solubility      ", ChemicalColumns,
              {{fmt(c.S), QStringLiteral(" g/m") + u.Sup3Sign, true},
               {fmt(cp.SMOL), QStringLiteral(" mol/m") + u.Sup3Sign}});
    tableLine("Vapour Pressure     ", ChemicalColumns, {{fmt(c.P), " Pa", true}});
    tableLine("Henry's Law Constant", ChemicalColumns,
              {{fmt(cp.H), QStringLiteral(" Pa.m") + u.Sup3Sign + QStringLiteral("/mol")}});
    tableLine("Degradation Half-life in Sediment", ChemicalColumns,
              {{fmt(c.TSH), " h", true}, {fmt(cp.TSHD), " days"}});
    tableLine("Degradation Rate Constant in Sediment", ChemicalColumns,
              {{fmt(cp.KR), " /h"}, {fmt(cp.KRD), " /day"}});
}

void printPartitionCoefficients() {
    const ChemicalInputs& c = sim().chem;
    const ChemicalParameters& cp = sim().chemParm;
    // Dimensionless values at column 50 and L/kg values at column 75; "-" fills the column a
    // coefficient has no value in, and only Log Kow and the mineral matter coefficient in L/kg are
    // entered.
    tableLine("Partition Coefficients:", ChemicalColumns, {{"Dimensionless"}, {"L/kg"}});
    tableLine("   Log Kow", ChemicalColumns, {{fmt(c.LKOW), {}, true}, {"-"}});
    tableLine("   Octanol-Water, Kow", ChemicalColumns, {{fmt(cp.KOW)}, {"-"}});
    tableLine("   Air-Water, Kaw", ChemicalColumns, {{fmt(cp.KAW)}, {"-"}});
    tableLine("   Mineral Matter-Water", ChemicalColumns, {{fmt(cp.KPMD)}, {fmt(c.KPM), {}, true}});
    tableLine("   Organic Carbon-Water, Koc", ChemicalColumns, {{"-"}, {fmt(cp.KOC)}});
    tableLine("   Organic Matter-Water", ChemicalColumns, {{fmt(cp.KOMD)}, {fmt(cp.KOM)}});
}

void printDimensions() {
    const EnvironmentInputs& e = sim().env;
    const UnitSymbols& u = prog().units;
    // A value at 35, a second caption at 55 and that caption's value at 100, so two quantities
    // share a row.
    constexpr int columns[] = {35, 55, 100};
    underlinedHeading(QStringLiteral("Dimensions"));
    emptyLines(1);
    tableLine("Area ", columns, {{fmt(e.A), QStringLiteral(" m") + u.Sup2Sign, true}});
    // Index 2 of the phase vectors is water, 3 organic matter and 4 mineral matter, as the phase
    // table's captions show.
    tableLine("Water Depth", columns,
              {{fmt(e.YW), " m", true},
               {"Volume Fraction of Pore Water in Sedt."},
               {fmt(e.VFS[2]), {}, true}});
    tableLine("Sediment Depth ", columns,
              {{fmt(e.YS), " m", true},
               {"Concentration of Susp. Particles in Water"},
               {fmt(e.CSP), QStringLiteral(" g/m") + u.Sup3Sign, true}});
}

// The phases of the water and of the sediment: volume, volume fraction, density and mass.
void printPhaseTable() {
    const EnvironmentInputs& e = sim().env;
    const EnvironmentParameters& ep = sim().envParm;
    const QString m3 = QStringLiteral("m") + prog().units.Sup3Sign;
    constexpr int columns[] = {35, 48, 60, 72};
    // The solids of a compartment: mineral matter plus organic matter, as a 4-byte float.
    const auto solids = [](const PhaseVector& v) { return fmt(v[4] + v[3]); };
    // The bulk rows show a volume fraction of 1, formatted like the other fractions.
    const QString bulkFraction = fmt(1.0f);
    // Wraps an entered value as an italic cell with no unit.
    const auto input = [](float value) { return Cell{fmt(value), {}, true}; };

    tableLine({}, columns, {{"Volume"}, {"Volume"}, {"Density"}, {"Mass"}});
    tableLine({}, columns, {{m3}, {"Fraction"}, {QStringLiteral("kg/") + m3}, {"kg"}});
    tableLine("Bulk Water", columns,
              {{fmt(ep.VWT)}, {bulkFraction}, {fmt(ep.DENWT)}, {fmt(ep.MWT)}});
    tableLine("   Water", columns,
              {{fmt(ep.VW[2])}, {fmt(ep.VFW[2])}, input(e.DEN[2]), {fmt(ep.MW[2])}});
    tableLine("   Total Susp. Solids", columns,
              {{solids(ep.VW)}, {solids(ep.VFW)}, {fmt(ep.DENWP)}, {solids(ep.MW)}});
    tableLine("   Organic Matter", columns,
              {{fmt(ep.VW[3])}, {fmt(ep.VFW[3])}, input(e.DEN[3]), {fmt(ep.MW[3])}});
    tableLine("   Mineral Matter ", columns,
              {{fmt(ep.VW[4])}, {fmt(ep.VFW[4])}, input(e.DEN[4]), {fmt(ep.MW[4])}});
    emptyLines(1);
    // An empty line separates the water block from the sediment block.
    tableLine("Bulk Sediment", columns,
              {{fmt(ep.VST)}, {bulkFraction}, {fmt(ep.DENST)}, {fmt(ep.MST)}});
    tableLine("   Water", columns,
              {{fmt(ep.VS[2])}, input(e.VFS[2]), input(e.DEN[2]), {fmt(ep.MS[2])}});
    tableLine("   Total Sedt. Solids", columns,
              {{solids(ep.VS)}, {solids(e.VFS)}, {fmt(ep.DENSP)}, {solids(ep.MS)}});
    tableLine("   Organic Matter", columns,
              {{fmt(ep.VS[3])}, {fmt(e.VFS[3])}, input(e.DEN[3]), {fmt(ep.MS[3])}});
    tableLine("   Mineral Matter", columns,
              {{fmt(ep.VS[4])}, {fmt(e.VFS[4])}, input(e.DEN[4]), {fmt(ep.MS[4])}});
}

void printOrganicCarbonAndLipid() {
    const EnvironmentInputs& e = sim().env;
    // Carbon fractions at 35, the organism caption at 67 and its lipid fraction at 92; the heading
    // line puts its second title at 67 to match.
    constexpr int columns[] = {35, 67, 92};
    underlinedHeading(QStringLiteral("Organic Carbon & Lipid"));
    emptyLines(1);
    textLine({"Mass Fraction of Organic Carbon", ColumnStop{67}, "Organism Lipid Fraction"});
    tableLine("   Suspended Particles", columns,
              {{fmt(e.FOCP), {}, true}, {"   Water Organisms"}, {fmt(e.LW), {}, true}});
    tableLine("   Sediment Solids", columns,
              {{fmt(e.FOCS), {}, true}, {"   Benthic Organisms"}, {fmt(e.LS), {}, true}});
    // This row has only the carbon fraction, with no organism beside it.
    tableLine("   Organic Matter", columns, {{fmt(e.FOCM), {}, true}});
}

void printTransport() {
    const EnvironmentInputs& e = sim().env;
    const EnvironmentParameters& ep = sim().envParm;
    const UnitSymbols& u = prog().units;
    // The diffusion values at 50, the diffusivity also in cm²/s at 67, the transfer rates at 88
    // and 110.
    constexpr int columns[] = {50, 88, 110};
    constexpr int withCentimetres[] = {50, 67, 88, 110};
    const QString m2PerHour = QStringLiteral(" m") + u.Sup2Sign + QStringLiteral("/h");
    underlinedHeading(QStringLiteral("Transport"));
    emptyLines(1);
    // The right-hand columns carry the transfer-rate heading and its unit, with deposition,
    // resuspension and burial listed below them.
    tableLine("Diffusion Path Length in Sediment", columns,
              {{fmt(e.YD), " m", true},
               {"Transfer Rates"},
               {QStringLiteral("g/m") + u.Sup2Sign + QStringLiteral("/day")}});
    tableLine("Molecular Diffusivity of Chemical in Water", withCentimetres,
              {{fmt(e.BW), m2PerHour, true},
               {fmt(ep.BWCM), QStringLiteral(" cm") + u.Sup2Sign + QStringLiteral("/s")},
               {"    Deposition"},
               {fmt(e.GDN), {}, true}});
    tableLine("Effective Diffusivity", columns,
              {{fmt(ep.BEFF), m2PerHour}, {"    Resuspension"}, {fmt(e.GRN), {}, true}});
    tableLine("Sediment-Water Transfer MTC", columns,
              {{fmt(ep.MTC), " m/h"}, {"    Burial"}, {fmt(e.GBN), {}, true}});
}

} // namespace

// Two empty lines separate the properties from the partition coefficients and end the section.
void frmPrint::PrintChem() {
    report::sectionHeading(QStringLiteral("CHEMICAL PROPERTIES"));
    printChemicalProperties();
    emptyLines(2);
    printPartitionCoefficients();
    emptyLines(2);
}

void frmPrint::PrintEnv() {
    report::sectionHeading(QStringLiteral("ENVIRONMENTAL PROPERTIES"));
    printDimensions();
    emptyLines(2);
    printPhaseTable();
    // The organic carbon and transport tables start on a new page after the phase table.
    report::pageBreak();
    emptyLines(1);
    printOrganicCarbonAndLipid();
    emptyLines(2);
    printTransport();
    // Three empty lines before PrintResults, which PrintSim calls next.
    emptyLines(3);
}
