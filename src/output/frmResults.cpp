/*
 * Builds and fills a results dialog from the shared simulation state sim() and the unit symbols in
 * prog(). The constructor places two summary grids on the form itself and the other grids, unit
 * frames and option arrays on six tab pages. Form_Load captions the chemical and environment
 * labels and runs each LoadGridN_R in turn. It then selects one option of each pair so that the
 * Click handlers fill the water and sediment columns that depend on the chosen units and
 * percentage. OK unloads the form and moves the workflow's focus to its diagram step.
 */
#include "frmResults.h"

#include "CompartmentRows.h"
#include "FormatForDisplay.h"
#include "GridCells.h"
#include "MousePointer.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "TabOrder.h"
#include "ViewControls.h"
#include "Workflow.h"
#include "frmHelpSmall.h"

namespace {

// The pages exist once the tabs are added, before the controls on them are built.
qb::TabControl& withTabs(qb::TabControl& tabs) {
    // The constructor reaches pages by index, so this order fixes them: 0 water, 1 sediment, 2
    // biota, 3 fugacity, 4 transfer rates, 5 half-time.
    for (const char* caption :
         {"Water", "Sediment", "Biota", "Fugacity", "Transfer Rates", "Half-time"}) {
        tabs.addTab(QString::fromLatin1(caption));
    }
    return tabs;
}

// The two concentrations the computation started from.
void loadInputs(qb::Grid& grid) {
    const ConcentrationInputs& conc = sim().conc;
    const UnitSymbols& units = prog().units;
    grid.setRows(2);
    grid.setCols(3);
    // The three widths sum to the 5150 set as the grid's width: a caption, a right-aligned value
    // and its unit.
    grid.setColWidth(0, 3700);
    grid.setColWidth(1, 950);
    grid.setColWidth(2, 500);
    grid.setHeight(rowsHeight(grid));
    grid.setWidth(5150);
    grid.setColAlignment(1, qb::alignRightCentre);
    writeCells(grid, 0,
               {QStringLiteral("Total Chemical Concentration in Water"),
                FormatForDisplay(conc.CWTOT), QStringLiteral(" g/m") + units.Sup3Sign});
    writeCells(grid, 1,
               {QStringLiteral("Chemical Concentration in Sediment Solids (dry)"),
                FormatForDisplay(conc.CSED),
                QStringLiteral(" ") + units.MicroSign + QStringLiteral("g/g")});
}

// The amount of chemical in the whole system.
void loadSystem(qb::Grid& grid) {
    const Amounts& amounts = sim().amounts;
    grid.setRows(1);
    grid.setCols(7);
    grid.setHeight(rowsHeight(grid) - 10);
    grid.setWidth(5790);
    // Each value column is followed by its unit column, 950 for the figure and 450 for mol, g or
    // %.
    const int widths[] = {1600, 950, 450, 950, 450, 950, 450};
    for (int col = 0; col < 7; ++col) {
        grid.setColWidth(col, widths[col]);
    }
    // Values are right-aligned and units left-aligned, so each figure sits against its unit.
    for (int col : {1, 3, 5}) {
        grid.setColAlignment(col, qb::alignRightCentre);
        grid.setColAlignment(col + 1, qb::alignLeftCentre);
    }
    writeCells(grid, 0,
               {QStringLiteral("Chemical in System"), FormatForDisplay(amounts.NT),
                QStringLiteral("mol"), FormatForDisplay(amounts.NGT), QStringLiteral("g"),
                FormatForDisplay(amounts.PTT), QStringLiteral("%")});
}

} // namespace

