/*
 * Shows the environmental parameters view: a three-row summary grid above a tab control with three
 * pages. The pages hold the compartment table, the organic carbon and lipid fractions, and the
 * diffusion and transfer rates. Every grid is given a tab page as its parent, so the tabs must be
 * added before any grid is built. Form_Load sets the environment name from the environmental
 * properties window. It then fills each grid in turn, gives each one the window's back colour, and
 * finally selects the first tab. OK unloads the window and hands focus to the workflow's results
 * step.
 */
#include "frmEnvParm.h"

#include "FormatForDisplay.h"
#include "GridCells.h"
#include "MousePointer.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "ViewControls.h"
#include "Workflow.h"
#include "frmEnvProp.h"
#include "frmHelpSmall.h"

namespace {

// The pages exist once the tabs are added, before the grids on them are built.
QWidget* addTabs(qb::TabControl& tabs) {
    tabs.addTab(QStringLiteral("Dimensions"));
    tabs.addTab(QStringLiteral("Organic Carbon && Lipid"));
    tabs.addTab(QStringLiteral("Transport"));
    return tabs.page(0);
}

// Sets the widths from column 0 onward, one for each listed value; any column past the end of the
// list keeps its width.
void setColWidths(qb::Grid& grid, std::initializer_list<int> widths) {
    int col = 0;
    for (int width : widths) {
        grid.setColWidth(col++, width);
    }
}

// Two heading rows start at column 1, which leaves column 0 free for the captions. The quantity
// names sit in the first row and their units in the second.
void loadPhaseHeadings(qb::Grid& grid) {
    const QString sup3 = prog().units.Sup3Sign;
    writeCells(grid, 0,
               {QStringLiteral("Volume"), QStringLiteral("Volume"), QStringLiteral("Density"),
                QStringLiteral("Mass")},
               1);
    writeCells(grid, 1,
               {QStringLiteral("m") + sup3, QStringLiteral("Fraction"),
                QStringLiteral("kg/m") + sup3, QStringLiteral("kg")},
               1);
}

// One compartment: its bulk row, the water, the total solids and the two solid phases.
struct Compartment {
    // This is the bulk row; the water, total solids and two solid-phase rows follow directly below
    // it.
    int firstRow;
    QString bulk, solids;
    float bulkVolume;
    // These are references into the environment parameters or inputs. A Compartment must not
    // outlive them, and the temporaries built in LoadGrid4_EP do not.
    const PhaseVector &volume, &fraction, &mass;
    float bulkDensity, solidsDensity, bulkMass;
};

// Writes five rows from firstRow: bulk, water (phase 2), total solids, organic matter (phase 3)
// and mineral matter (phase 4). Each row lists the caption, volume, fraction, density and mass.
// The single-phase densities come from the environment inputs, and both compartments share them.
void loadCompartment(qb::Grid& grid, const Compartment& c) {
    const PhaseVector& density = sim().env.DEN;
    const auto phaseRow = [&](int offset, const QString& caption, int phase) {
        writeCells(grid, c.firstRow + offset,
                   {caption, FormatForDisplay(c.volume[phase]), FormatForDisplay(c.fraction[phase]),
                    FormatForDisplay(density[phase]), FormatForDisplay(c.mass[phase])});
    };
    // The bulk fraction is not a stored field. It is shown through shownSum over the organic,
    // water and mineral fractions.
    writeCells(grid, c.firstRow,
               {c.bulk, FormatForDisplay(c.bulkVolume),
                shownSum({c.fraction[3], c.fraction[2], c.fraction[4]}),
                FormatForDisplay(c.bulkDensity), FormatForDisplay(c.bulkMass)});
    phaseRow(1, QStringLiteral("   Water"), 2);
    // For the total solids, the volume, fraction and mass come from shownSum over the mineral and
    // organic phases. Only the density has a field of its own.
    writeCells(grid, c.firstRow + 2,
               {c.solids, shownSum({c.volume[4], c.volume[3]}),
                shownSum({c.fraction[4], c.fraction[3]}), FormatForDisplay(c.solidsDensity),
                shownSum({c.mass[4], c.mass[3]})});
    phaseRow(3, QStringLiteral("   Organic Matter"), 3);
    phaseRow(4, QStringLiteral("   Mineral Matter"), 4);
}

// The diffusion block moves down from the current row, skipping its blank rows.
void loadDiffusion(qb::Grid& grid) {
    const EnvironmentInputs& env = sim().env;
    const EnvironmentParameters& parm = sim().envParm;
    const QString sup2 = prog().units.Sup2Sign;
    const auto diffusionRow = [&grid](const QString& caption, const QString& value,
                                      const QString& unit) {
        // Each line is written at the grid's current row, so it depends on the setRow call just
        // before it.
        writeCells(grid, grid.Row(), {caption, value, unit});
    };
    // The block starts at row 0. Steps of 2, 1, 2 and 2 put the five lines at rows 0, 2, 3, 5 and
    // 7, so rows 1, 4 and 6 stay blank.
    grid.setRow(0);
    diffusionRow(QStringLiteral("Diffusion Path Length in Sedt."), FormatForDisplay(env.YD),
                 QStringLiteral(" m"));
    grid.setRow(grid.Row() + 2);
    diffusionRow(QStringLiteral("Molecular Diffusivity"), FormatForDisplay(env.BW),
                 QStringLiteral(" m") + sup2 + QStringLiteral("/h"));
    grid.setRow(grid.Row() + 1);
    // This line gives the same diffusivity in cm²/s, taken from the derived parameters. Its
    // caption continues the caption of the line above.
    diffusionRow(QStringLiteral("     of Chemical in Water"), FormatForDisplay(parm.BWCM),
                 QStringLiteral(" cm") + sup2 + QStringLiteral("/s"));
    grid.setRow(grid.Row() + 2);
    diffusionRow(QStringLiteral("Effective Diffusivity"), FormatForDisplay(parm.BEFF),
                 QStringLiteral(" m") + sup2 + QStringLiteral("/h"));
    grid.setRow(grid.Row() + 2);
    diffusionRow(QStringLiteral("Sediment-Water Transfer MTC"), FormatForDisplay(parm.MTC),
                 QStringLiteral(" m/h"));
}

// This block runs in columns 4 and 5 at rows 2 to 5, beside the diffusion block, with the narrow
// column 3 between them. Its heading row holds the unit in place of a value.
void loadTransferRates(qb::Grid& grid) {
    const EnvironmentInputs& env = sim().env;
    const auto transferRow = [&grid](const QString& caption, const QString& value) {
        writeCells(grid, grid.Row(), {caption, value}, 4);
    };
    grid.setRow(2);
    transferRow(QStringLiteral("Transfer Rates:"),
                QStringLiteral("g/m") + prog().units.Sup2Sign + QStringLiteral("/day"));
    grid.setRow(grid.Row() + 1);
    transferRow(QStringLiteral("     Deposition"), FormatForDisplay(env.GDN));
    grid.setRow(grid.Row() + 1);
    transferRow(QStringLiteral("     Resuspension"), FormatForDisplay(env.GRN));
    grid.setRow(grid.Row() + 1);
    transferRow(QStringLiteral("     Burial"), FormatForDisplay(env.GBN));
}

} // namespace

