/*
 * Writes a simulation as comma-separated text lines in a fixed order: header, chemical properties,
 * environmental properties, results with the compartment, biota and fugacity tables, then transfer
 * rates and half-times. Numbers go through the float text formatter. Text typed by the user or
 * read from a shared database is passed through userCell, which blanks control characters,
 * prefixes formula-like starts with an apostrophe and quotes as needed. The lines are encoded as
 * CP-1252 bytes with a CR LF after each line. A separate check lists the user fields whose text
 * the encoding cannot hold.
 */
#include "SimulationFile.h"

#include "CompartmentRows.h"
#include "Cp1252.h"
#include "NumberText.h"
#include "TransferRows.h"

namespace {

// Every number in the file uses this one formatter, so the file's digits stay consistent across
// sections.
QString n(float value) {
    return qb::floatText(value);
}

// A text value as one cell: quoted only when it would otherwise split the cell or the line.
QString cell(const QString& text) {
    // A comma, quote, CR or LF would break the cell or the line; any one of them makes the whole
    // text quoted.
    static const QString special = QStringLiteral(",\"\r\n");
    for (QChar c : text) {
        if (special.contains(c)) {
            QString doubled = text;
            // Inner quotes are doubled inside the added quotes: a"b becomes "a""b".
            doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            return QLatin1Char('"') + doubled + QLatin1Char('"');
        }
    }
    return text;
}

// Control characters but tab and the line breaks, which quoting keeps, would reach a reader
// raw (an escape starts a terminal sequence); they are written as blanks.
QString withoutControls(QString text) {
    for (QChar& c : text) {
        // Tab, CR and LF are kept since quoting protects them; other control characters become a
        // blank, one for one.
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\r' && c != u'\n') {
            c = u' ';
        }
    }
    return text;
}

// A text the user typed or a shared database holds, as one cell. One that begins like a
// formula gets a leading apostrophe, so that a spreadsheet shows it instead of running it.
QString userCell(const QString& typed) {
    // Tab and CR are among the formula starts because withoutControls keeps them.
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    const QString text = withoutControls(typed);
    // The test runs after the controls are blanked, on the first character that is written; for
    // example =1+2 becomes '=1+2, and a text with a comma is quoted after the apostrophe is added.
    const bool formula = !text.isEmpty() && formulaStart.contains(text.front());
    return cell(formula ? QLatin1Char('\'') + text : text);
}

void addHeader(QStringList& out, const SimulationState& s, const ProgramState& p,
               const qb::DateTimeTexts& saved) {
    out << QStringLiteral("Quellbed Model");
    // The version text is quoted if needed but not checked for formula starts, since it does not
    // come from the user.
    out << cell(p.info.VersionText);
    out << QString();
    out << "Simulation ID:," + userCell(s.identity.SimulationID);
    // The comments line and its blank line appear only when comments exist, so the number of
    // header lines varies.
    if (!s.identity.SimComments.isEmpty()) {
        out << "Addition Description/Comments:," + userCell(s.identity.SimComments);
        out << QString();
    }
    // The date and time are given by the caller as texts, so the file shows them as given.
    out << "Date:," + saved.date + ",Time:," + saved.time;
    out << QString();
    out << "CHEMICAL NAME:," + userCell(s.chem.ChemName);
    out << "ENVIRONMENT NAME:," + userCell(s.env.EnvName);
    out << QString() << QString();
}

