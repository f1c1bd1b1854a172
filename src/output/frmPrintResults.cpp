/*
 * Writes the RESULTS section of the report: the entered water and sediment concentrations and the
 * chemical in the system, tables for the water and sediment compartments and for biota, then on a
 * new page fugacities, transfer rates and half-times. The rows come from builders (waterRows,
 * sedimentRows, organismRows, transferRows, halfTimeRows) applied to sim(); this code only places
 * them at fixed column stops, with unit texts built from prog().units. The only italic cells are
 * the two entered concentrations, at the top and at the position each compartment table is given.
 */
#include "CompartmentRows.h"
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
// Moles, grams and percent side by side, each with its unit joined to the number by two spaces.
constexpr std::array<int, 3> SystemColumns{32, 50, 64};
// Eight stops for the eight value columns; the row caption comes before the first stop.
constexpr std::array<int, 8> CompartmentColumns{29, 41, 53, 65, 77, 89, 101, 118};
constexpr std::array<int, 2> BiotaColumns{35, 50};
constexpr std::array<int, 1> FugacityColumns{40};
constexpr std::array<int, 1> SteadyStateColumns{67};
constexpr std::array<int, 5> TransferColumns{40, 55, 70, 85, 100};
constexpr std::array<int, 2> HalfTimeColumns{45, 65};

QString microPerGram() {
    return prog().units.MicroSign + QStringLiteral("g/g");
}

// Appends the superscript 3 to the given text, so " g/m" yields " g/m³" with its leading space
// kept.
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

// The cell of a compartment table that shows an entered value, in italics.
struct EnteredCell {
    std::size_t row, column;
};

void printCompartmentTable(const QString& heading, const QString& lastColumn,
                           const CompartmentTable& rows, EnteredCell entered) {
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
    // Each row prints eight values in the heading order; only the cell at entered.row and
    // entered.column is italic, and if that row is beyond the table none is.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const CompartmentRow& row = rows[r];
        const std::array<float, 8> values{
            row.z,         row.concMol,     row.concGrams, row.concMicrograms,
            row.amountMol, row.amountGrams, row.ofSystem,  row.ofCompartment};
        std::array<Cell, 8> cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // For the water table {0, 2}: row 0 with i = 2 is italic, every other cell plain.
            cells[i] = {fmt(values[i]), {}, r == entered.row && i == entered.column};
        }
        tableLine(row.caption, CompartmentColumns, cells);
    }
    emptyLines(1);
}

// The water's bulk concentration in g/m³ and the sediment solids' in µg/g are the entered ones.
void printWaterTable() {
    printCompartmentTable(QStringLiteral("Water"), QStringLiteral("% in Water"), waterRows(sim()),
                          {0, 2});
}

void printSedimentTable() {
    // Row 2, column 3: the sediment table's entered concentration in µg/g.
    printCompartmentTable(QStringLiteral("Sediment"), QStringLiteral("% in Sediment"),
                          sedimentRows(sim()), {2, 3});
}

void printBiotaTable() {
    const OrganismRows organisms = organismRows(sim().biota);
    // The references point into organisms, which lives until the function returns; both loops
    // below use these two captions.
    const struct {
        const char* caption;
        const OrganismRow& organism;
    } lines[] = {{"   Water Organisms", organisms.water},
                 {"   Benthic Organisms", organisms.sediment}};
    underlinedHeading(QStringLiteral("Biota"));
    emptyLines(1);
    textLine({"Biotic Concentrations"});
    tableLine({}, BiotaColumns, {{perCubicMetre("mol/m")}, {microPerGram()}});
    // First the concentrations of both organisms, then their bioconcentration factors in a second
    // block.
    for (const auto& line : lines) {
        tableLine(line.caption, BiotaColumns,
                  {{fmt(line.organism.concMol)}, {fmt(line.organism.concMicrograms)}});
    }
    emptyLines(1);
    textLine({"Bioconcentration Factor (BCF)"});
    for (const auto& line : lines) {
        tableLine(line.caption, BiotaColumns, {{fmt(line.organism.factor)}});
    }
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
    // A row without a G value shows "-" in that column.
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
    // The process rows, an empty line, then the sediment-losses row.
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
    // One row per entry halfTimeRows returns, in hours and in years.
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
    // Fugacity, transfer and half-time tables start on a new page after the biota.
    report::pageBreak();
    printFugacityTable();
    emptyLines(2);
    printTransferTable();
    emptyLines(2);
    printHalfTimeTable();
}