// The tabs are added inside Grid1's initializer. The page grids then ask SSTab1 for pages that
// must already exist by that point.
frmEnvParm::frmEnvParm()
    : Form(QStringLiteral("frmEnvParm"), qb::FormStyle::Dialog, 9000, 6585),
      Grid1(addTabs(SSTab1), QStringLiteral("Grid1"), 600, 480),
      Grid4(SSTab1.page(0), QStringLiteral("Grid4"), 480, 1440),
      Grid3(SSTab1.page(1), QStringLiteral("Grid3"), 720, 1560),
      Grid2(SSTab1.page(2), QStringLiteral("Grid2"), 840, 1200) {
    qb::makeTitleStrip(Label1);
    makeNameLabel(lblEnvName);
    makeViewButton(cmdEP_OK);
    makeViewButton(cmdEP_Help);
    cmdEP_OK.setDefault(true);
    connect(&cmdEP_OK, &qb::CommandButton::Click, this, &frmEnvParm::cmdEP_OK_Click);
    connect(&cmdEP_Help, &qb::CommandButton::Click, this, &frmEnvParm::cmdEP_Help_Click);
}

void frmEnvParm::Form_Load() {
    qb::BusyPointer busy;
    centre();
    // The name is read from the environmental properties window's name box as it stands now.
    lblEnvName.setCaption(qb::form<frmEnvProp>().cboEnvName.Text());
    LoadGrid1_EP();
    Grid1.setBackColor(BackColor());
    LoadGrid4_EP();
    Grid4.setBackColor(BackColor());
    LoadGrid3_EP();
    Grid3.setBackColor(BackColor());
    LoadGrid2_EP();
    Grid2.setBackColor(BackColor());
    // The first page is selected only after all the pages have been filled.
    SSTab1.setTab(0);
}