void addChemical(QStringList& out, const SimulationState& s, const UnitSymbols& u) {
    const ChemicalInputs& ch = s.chem;
    const ChemicalParameters& cp = s.chemParm;
    out << QStringLiteral("CHEMICAL PROPERTIES,") << QString();
    out << "Molar Mass," + n(ch.W) + ",g/mol";
    out << "Data Temperature," + n(ch.TC) + "," + u.DegSign + "C," + n(cp.TK) + ",K";
    out << "Water Solubility," + n(ch.S) + ",g/m" + u.Sup3Sign + "," + n(cp.SMOL) + ",mol/m" +
               u.Sup3Sign;
    out << "Vapour Pressure," + n(ch.P) + ",Pa";
    out << "Henry's Law Constant," + n(cp.H) + ",Pa.m" + u.Sup3Sign + "/mol";
    out << "Degradation Half-life in Sediment," + n(ch.TSH) + ",h," + n(cp.TSHD) + ",days";
    out << "Degradation Rate Constant in Sediment," + n(cp.KR) + ",/h," + n(cp.KRD) + ", /day";
    out << QString();
    out << QStringLiteral("Partition Coefficients");
    // Column headings for the coefficient rows: dimensionless values first, L/kg second; a dash
    // marks a value that has no figure in that column.
    out << QStringLiteral(",Dimensionless, L/kg");
    out << "   Log Kow," + n(ch.LKOW) + ",-";
    out << "   Octanol-Water (Kow)," + n(cp.KOW) + ",-";
    out << "   Air-Water (Kaw)," + n(cp.KAW) + ",-";
    out << "   Mineral Matter-Water," + n(cp.KPMD) + "," + n(ch.KPM);
    out << "   Organic Carbon-Water (Koc),-," + n(cp.KOC);
    out << "   Organic Matter-Water," + n(cp.KOMD) + "," + n(cp.KOM);
    out << QString() << QString();
}

// Volume, volume fraction, density and mass of one phase.
QString phaseRow(const char* caption, float volume, const QString& fraction, float density,
                 float mass) {
    return caption + n(volume) + "," + fraction + "," + n(density) + "," + n(mass);
}

void addEnvironment(QStringList& out, const SimulationState& s, const UnitSymbols& u) {
    const EnvironmentInputs& e = s.env;
    const EnvironmentParameters& ep = s.envParm;
    out << QStringLiteral("ENVIRONMENTAL PROPERTIES") << QString();
    out << QStringLiteral("Dimensions") << QString();
    out << "Area," + n(e.A) + ",m" + u.Sup2Sign;
    out << "Water Depth," + n(e.YW) + ",m,Volume Fraction of Pore Water in Sedt.," + n(e.VFS[2]);
    out << "Sediment Depth," + n(e.YS) + ",m,Concentration of Susp. Particles in Water," +
               n(e.CSP) + ",g/m" + u.Sup3Sign;
    out << QString();
    out << QStringLiteral(",Volume,Volume,Density,Mass");
    out << ",m" + u.Sup3Sign + ",Fraction,kg/m" + u.Sup3Sign + ",kg";
    // Bulk rows show a volume fraction of 1 in the same number format as the others.
    const QString whole = n(1);
    out << phaseRow("Bulk Water,", ep.VWT, whole, ep.DENWT, ep.MWT);
    // The water compartment's fractions are computed parameters (VFW), while the sediment rows
    // further down show the entered fractions VFS.
    out << phaseRow("   Water,", ep.VW[2], n(ep.VFW[2]), e.DEN[2], ep.MW[2]);
    // The solids row sums the organic and mineral phases of volume, fraction and mass through
    // solidsShare, matching the other outputs' rounding.
    out << "   Total Susp. Solids," + n(solidsShare(ep.VW)) + "," + n(solidsShare(ep.VFW)) + "," +
               n(ep.DENWP) + "," + n(solidsShare(ep.MW));
    out << phaseRow("   Organic Matter,", ep.VW[3], n(ep.VFW[3]), e.DEN[3], ep.MW[3]);
    out << phaseRow("   Mineral Matter,", ep.VW[4], n(ep.VFW[4]), e.DEN[4], ep.MW[4]);
    out << QString();
    out << phaseRow("Bulk Sediment,", ep.VST, whole, ep.DENST, ep.MST);
    out << phaseRow("   Water,", ep.VS[2], n(e.VFS[2]), e.DEN[2], ep.MS[2]);
    out << "   Total Sedt. Solids," + n(solidsShare(ep.VS)) + "," + n(solidsShare(e.VFS)) + "," +
               n(ep.DENSP) + "," + n(solidsShare(ep.MS));
    out << phaseRow("   Organic Matter,", ep.VS[3], n(e.VFS[3]), e.DEN[3], ep.MS[3]);
    out << phaseRow("   Mineral Matter,", ep.VS[4], n(e.VFS[4]), e.DEN[4], ep.MS[4]);
    out << QString() << QString();
    out << QStringLiteral("Organic Carbon & Lipid") << QString();
    out << QStringLiteral("Mass Fraction of Organic Carbon,,Organism Lipid Fraction");
    out << "   Suspended Particles," + n(e.FOCP) + ",   Water Organisms," + n(e.LW);
    out << "   Sediment Solids," + n(e.FOCS) + ",   Benthic Organisms," + n(e.LS);
    out << "   Organic Matter," + n(e.FOCM);
    out << QString() << QString();
    out << QStringLiteral("Transport") << QString();
    // The transport rows place the entered transfer rates in the far columns beside the diffusion
    // values, leaving two empty cells between them.
    out << "Diffusion Path Length in Sediment," + n(e.YD) + ",m,,,Transfer Rates,g/m" + u.Sup2Sign +
               "/day";
    out << "Molecular Diffusivity of Chemical in Water," + n(e.BW) + ",m" + u.Sup2Sign + "/h," +
               n(ep.BWCM) + ",cm" + u.Sup2Sign + "/s,    Deposition," + n(e.GDN);
    out << "Effective Diffusivity," + n(ep.BEFF) + ",m" + u.Sup2Sign + "/h,,,    Resuspension," +
               n(e.GRN);
    out << "Sediment-Water Transfer MTC," + n(ep.MTC) + ",m/h,,,    Burial," + n(e.GBN);
    out << QString() << QString() << QString();
}

