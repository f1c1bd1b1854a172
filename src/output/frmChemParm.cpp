/*
 * Shows the chemical parameters view as a read-only grid with sixteen rows and five columns,
 * filled from the chemical inputs and from the parameters derived from them. The chemical's name
 * is taken from the chemical properties window. Form_Load centres the window, sets the name,
 * builds the grid through LoadGrid1_CP and then gives the grid the window's back colour.
 * LoadGrid1_CP sizes the grid first. Then loadProperties fills rows 0 to 6 and
 * loadPartitionCoefficients fills rows 8 to 15, so row 7 stays blank. OK unloads the window and
 * moves the workflow's focus to the environmental parameters step.
 */
#include "frmChemParm.h"

#include "FormatForDisplay.h"
#include "GridCells.h"
#include "MousePointer.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "ViewControls.h"
#include "Workflow.h"
#include "frmChemProp.h"
#include "frmHelpLarge.h"

namespace {

// Each row lists, in order, the caption, the input value and its unit, then the derived value and
// its unit where there is one. Every unit text begins with a space, which separates it from the
// value in the cell before.
void loadProperties(qb::Grid& grid) {
    const ChemicalInputs& chem = sim().chem;
    const ChemicalParameters& parm = sim().chemParm;
    const UnitSymbols& units = prog().units;
    // The molar mass and the temperatures are plain number texts, not display-formatted.
    writeCells(grid, 0,
               {QStringLiteral("Molar Mass"), qb::floatText(chem.W), QStringLiteral(" g/mol")});
    // The data temperature is shown twice: TC in degrees Celsius from the inputs, and beside it
    // the derived Kelvin value TK.
    writeCells(grid, 1,
               {QStringLiteral("Data Temperature"), qb::floatText(chem.TC),
                QStringLiteral(" ") + units.DegSign + QStringLiteral("C"), qb::floatText(parm.TK),
                QStringLiteral(" K")});
    writeCells(grid, 2,
               {QStringLiteral("Water Solubility"), FormatForDisplay(chem.S),
                QStringLiteral(" g/m ") + units.Sup3Sign, FormatForDisplay(parm.SMOL),
                QStringLiteral(" mol/m") + units.Sup3Sign});
    writeCells(
        grid, 3,
        {QStringLiteral("Vapour Pressure"), FormatForDisplay(chem.P), QStringLiteral(" Pa")});
    writeCells(grid, 4,
               {QStringLiteral("Henry's Law Constant"), FormatForDisplay(parm.H),
                QStringLiteral(" Pa.m ") + units.Sup3Sign + QStringLiteral("/mol")});
    writeCells(grid, 5,
               {QStringLiteral("Degradation Half-life in Sediment"), FormatForDisplay(chem.TSH),
                QStringLiteral(" hours"), FormatForDisplay(parm.TSHD), QStringLiteral(" days")});
    writeCells(grid, 6,
               {QStringLiteral("Degradation Rate Constant in Sediment"), FormatForDisplay(parm.KR),
                QStringLiteral(" /hour"), FormatForDisplay(parm.KRD), QStringLiteral(" /day")});
}

// In these rows the second and third cells hold the dimensionless and the L/kg value, and "-"
// where a coefficient has no value in that form.
void loadPartitionCoefficients(qb::Grid& grid) {
    const ChemicalInputs& chem = sim().chem;
    const ChemicalParameters& parm = sim().chemParm;
    const QString none = QStringLiteral("-");
    writeBoldCell(grid, 8, 0, QStringLiteral("Partition Coefficients:"));
    // The column headings start one cell in, over the value columns. The second heading is padded
    // with spaces so that its text sits at the right of its cell.
    writeCells(grid, 9, {QStringLiteral("Dimensionless"), QStringLiteral("            L/kg")}, 1);
    writeCells(grid, 10, {QStringLiteral("     Log Kow"), FormatForDisplay(chem.LKOW), none});
    writeCells(grid, 11,
               {QStringLiteral("     Octanol-Water, Kow"), FormatForDisplay(parm.KOW), none});
    writeCells(grid, 12, {QStringLiteral("     Air-Water, Kaw"), FormatForDisplay(parm.KAW), none});
    writeCells(grid, 13,
               {QStringLiteral("     Mineral Matter-Water"), FormatForDisplay(parm.KPMD),
                FormatForDisplay(chem.KPM)});
    writeCells(
        grid, 14,
        {QStringLiteral("     Organic Carbon-Water, Koc"), none, FormatForDisplay(parm.KOC)});
    writeCells(grid, 15,
               {QStringLiteral("     Organic Matter-Water"), FormatForDisplay(parm.KOMD),
                FormatForDisplay(parm.KOM)});
}

} // namespace

frmChemParm::frmChemParm()
    : Form(QStringLiteral("frmChemParm"), qb::FormStyle::Dialog, 7410, 5985) {
    qb::makeTitleStrip(Label1);
    makeNameLabel(LblChemName);
    makeViewButton(cmdEP_OK);
    makeViewButton(cmdCP_Help);
    cmdEP_OK.setDefault(true);
    connect(&cmdEP_OK, &qb::CommandButton::Click, this, &frmChemParm::cmdEP_OK_Click);
    connect(&cmdCP_Help, &qb::CommandButton::Click, this, &frmChemParm::cmdCP_Help_Click);
}

void frmChemParm::Form_Load() {
    qb::BusyPointer busy;
    centre();
    // The name is read from the chemical properties window's name box, so this view shows whatever
    // that box holds now.
    LblChemName.setCaption(qb::form<frmChemProp>().cboChemName.Text());
    LoadGrid1_CP();
    Grid1.setBackColor(BackColor());
}

void frmChemParm::LoadGrid1_CP() {
    Grid1.setRows(16);
    Grid1.setCols(5);
    // This is set after setRows, so the height follows all sixteen rows.
    Grid1.setHeight(rowsHeight(Grid1));
    // Columns 0 and 1 are 100 and 30 twips wider than designed, and the grid with them: the
    // installed font runs a few pixels wider than the design font and would cut their
    // longest texts.
    Grid1.setWidth(7030);
    // These widths add up to the 7030 twips set above: 3000 + 1130 + 1000 + 1000 + 900.
    const int widths[] = {3000, 1130, 1000, 1000, 900};
    for (int col = 0; col < 5; ++col) {
        Grid1.setColWidth(col, widths[col]);
    }
    // Only the two value columns are right-aligned; the captions and units keep the default
    // alignment.
    Grid1.setColAlignment(1, qb::alignRightCentre);
    Grid1.setColAlignment(3, qb::alignRightCentre);

    loadProperties(Grid1);
    loadPartitionCoefficients(Grid1);
}

// The window unloads first; only then is focus handed to the workflow's environmental parameters
// button.
void frmChemParm::cmdEP_OK_Click() {
    Unload();
    workflow().moveFocusTo(WorkflowButton::EnvironmentalParameters);
}

// Opens the large help window at the CHEMPARA topic.
void frmChemParm::cmdCP_Help_Click() {
    showHelp<frmHelpLarge>(Label1, QStringLiteral("CHEMPARA"));
}