// Members are built in declaration order, not in this list's order. SSTab1 is declared before
// every member that uses a page, and m_grid2_0 is the first of those, so the withTabs call has to
// stay on whichever member first reaches a page. Otherwise page(0) would be asked for before any
// tab exists.
frmResults::frmResults()
    : Form(QStringLiteral("frmResults"), qb::FormStyle::Dialog, 9405, 6585),
      m_grid3_0(this, QStringLiteral("Grid3(0)"), 240, 1080),
      m_grid3_1(this, QStringLiteral("Grid3(1)"), 240, 1680),
      m_grid2_0(withTabs(SSTab1).page(0), QStringLiteral("Grid2(0)"), 480, 720),
      m_grid2_1(SSTab1.page(1), QStringLiteral("Grid2(1)"), 480, 720),
      m_fmUnitsCA_0(SSTab1.page(0), QStringLiteral("fmUnitsCA(0)"), {4200, 2760, 1935, 855}),
      m_frame3_0(SSTab1.page(0), QStringLiteral("Frame3(0)"), {6360, 2760, 1935, 855}),
      m_fmUnitsCA_1(SSTab1.page(1), QStringLiteral("fmUnitsCA(1)"), {4200, 2760, 1935, 855}),
      m_frame3_1(SSTab1.page(1), QStringLiteral("Frame3(1)"), {6360, 2760, 2055, 855}),
      Grid4(SSTab1.page(2), QStringLiteral("Grid4"), 1560, 1200),
      Grid1(SSTab1.page(3), QStringLiteral("Grid1"), 1440, 1080),
      Grid5(SSTab1.page(4), QStringLiteral("Grid5"), 600, 600),
      Grid6(SSTab1.page(5), QStringLiteral("Grid6"), 2280, 1320) {
    qb::makeTitleStrip(Label1);
    makeNameLabel(lblChemName);
    makeNameLabel(lblEnvName);
    makeViewButton(cmdEP_OK);
    makeViewButton(cmdR_Help);
    cmdEP_OK.setDefault(true);

    // The superscript three is part of the captions themselves.
    const QString moles = QStringLiteral("mol/m\u00b3 and mol");
    const QString grams = QStringLiteral("g/m\u00b3 and g");
    for (int page = 0; page < 2; ++page) {
        // Each page gets two buttons: index 2*page for moles and 2*page+1 for grams.
        // optUnitConcAmt_Click decodes them the same way, so index 3 is the grams button of the
        // sediment page.
        optUnitConcAmt.add(2 * page, &fmUnitsCA(page), {240, 240, 1455, 255}, moles);
        optUnitConcAmt.add(2 * page + 1, &fmUnitsCA(page), {240, 480, 1335, 255}, grams);
    }
    // The pairing matches the unit options: 0 and 1 belong to the water page, 2 and 3 to the
    // sediment page, and the odd index of each pair means the compartment's own total.
    optPercent.add(0, &Frame3(0), {120, 240, 1695, 255}, QStringLiteral("% of System Total"));
    optPercent.add(1, &Frame3(0), {120, 480, 1695, 255}, QStringLiteral("% of  Water  Total"));
    optPercent.add(2, &Frame3(1), {120, 240, 1695, 255}, QStringLiteral("% of System Total"));
    optPercent.add(3, &Frame3(1), {120, 480, 1815, 255}, QStringLiteral("% of Sediment Total"));
    // The options were made after the buttons; on their pages they come before them.
    qb::setTabOrder({&SSTab1, &cmdEP_OK, &cmdR_Help});

    connect(&cmdEP_OK, &qb::CommandButton::Click, this, &frmResults::cmdEP_OK_Click);
    connect(&cmdR_Help, &qb::CommandButton::Click, this, &frmResults::cmdR_Help_Click);
    connect(&optUnitConcAmt, &qb::OptionArray::Click, this, &frmResults::optUnitConcAmt_Click);
    connect(&optPercent, &qb::OptionArray::Click, this, &frmResults::optPercent_Click);
}

void frmResults::Form_Load() {
    // Kept alive for the whole load, since it goes out of scope only when Form_Load returns.
    qb::BusyPointer busy;
    lblChemName.setCaption(sim().chem.ChemName);
    lblEnvName.setCaption(sim().env.EnvName);
    centre();
    LoadGrid1_R();
    Grid1.setBackColor(BackColor());
    LoadGrid2_R();
    Grid2(0).setBackColor(BackColor());
    Grid2(1).setBackColor(BackColor());
    LoadGrid3_R();
    Grid3(0).setBackColor(BackColor());
    Grid3(1).setBackColor(BackColor());
    LoadGrid4_R();
    Grid4.setBackColor(BackColor());
    LoadGrid5_R();
    Grid5.setBackColor(BackColor());
    LoadGrid6_R();
    Grid6.setBackColor(BackColor());
    // Each selection runs its array's Click, which fills the switchable columns.
    optUnitConcAmt(0).setValue(true);
    optUnitConcAmt(2).setValue(true);
    optPercent(0).setValue(true);
    optPercent(2).setValue(true);
    // Opens on the water page.
    SSTab1.setTab(0);
}

void frmResults::LoadGrid3_R() {
    loadInputs(Grid3(0));
    loadSystem(Grid3(1));
}