void frmEnvParm::LoadGrid1_EP() {
    const EnvironmentInputs& env = sim().env;
    const UnitSymbols& units = prog().units;

    // Three rows in all. The left block uses rows 0 to 2, while the right block uses only rows 1
    // and 2, so the top of the right block stays empty.
    Grid1.setRows(3);
    Grid1.setCols(6);
    // Column 3 is 90 twips wider than designed, and the grid with it: the installed font
    // runs a few pixels wider than the design font and would cut its longest caption.
    setColWidths(Grid1, {1300, 1000, 500, 3090, 1000, 500});
    Grid1.setWidth(7380);
    Grid1.setHeight(rowsHeight(Grid1) - 10);
    Grid1.setColAlignment(1, qb::alignRightCentre);
    Grid1.setColAlignment(2, qb::alignLeftCentre);
    Grid1.setColAlignment(4, qb::alignRightCentre);
    Grid1.setColAlignment(5, qb::alignLeftCentre);

    writeCell(Grid1, 0, 0, QStringLiteral("Area"));
    writeCell(Grid1, 0, 1, FormatForDisplay(env.A));
    writeCell(Grid1, 0, 2, QStringLiteral(" m") + units.Sup2Sign);
    writeCell(Grid1, 1, 0, QStringLiteral("Water Depth"));
    writeCell(Grid1, 1, 1, FormatForDisplay(env.YW));
    writeCell(Grid1, 1, 2, QStringLiteral(" m"));
    writeCell(Grid1, 2, 0, QStringLiteral("Sediment Depth"));
    writeCell(Grid1, 2, 1, FormatForDisplay(env.YS));
    writeCell(Grid1, 2, 2, QStringLiteral(" m"));
    writeCell(Grid1, 1, 3, QStringLiteral("Volume Fraction of Pore Water in Sedt."));
    // VFS[2] is the sediment's volume fraction for phase 2, the same index the compartment table
    // uses for water.
    writeCell(Grid1, 1, 4, FormatForDisplay(env.VFS[2]));
    writeCell(Grid1, 2, 3, QStringLiteral("Concentration of Susp. Particles in Water"));
    writeCell(Grid1, 2, 4, FormatForDisplay(env.CSP));
    writeCell(Grid1, 2, 5, QStringLiteral(" g/m") + units.Sup3Sign);
}

void frmEnvParm::LoadGrid4_EP() {
    const EnvironmentInputs& env = sim().env;
    const EnvironmentParameters& parm = sim().envParm;

    // Thirteen rows in all: two heading rows, the water compartment at rows 2 to 6, a blank row 7,
    // and the sediment compartment at rows 8 to 12.
    Grid4.setRows(13);
    Grid4.setCols(5);
    setColWidths(Grid4, {1900, 1300, 1300, 1300, 1300});
    // The grid's width equals the sum of its column widths: 1900 + 4 × 1300 = 7100.
    Grid4.setWidth(7100);
    Grid4.setHeight(rowsHeight(Grid4) - 10);
    for (int col = 1; col <= 4; ++col) {
        Grid4.setColAlignment(col, qb::alignRightCentre);
    }

    loadPhaseHeadings(Grid4);
    // The water compartment takes its volume fractions from the derived VFW, while the sediment
    // compartment uses the input VFS directly.
    loadCompartment(Grid4,
                    {2, QStringLiteral("Bulk Water"), QStringLiteral("   Total Susp. Solids"),
                     parm.VWT, parm.VW, parm.VFW, parm.MW, parm.DENWT, parm.DENWP, parm.MWT});
    loadCompartment(Grid4,
                    {8, QStringLiteral("Bulk Sediment"), QStringLiteral("   Total Sedt. Solids"),
                     parm.VST, parm.VS, env.VFS, parm.MS, parm.DENST, parm.DENSP, parm.MST});
}

