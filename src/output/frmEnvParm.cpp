#include "frmEnvParm.h"

#include "FormatForDisplay.h"
#include "GridCells.h"
#include "MousePointer.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "ViewControls.h"
#include "frmEnvProp.h"
#include "frmHelpSmall.h"
#include "frmMain.h"

namespace {

// The pages exist once the tabs are added, before the grids on them are built.
QWidget* addTabs(qb::TabControl& tabs) {
    tabs.addTab(QStringLiteral("Dimensions"));
    tabs.addTab(QStringLiteral("Organic Carbon && Lipid"));
    tabs.addTab(QStringLiteral("Transport"));
    return tabs.page(0);
}

void setColWidths(qb::Grid& grid, std::initializer_list<int> widths) {
    int col = 0;
    for (int width : widths) {
        grid.setColWidth(col++, width);
    }
}

} // namespace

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
    lblEnvName.setCaption(qb::form<frmEnvProp>().cboEnvName.Text());
    LoadGrid1_EP();
    Grid1.setBackColor(BackColor());
    LoadGrid4_EP();
    Grid4.setBackColor(BackColor());
    LoadGrid3_EP();
    Grid3.setBackColor(BackColor());
    LoadGrid2_EP();
    Grid2.setBackColor(BackColor());
    SSTab1.setTab(0);
}

void frmEnvParm::LoadGrid1_EP() {
    const EnvironmentInputs& env = sim().env;
    const UnitSymbols& units = prog().units;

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
    writeCell(Grid1, 1, 4, FormatForDisplay(env.VFS[2]));
    writeCell(Grid1, 2, 3, QStringLiteral("Concentration of Susp. Particles in Water"));
    writeCell(Grid1, 2, 4, FormatForDisplay(env.CSP));
    writeCell(Grid1, 2, 5, QStringLiteral(" g/m") + units.Sup3Sign);
}

void frmEnvParm::LoadGrid4_EP() {
    const EnvironmentInputs& env = sim().env;
    const EnvironmentParameters& parm = sim().envParm;
    const UnitSymbols& units = prog().units;

    Grid4.setRows(13);
    Grid4.setCols(5);
    setColWidths(Grid4, {1900, 1300, 1300, 1300, 1300});
    Grid4.setWidth(7100);
    Grid4.setHeight(rowsHeight(Grid4) - 10);
    for (int col = 1; col <= 4; ++col) {
        Grid4.setColAlignment(col, qb::alignRightCentre);
    }

    writeCell(Grid4, 0, 1, QStringLiteral("Volume"));
    writeCell(Grid4, 0, 2, QStringLiteral("Volume"));
    writeCell(Grid4, 0, 3, QStringLiteral("Density"));
    writeCell(Grid4, 0, 4, QStringLiteral("Mass"));
    writeCell(Grid4, 1, 1, QStringLiteral("m") + units.Sup3Sign);
    writeCell(Grid4, 1, 2, QStringLiteral("Fraction"));
    writeCell(Grid4, 1, 3, QStringLiteral("kg/m") + units.Sup3Sign);
    writeCell(Grid4, 1, 4, QStringLiteral("kg"));

    // One compartment: its bulk row, the water, the total solids and the two solid phases.
    struct Block {
        int firstRow;
        QString bulk, solids;
        float bulkVolume;
        const PhaseVector &volume, &fraction, &mass;
        float bulkDensity, solidsDensity, bulkMass;
    };
    const Block blocks[] = {
        {2, QStringLiteral("Bulk Water"), QStringLiteral("   Total Susp. Solids"), parm.VWT,
         parm.VW, parm.VFW, parm.MW, parm.DENWT, parm.DENWP, parm.MWT},
        {8, QStringLiteral("Bulk Sediment"), QStringLiteral("   Total Sedt. Solids"), parm.VST,
         parm.VS, env.VFS, parm.MS, parm.DENST, parm.DENSP, parm.MST},
    };
    for (const Block& b : blocks) {
        const auto writeRow = [&](int offset, const QString& caption, const QString& volume,
                                  const QString& fraction, const QString& density,
                                  const QString& mass) {
            const int row = b.firstRow + offset;
            writeCell(Grid4, row, 0, caption);
            writeCell(Grid4, row, 1, volume);
            writeCell(Grid4, row, 2, fraction);
            writeCell(Grid4, row, 3, density);
            writeCell(Grid4, row, 4, mass);
        };
        const auto phaseRow = [&](int offset, const QString& caption, int phase) {
            writeRow(offset, caption, FormatForDisplay(b.volume[phase]),
                     FormatForDisplay(b.fraction[phase]), FormatForDisplay(env.DEN[phase]),
                     FormatForDisplay(b.mass[phase]));
        };
        writeRow(0, b.bulk, FormatForDisplay(b.bulkVolume),
                 shownSum({b.fraction[3], b.fraction[2], b.fraction[4]}),
                 FormatForDisplay(b.bulkDensity), FormatForDisplay(b.bulkMass));
        phaseRow(1, QStringLiteral("   Water"), 2);
        writeRow(2, b.solids, shownSum({b.volume[4], b.volume[3]}),
                 shownSum({b.fraction[4], b.fraction[3]}), FormatForDisplay(b.solidsDensity),
                 shownSum({b.mass[4], b.mass[3]}));
        phaseRow(3, QStringLiteral("   Organic Matter"), 3);
        phaseRow(4, QStringLiteral("   Mineral Matter"), 4);
    }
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
    writeCell(Grid3, 0, 0, heading);
    writeCell(Grid3, 0, 1, heading);
    writeCell(Grid3, 1, 0, QStringLiteral("   Suspended Particles"));
    writeCell(Grid3, 1, 1, FormatForDisplay(env.FOCP));
    writeCell(Grid3, 2, 0, QStringLiteral("   Sediment Solids"));
    writeCell(Grid3, 2, 1, FormatForDisplay(env.FOCS));
    writeCell(Grid3, 3, 0, QStringLiteral("   Organic Matter"));
    writeCell(Grid3, 3, 1, FormatForDisplay(env.FOCM));
    writeCell(Grid3, 0, 3, QStringLiteral("Organism Lipid Fraction"));
    writeCell(Grid3, 1, 3, QStringLiteral("   Water Organisms"));
    writeCell(Grid3, 1, 4, FormatForDisplay(env.LW));
    writeCell(Grid3, 2, 3, QStringLiteral("   Benthic Organisms"));
    writeCell(Grid3, 2, 4, FormatForDisplay(env.LS));
}