// The two header lines of a compartment table; the last caption names the compartment.
void addCompartmentHeading(QStringList& out, const UnitSymbols& u, const char* compartment) {
    out << QStringLiteral(",Z Value,Conc.,Conc.,Conc.,Amount,Amount,Amount,Amount");
    // The unit row matches the nine columns of compartmentLine, ending with the compartment's own
    // share.
    out << ",mol/m" + u.Sup3Sign + ".Pa,mol/m" + u.Sup3Sign + ",g/m" + u.Sup3Sign + "," +
               u.MicroSign + "g/g,mol,g,% in System,% in " + compartment;
}

// Z value, concentrations in mol/m³, g/m³ and µg/g, amounts in mol and g, % of the system and
// % of the compartment.
QString compartmentLine(const CompartmentRow& row) {
    return QString::fromLatin1(row.caption) + "," + n(row.z) + "," + n(row.concMol) + "," +
           n(row.concGrams) + "," + n(row.concMicrograms) + "," + n(row.amountMol) + "," +
           n(row.amountGrams) + "," + n(row.ofSystem) + "," + n(row.ofCompartment);
}

void addCompartment(QStringList& out, const UnitSymbols& u, const char* compartment,
                    const CompartmentTable& rows) {
    // The compartment name stands on its own line above its two heading lines.
    out << QString::fromLatin1(compartment);
    addCompartmentHeading(out, u, compartment);
    for (const CompartmentRow& row : rows) {
        out << compartmentLine(row);
    }
    out << QString() << QString();
}

void addCompartments(QStringList& out, const SimulationState& s, const UnitSymbols& u) {
    addCompartment(out, u, "Water", waterRows(s));
    addCompartment(out, u, "Sediment", sedimentRows(s));
}