void frmEnvParm::LoadGrid3_EP() {
    const EnvironmentInputs& env = sim().env;

    Grid3.setMergeCells(qb::mergeRestrictAll);
    Grid3.setRows(8);
    Grid3.setCols(5);
    setColWidths(Grid3, {1850, 1100, 1100, 1850, 1100});
    Grid3.setWidth(6980);
    Grid3.setHeight(rowsHeight(Grid3) - 10);
    Grid3.setColAlignment(1, qb::alignRightCentre);
    Grid3.setColAlignment(4, qb::alignRightCentre);
    Grid3.setRow(0);
    Grid3.setMergeRow(0, true);

    // Equal texts in the merging row show once, across both columns.
    const QString heading = QStringLiteral("Mass Fraction of Organic Carbon");
    // The heading is written into both columns 0 and 1 so that the merging row can join them into
    // one cell.
    writeCell(Grid3, 0, 0, heading);
    writeCell(Grid3, 0, 1, heading);
    writeCell(Grid3, 1, 0, QStringLiteral("   Suspended Particles"));
    writeCell(Grid3, 1, 1, FormatForDisplay(env.FOCP));
    writeCell(Grid3, 2, 0, QStringLiteral("   Sediment Solids"));
    writeCell(Grid3, 2, 1, FormatForDisplay(env.FOCS));
    writeCell(Grid3, 3, 0, QStringLiteral("   Organic Matter"));
    writeCell(Grid3, 3, 1, FormatForDisplay(env.FOCM));
    // The lipid block sits in columns 3 and 4 at rows 0 to 2, beside the carbon block. Row 3 of
    // those columns stays empty.
    writeCell(Grid3, 0, 3, QStringLiteral("Organism Lipid Fraction"));
    writeCell(Grid3, 1, 3, QStringLiteral("   Water Organisms"));
    writeCell(Grid3, 1, 4, FormatForDisplay(env.LW));
    writeCell(Grid3, 2, 3, QStringLiteral("   Benthic Organisms"));
    writeCell(Grid3, 2, 4, FormatForDisplay(env.LS));
}

void frmEnvParm::LoadGrid2_EP() {
    Grid2.setRows(11);
    Grid2.setCols(6);
    setColWidths(Grid2, {2300, 1100, 900, 400, 1400, 1100});
    Grid2.setHeight(rowsHeight(Grid2) - 10);
    // The width is summed from the column widths just set: 2300 + 1100 + 900 + 400 + 1400 + 1100 =
    // 7200.
    int width = 0;
    for (int col = 0; col <= 5; ++col) {
        width += Grid2.ColWidth(col);
    }
    Grid2.setWidth(static_cast<float>(width));
    Grid2.setColAlignment(1, qb::alignRightCentre);
    Grid2.setColAlignment(4, qb::alignRightCentre);

    // Each block sets its own starting row, so the transfer rates land at rows 2 to 5 whatever row
    // the diffusion block ends on.
    loadDiffusion(Grid2);
    loadTransferRates(Grid2);
}

void frmEnvParm::cmdEP_OK_Click() {
    Unload();
    // Unloads the window, then moves the workflow's focus to the results step.
    workflow().moveFocusTo(WorkflowButton::Results);
}

void frmEnvParm::cmdEP_Help_Click() {
    // Opens the small help window at the ENVPARA topic.
    showHelp<frmHelpSmall>(Label1, QStringLiteral("ENVPARA"));
}