void frmEnvParm::LoadGrid2_EP() {
    const EnvironmentInputs& env = sim().env;
    const EnvironmentParameters& parm = sim().envParm;
    const QString sup2 = prog().units.Sup2Sign;

    Grid2.setRows(11);
    Grid2.setCols(6);
    setColWidths(Grid2, {2300, 1100, 900, 400, 1400, 1100});
    Grid2.setHeight(rowsHeight(Grid2) - 10);
    int width = 0;
    for (int col = 0; col <= 5; ++col) {
        width += Grid2.ColWidth(col);
    }
    Grid2.setWidth(static_cast<float>(width));
    Grid2.setColAlignment(1, qb::alignRightCentre);
    Grid2.setColAlignment(4, qb::alignRightCentre);

    // The diffusion block moves down from the current row, skipping its blank rows.
    const auto diffusionRow = [this](const QString& caption, const QString& value,
                                     const QString& unit) {
        const int row = Grid2.Row();
        writeCell(Grid2, row, 0, caption);
        writeCell(Grid2, row, 1, value);
        writeCell(Grid2, row, 2, unit);
    };
    Grid2.setRow(0);
    diffusionRow(QStringLiteral("Diffusion Path Length in Sedt."), FormatForDisplay(env.YD),
                 QStringLiteral(" m"));
    Grid2.setRow(Grid2.Row() + 2);
    diffusionRow(QStringLiteral("Molecular Diffusivity"), FormatForDisplay(env.BW),
                 QStringLiteral(" m") + sup2 + QStringLiteral("/h"));
    Grid2.setRow(Grid2.Row() + 1);
    diffusionRow(QStringLiteral("     of Chemical in Water"), FormatForDisplay(parm.BWCM),
                 QStringLiteral(" cm") + sup2 + QStringLiteral("/s"));
    Grid2.setRow(Grid2.Row() + 2);
    diffusionRow(QStringLiteral("Effective Diffusivity"), FormatForDisplay(parm.BEFF),
                 QStringLiteral(" m") + sup2 + QStringLiteral("/h"));
    Grid2.setRow(Grid2.Row() + 2);
    diffusionRow(QStringLiteral("Sediment-Water Transfer MTC"), FormatForDisplay(parm.MTC),
                 QStringLiteral(" m/h"));

    const auto transferRow = [this](const QString& caption, const QString& value) {
        const int row = Grid2.Row();
        writeCell(Grid2, row, 4, caption);
        writeCell(Grid2, row, 5, value);
    };
    Grid2.setRow(2);
    transferRow(QStringLiteral("Transfer Rates:"),
                QStringLiteral("g/m") + sup2 + QStringLiteral("/day"));
    Grid2.setRow(Grid2.Row() + 1);
    transferRow(QStringLiteral("     Deposition"), FormatForDisplay(env.GDN));
    Grid2.setRow(Grid2.Row() + 1);
    transferRow(QStringLiteral("     Resuspension"), FormatForDisplay(env.GRN));
    Grid2.setRow(Grid2.Row() + 1);
    transferRow(QStringLiteral("     Burial"), FormatForDisplay(env.GBN));
}

void frmEnvParm::cmdEP_OK_Click() {
    Unload();
    qb::form<frmMain>().cmdResults.SetFocus();
}

void frmEnvParm::cmdEP_Help_Click() {
    showViewHelp<frmHelpSmall>(Label1, QStringLiteral("ENVPARA"));
}