void addResults(QStringList& out, const SimulationState& s, const UnitSymbols& u) {
    const Amounts& a = s.amounts;
    out << QStringLiteral("RESULTS") << QString();
    out << "Total Chemical Concentration in Water," + n(s.conc.CWTOT) + ",g/m" + u.Sup3Sign;
    out << "Chemical Concentration in Sediment Solids (dry)," + n(s.conc.CSED) + "," + u.MicroSign +
               "g/g";
    out << QString();
    out << "Chemical in System," + n(a.NT) + ",mol," + n(a.NGT) + ",g," + n(a.PTT) + ",%";
    out << QString() << QString();
    addCompartments(out, s, u);

    const OrganismRows organisms = organismRows(s.biota);
    // The two rows refer into organisms, which stays in scope for both loops below.
    const struct {
        const char* caption;
        const OrganismRow& organism;
    } lines[] = {{"   Water Organisms,", organisms.water},
                 {"   Sediment Organisms,", organisms.sediment}};
    out << QStringLiteral("Biota") << QString();
    out << QStringLiteral("Biotic Concentrations");
    out << ",mol/m" + u.Sup3Sign + "," + u.MicroSign + "g/g";
    for (const auto& line : lines) {
        // Each caption already ends in a comma, so a value follows directly.
        out << line.caption + n(line.organism.concMol) + "," + n(line.organism.concMicrograms);
    }
    out << QString();
    out << QStringLiteral("Bioconcentration Factor (BCF)");
    for (const auto& line : lines) {
        out << line.caption + n(line.organism.factor);
    }
    out << QString() << QString();

    const Fugacities& f = s.fugacity;
    out << QStringLiteral("Fugacity") << QString();
    out << "Water," + n(f.FW) + ",Pa";
    out << "Sediment," + n(f.FS) + ",Pa";
    out << "Sediment to Water Ratio," + n(f.FRAT);
    out << QString();
    out << QStringLiteral("Prediction of Fugacities at Steady-State");
    out << "   Sediment to Water Ratio  at Steady-State," + n(f.FRATSS);
    out << "   Water Fugacity (given sediment fugacity as above)," + n(f.FWSS) + ",Pa";
    out << "   Sediment Fugacity (given water fugacity as above)," + n(f.FSSS) + ",Pa";
    out << QString() << QString();
}

QString transferLine(const TransferRow& row) {
    // A process without a G value shows a dash in that column so the columns stay aligned.
    return QString::fromLatin1(row.caption) + "," + n(row.d) + "," +
           (row.g ? n(*row.g) : QStringLiteral("-")) + "," + n(row.flux) + "," + n(row.fluxKg) +
           "," + n(row.percent);
}

void addTransferAndHalfTimes(QStringList& out, const SimulationState& s, const UnitSymbols& u) {
    out << QStringLiteral("Transfer Rates");
    out << QStringLiteral(",D Value,G Value,Flux,Flux,% of Net");
    out << ",mol/Pa.h,m" + u.Sup3Sign + "/h,mol/h,kg/year,Deposition";
    const TransferTable table = transferRows(s.transfer);
    for (const TransferRow& process : table.processes) {
        out << transferLine(process);
    }
    // The sediment losses row is separated from the processes by a blank line.
    out << QString() << transferLine(table.sedimentLosses);
    out << QString() << QString();

    out << QStringLiteral("Half-time");
    out << QStringLiteral(",hours,years");
    for (const HalfTimeRow& row : halfTimeRows(s.halfTimes)) {
        out << QString::fromLatin1(row.caption) + "," + n(row.hours) + "," + n(row.years);
    }
}

} // namespace

QStringList simulationFileLines(const SimulationState& state, const ProgramState& program,
                                const qb::DateTimeTexts& saved) {
    // The sections are written in a fixed order, since each adds its own trailing blank lines.
    QStringList lines;
    addHeader(lines, state, program, saved);
    addChemical(lines, state, program.units);
    addEnvironment(lines, state, program.units);
    addResults(lines, state, program.units);
    addTransferAndHalfTimes(lines, state, program.units);
    return lines;
}

QByteArray simulationFileBytes(const SimulationState& state, const ProgramState& program,
                               const qb::DateTimeTexts& saved) {
    const QStringList lines = simulationFileLines(state, program, saved);
    QByteArray bytes;
    for (const QString& line : lines) {
        // Each line ends with CR LF, the last one too, so the file ends with a line break.
        bytes += qb::toCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

// Returns the names of the four user fields whose text, with controls blanked as the file writes
// it, CP-1252 cannot hold; an empty list means every field comes through as typed.
QStringList cellsWithReplacedCharacters(const SimulationState& state) {
    const struct {
        const char* name;
        const QString& text;
    } cells[] = {
        {"Simulation ID", state.identity.SimulationID},
        {"Comments", state.identity.SimComments},
        {"Chemical Name", state.chem.ChemName},
        {"Environment Name", state.env.EnvName},
    };
    QStringList replaced;
    for (const auto& c : cells) {
        // The apostrophe and quotes userCell may add are ASCII, which CP-1252 holds, so checking
        // the text without them suffices.
        if (!qb::cp1252Holds(withoutControls(c.text))) {
            replaced.append(QString::fromLatin1(c.name));
        }
    }
    return replaced;
}
