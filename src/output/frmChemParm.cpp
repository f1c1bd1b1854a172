#include "frmChemParm.h"

#include "FormatForDisplay.h"
#include "GridCells.h"
#include "MousePointer.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "ViewControls.h"
#include "frmChemProp.h"
#include "frmHelpLarge.h"
#include "frmMain.h"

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
    LblChemName.setCaption(qb::form<frmChemProp>().cboChemName.Text());
    LoadGrid1_CP();
    Grid1.setBackColor(BackColor());
}

void frmChemParm::LoadGrid1_CP() {
    const ChemicalInputs& chem = sim().chem;
    const ChemicalParameters& parm = sim().chemParm;
    const UnitSymbols& units = prog().units;

    Grid1.setRows(16);
    Grid1.setCols(5);
    Grid1.setHeight(rowsHeight(Grid1));
    // Columns 0 and 1 are 100 and 30 twips wider than designed, and the grid with them: the
    // installed font runs a few pixels wider than the design font and would cut their
    // longest texts.
    Grid1.setWidth(7030);
    const int widths[] = {3000, 1130, 1000, 1000, 900};
    for (int col = 0; col < 5; ++col) {
        Grid1.setColWidth(col, widths[col]);
    }
    Grid1.setColAlignment(1, qb::alignRightCentre);
    Grid1.setColAlignment(3, qb::alignRightCentre);

    // The molar mass and the temperatures are plain number texts, not display-formatted.
    writeCell(Grid1, 0, 0, QStringLiteral("Molar Mass"));
    writeCell(Grid1, 0, 1, qb::floatText(chem.W));
    writeCell(Grid1, 0, 2, QStringLiteral(" g/mol"));
    writeCell(Grid1, 1, 0, QStringLiteral("Data Temperature"));
    writeCell(Grid1, 1, 1, qb::floatText(chem.TC));
    writeCell(Grid1, 1, 2, QStringLiteral(" ") + units.DegSign + QStringLiteral("C"));
    writeCell(Grid1, 1, 3, qb::floatText(parm.TK));
    writeCell(Grid1, 1, 4, QStringLiteral(" K"));
    writeCell(Grid1, 2, 0, QStringLiteral("Water Solubility"));
    writeCell(Grid1, 2, 1, FormatForDisplay(chem.S));
    writeCell(Grid1, 2, 2, QStringLiteral(" g/m ") + units.Sup3Sign);
    writeCell(Grid1, 2, 3, FormatForDisplay(parm.SMOL));
    writeCell(Grid1, 2, 4, QStringLiteral(" mol/m") + units.Sup3Sign);
    writeCell(Grid1, 3, 0, QStringLiteral("Vapour Pressure"));
    writeCell(Grid1, 3, 1, FormatForDisplay(chem.P));
    writeCell(Grid1, 3, 2, QStringLiteral(" Pa"));
    writeCell(Grid1, 4, 0, QStringLiteral("Henry's Law Constant"));
    writeCell(Grid1, 4, 1, FormatForDisplay(parm.H));
    writeCell(Grid1, 4, 2, QStringLiteral(" Pa.m ") + units.Sup3Sign + QStringLiteral("/mol"));
    writeCell(Grid1, 5, 0, QStringLiteral("Degradation Half-life in Sediment"));
    writeCell(Grid1, 5, 1, FormatForDisplay(chem.TSH));
    writeCell(Grid1, 5, 2, QStringLiteral(" hours"));
    writeCell(Grid1, 5, 3, FormatForDisplay(parm.TSHD));
    writeCell(Grid1, 5, 4, QStringLiteral(" days"));
    writeCell(Grid1, 6, 0, QStringLiteral("Degradation Rate Constant in Sediment"));
    writeCell(Grid1, 6, 1, FormatForDisplay(parm.KR));
    writeCell(Grid1, 6, 2, QStringLiteral(" /hour"));
    writeCell(Grid1, 6, 3, FormatForDisplay(parm.KRD));
    writeCell(Grid1, 6, 4, QStringLiteral(" /day"));

    writeBoldCell(Grid1, 8, 0, QStringLiteral("Partition Coefficients:"));
    writeCell(Grid1, 9, 1, QStringLiteral("Dimensionless"));
    writeCell(Grid1, 9, 2, QStringLiteral("            L/kg"));
    writeCell(Grid1, 10, 0, QStringLiteral("     Log Kow"));
    writeCell(Grid1, 10, 1, FormatForDisplay(chem.LKOW));
    writeCell(Grid1, 10, 2, QStringLiteral("-"));
    writeCell(Grid1, 11, 0, QStringLiteral("     Octanol-Water, Kow"));
    writeCell(Grid1, 11, 1, FormatForDisplay(parm.KOW));
    writeCell(Grid1, 11, 2, QStringLiteral("-"));
    writeCell(Grid1, 12, 0, QStringLiteral("     Air-Water, Kaw"));
    writeCell(Grid1, 12, 1, FormatForDisplay(parm.KAW));
    writeCell(Grid1, 12, 2, QStringLiteral("-"));
    writeCell(Grid1, 13, 0, QStringLiteral("     Mineral Matter-Water"));
    writeCell(Grid1, 13, 1, FormatForDisplay(parm.KPMD));
    writeCell(Grid1, 13, 2, FormatForDisplay(chem.KPM));
    writeCell(Grid1, 14, 0, QStringLiteral("     Organic Carbon-Water, Koc"));
    writeCell(Grid1, 14, 1, QStringLiteral("-"));
    writeCell(Grid1, 14, 2, FormatForDisplay(parm.KOC));
    writeCell(Grid1, 15, 0, QStringLiteral("     Organic Matter-Water"));
    writeCell(Grid1, 15, 1, FormatForDisplay(parm.KOMD));
    writeCell(Grid1, 15, 2, FormatForDisplay(parm.KOM));
}

void frmChemParm::cmdEP_OK_Click() {
    Unload();
    qb::form<frmMain>().cmdEnvParm.SetFocus();
}

void frmChemParm::cmdCP_Help_Click() {
    showViewHelp<frmHelpLarge>(Label1, QStringLiteral("CHEMPARA"));
}
