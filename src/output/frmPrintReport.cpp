#include "DateTimeText.h"
#include "ProgramState.h"
#include "ReportLine.h"
#include "SimulationState.h"
#include "frmPrint.h"

using qb::ColumnStop;
using report::emptyLines;
using report::fmt;
using report::italic;
using report::italicLine;
using report::printer;
using report::startLine;
using report::textLine;
using report::underlinedHeading;

void frmPrint::PrintSim() {
    const SimulationIdentity& identity = sim().identity;
    qb::Printer& p = printer();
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
    if (!identity.SimComments.isEmpty()) {
        startLine({"Addition Description/Comments:  "});
        italicLine({identity.SimComments});
    }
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

void frmPrint::PrintChem() {
    const ChemicalInputs& c = sim().chem;
    const ChemicalParameters& cp = sim().chemParm;
    const UnitSymbols& u = prog().units;
    const ColumnStop col50{50};
    const ColumnStop col75{75};

    report::sectionHeading(QStringLiteral("CHEMICAL PROPERTIES"));
    startLine({"Molar Mass  ", col50});
    italicLine({c.W, " g/mol"});
    startLine({"Data Temperature     ", col50});
    italic({c.TC, QStringLiteral(" ") + u.DegSign + QStringLiteral("C")});
    printer().printLine({col75, cp.TK, " K"});
    startLine({"Water Solubility      ", col50});
    italic({fmt(c.S), QStringLiteral(" g/m") + u.Sup3Sign});
    printer().printLine({col75, fmt(cp.SMOL), QStringLiteral(" mol/m") + u.Sup3Sign});
    startLine({"Vapour Pressure     ", col50});
    italicLine({fmt(c.P), " Pa"});
    textLine({"Henry's Law Constant", col50, fmt(cp.H),
              QStringLiteral(" Pa.m") + u.Sup3Sign + QStringLiteral("/mol")});
    startLine({"Degradation Half-life in Sediment", col50});
    italic({fmt(c.TSH), " h"});
    printer().printLine({col75, fmt(cp.TSHD), " days"});
    textLine({"Degradation Rate Constant in Sediment", col50, fmt(cp.KR), " /h", col75, fmt(cp.KRD),
              " /day"});
    emptyLines(2);

    textLine({"Partition Coefficients:", col50, "Dimensionless", col75, "L/kg"});
    startLine({"   Log Kow", col50});
    italic({fmt(c.LKOW)});
    printer().printLine({col75, "-"});
    textLine({"   Octanol-Water, Kow", col50, fmt(cp.KOW), col75, "-"});
    textLine({"   Air-Water, Kaw", col50, fmt(cp.KAW), col75, "-"});
    startLine({"   Mineral Matter-Water", col50, fmt(cp.KPMD), col75});
    italicLine({fmt(c.KPM)});
    textLine({"   Organic Carbon-Water, Koc", col50, "-", col75, fmt(cp.KOC)});
    textLine({"   Organic Matter-Water", col50, fmt(cp.KOMD), col75, fmt(cp.KOM)});
    emptyLines(2);
}

void frmPrint::PrintEnv() {
    const EnvironmentInputs& e = sim().env;
    const EnvironmentParameters& ep = sim().envParm;
    const UnitSymbols& u = prog().units;
    const QString m3 = QStringLiteral("m") + u.Sup3Sign;
    const ColumnStop col35{35}, col48{48}, col60{60}, col72{72};
    // The solids of a compartment: mineral matter plus organic matter, as a 4-byte float.
    const auto solids = [](const PhaseVector& v) { return fmt(v[4] + v[3]); };
    const QString bulkFraction = fmt(1.0f);

    report::sectionHeading(QStringLiteral("ENVIRONMENTAL PROPERTIES"));
    underlinedHeading(QStringLiteral("Dimensions"));
    emptyLines(1);
    startLine({"Area ", col35});
    italicLine({fmt(e.A), QStringLiteral(" m") + u.Sup2Sign});
    startLine({"Water Depth", col35});
    italic({fmt(e.YW), " m"});
    printer().print({ColumnStop{55}, "Volume Fraction of Pore Water in Sedt.", ColumnStop{100}});
    italicLine({fmt(e.VFS[2])});
    startLine({"Sediment Depth ", col35});
    italic({fmt(e.YS), " m"});
    printer().print({ColumnStop{55}, "Concentration of Susp. Particles in Water", ColumnStop{100}});
    italicLine({fmt(e.CSP), QStringLiteral(" g/m") + u.Sup3Sign});
    emptyLines(2);

    textLine({col35, "Volume", col48, "Volume", col60, "Density", col72, "Mass"});
    textLine({col35, m3, col48, "Fraction", col60, QStringLiteral("kg/") + m3, col72, "kg"});
    textLine({"Bulk Water", col35, fmt(ep.VWT), col48, bulkFraction, col60, fmt(ep.DENWT), col72,
              fmt(ep.MWT)});
    startLine({"   Water", col35, fmt(ep.VW[2]), col48, fmt(ep.VFW[2]), col60});
    italic({fmt(e.DEN[2])});
    printer().printLine({col72, fmt(ep.MW[2])});
    textLine({"   Total Susp. Solids", col35, solids(ep.VW), col48, solids(ep.VFW), col60,
              fmt(ep.DENWP), col72, solids(ep.MW)});
    startLine({"   Organic Matter", col35, fmt(ep.VW[3]), col48, fmt(ep.VFW[3]), col60});
    italic({fmt(e.DEN[3])});
    printer().printLine({col72, fmt(ep.MW[3])});
    startLine({"   Mineral Matter ", col35, fmt(ep.VW[4]), col48, fmt(ep.VFW[4]), col60});
    italic({fmt(e.DEN[4])});
    printer().printLine({col72, fmt(ep.MW[4])});
    emptyLines(1);
    textLine({"Bulk Sediment", col35, fmt(ep.VST), col48, bulkFraction, col60, fmt(ep.DENST), col72,
              fmt(ep.MST)});
    startLine({"   Water", col35, fmt(ep.VS[2]), col48});
    italic({fmt(e.VFS[2]), col60, fmt(e.DEN[2])});
    printer().printLine({col72, fmt(ep.MS[2])});
    textLine({"   Total Sedt. Solids", col35, solids(ep.VS), col48, solids(e.VFS), col60,
              fmt(ep.DENSP), col72, solids(ep.MS)});
    startLine({"   Organic Matter", col35, fmt(ep.VS[3]), col48, fmt(e.VFS[3]), col60});
    italic({fmt(e.DEN[3])});
    printer().printLine({col72, fmt(ep.MS[3])});
    startLine({"   Mineral Matter", col35, fmt(ep.VS[4]), col48, fmt(e.VFS[4]), col60});
    italic({fmt(e.DEN[4])});
    printer().printLine({col72, fmt(ep.MS[4])});

    report::pageBreak();
    emptyLines(1);
    underlinedHeading(QStringLiteral("Organic Carbon & Lipid"));
    emptyLines(1);
    textLine({"Mass Fraction of Organic Carbon", ColumnStop{67}, "Organism Lipid Fraction"});
    startLine({"   Suspended Particles", col35});
    italic({fmt(e.FOCP)});
    printer().print({ColumnStop{67}, "   Water Organisms", ColumnStop{92}});
    italicLine({fmt(e.LW)});
    startLine({"   Sediment Solids", col35});
    italic({fmt(e.FOCS)});
    printer().print({ColumnStop{67}, "   Benthic Organisms", ColumnStop{92}});
    italicLine({fmt(e.LS)});
    startLine({"   Organic Matter", col35});
    italicLine({fmt(e.FOCM)});
    emptyLines(2);

    const ColumnStop col50{50}, col88{88}, col110{110};
    const QString m2PerHour = QStringLiteral(" m") + u.Sup2Sign + QStringLiteral("/h");
    underlinedHeading(QStringLiteral("Transport"));
    emptyLines(1);
    startLine({"Diffusion Path Length in Sediment", col50});
    italic({fmt(e.YD), " m"});
    printer().printLine({col88, "Transfer Rates", col110,
                         QStringLiteral("g/m") + u.Sup2Sign + QStringLiteral("/day")});
    startLine({"Molecular Diffusivity of Chemical in Water", col50});
    italic({fmt(e.BW), m2PerHour});
    printer().print({ColumnStop{67}, fmt(ep.BWCM),
                     QStringLiteral(" cm") + u.Sup2Sign + QStringLiteral("/s"), col88,
                     "    Deposition", col110});
    italicLine({fmt(e.GDN)});
    startLine({"Effective Diffusivity", col50, fmt(ep.BEFF), m2PerHour, col88, "    Resuspension",
               col110});
    italicLine({fmt(e.GRN)});
    startLine(
        {"Sediment-Water Transfer MTC", col50, fmt(ep.MTC), " m/h", col88, "    Burial", col110});
    italicLine({fmt(e.GBN)});
    emptyLines(3);
}