void frmResults::LoadGrid4_R() {
    const OrganismRows organisms = organismRows(sim().biota);
    const UnitSymbols& units = prog().units;

    // Row 0 heads the concentrations and rows 1 and 2 hold them. Row 3 stays empty, row 4 heads
    // the factors, and rows 5 and 6 hold them.
    Grid4.setRows(7);
    Grid4.setCols(4);
    Grid4.setHeight(rowsHeight(Grid4));
    Grid4.setWidth(5400);
    Grid4.setColWidth(0, 2700);
    for (int col = 1; col <= 3; ++col) {
        Grid4.setColWidth(col, 900);
        Grid4.setColAlignment(col, qb::alignRightCentre);
    }
    // The factors have no unit and stand between the two concentration columns.
    writeBoldCell(Grid4, 0, 0, QStringLiteral("Biotic Concentrations"));
    writeCell(Grid4, 0, 1, QStringLiteral("mol/m") + units.Sup3Sign);
    writeCell(Grid4, 0, 3, units.MicroSign + QStringLiteral("g/g"));
    writeBoldCell(Grid4, 4, 0, QStringLiteral("Bioconcentration Factor (BCF)"));
    // Each organism's concentrations under the first heading, its factor under the second.
    const struct {
        int row;
        const char* caption;
        const OrganismRow& organism;
    } lines[] = {{1, "     Water Organisms", organisms.water},
                 {2, "     Sediment Organisms", organisms.sediment}};
    for (const auto& line : lines) {
        const QString caption = QString::fromLatin1(line.caption);
        writeCell(Grid4, line.row, 0, caption);
        writeCell(Grid4, line.row, 1, FormatForDisplay(line.organism.concMol));
        writeCell(Grid4, line.row, 3, FormatForDisplay(line.organism.concMicrograms));
        // Four rows down puts the factor under the second heading: water goes from row 1 to 5,
        // sediment from row 2 to 6.
        writeCell(Grid4, line.row + 4, 0, caption);
        writeCell(Grid4, line.row + 4, 2, FormatForDisplay(line.organism.factor));
    }
}

void frmResults::LoadGrid1_R() {
    const Fugacities& f = sim().fugacity;
    const QString pa = QStringLiteral(" Pa");

    // Row 3 stays empty between the fugacities from the computation and the steady-state
    // predictions. The two ratio rows carry no unit, the fugacity rows carry " Pa".
    Grid1.setRows(8);
    Grid1.setCols(2);
    Grid1.setHeight(rowsHeight(Grid1) - 10);
    Grid1.setColWidth(0, 4700);
    Grid1.setColWidth(1, 1250);
    Grid1.setWidth(5945);
    Grid1.setColAlignment(1, qb::alignLeftCentre);
    writeCell(Grid1, 0, 0, QStringLiteral("Water"));
    writeCell(Grid1, 0, 1, FormatForDisplay(f.FW) + pa);
    writeCell(Grid1, 1, 0, QStringLiteral("Sediment"));
    writeCell(Grid1, 1, 1, FormatForDisplay(f.FS) + pa);
    writeCell(Grid1, 2, 0, QStringLiteral("Sediment to Water Ratio"));
    writeCell(Grid1, 2, 1, FormatForDisplay(f.FRAT));
    writeCell(Grid1, 4, 0, QStringLiteral("Prediction of Fugacities at Steady-State"));
    writeCell(Grid1, 4, 1, QString());
    writeCell(Grid1, 5, 0, QStringLiteral("   Sediment to Water Ratio at Steady-State"));
    writeCell(Grid1, 5, 1, FormatForDisplay(f.FRATSS));
    writeCell(Grid1, 6, 0, QStringLiteral("   Water Fugacity (given sediment fugacity as above)"));
    writeCell(Grid1, 6, 1, FormatForDisplay(f.FWSS) + pa);
    writeCell(Grid1, 7, 0, QStringLiteral("   Sediment Fugacity (given water fugacity as above)"));
    writeCell(Grid1, 7, 1, FormatForDisplay(f.FSSS) + pa);
}

void frmResults::cmdEP_OK_Click() {
    // The form is unloaded first, then the workflow moves focus to its diagram step.
    Unload();
    workflow().moveFocusTo(WorkflowButton::Diagram);
}

void frmResults::cmdR_Help_Click() {
    showHelp<frmHelpSmall>(Label1, QStringLiteral("RESULTS"));
}
