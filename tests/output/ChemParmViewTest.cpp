/*
 * Checks the chemical parameters view against the simulation's chemical inputs and derived
 * parameters. It covers the rows, size and alignments of Grid1, the name label copied from the
 * chemical dialog's name box, and the rule that each new form reads the state at the moment it is
 * built. ViewTest supplies the simulation. shown() gives the display format, while qb::floatText
 * gives the plain number text.
 */
#include "NumberText.h"
#include "SimulationState.h"
#include "ViewFixture.h"
#include "WindowRegistry.h"
#include "frmChemParm.h"
#include "frmChemProp.h"

namespace {

using ChemParmView = ViewTest;

TEST_F(ChemParmView, TableShowsEveryParameterWithItsUnit) {
    const ChemicalInputs& c = sim().chem;
    const ChemicalParameters& p = sim().chemParm;
    frmChemParm& view = qb::form<frmChemParm>();
    const QString none;
    const QString dash = QStringLiteral("-");
    // Columns 3 and 4 hold a second value and unit only where the parameter has one. Row 7 is
    // blank, and rows 8 and 9 are headings for the partition coefficients.
    const GridTable table = {
        {"Molar Mass", qb::floatText(c.W), " g/mol", none, none},
        {"Data Temperature", qb::floatText(c.TC), " " + deg() + "C", qb::floatText(p.TK), " K"},
        {"Water Solubility", shown(c.S), " g/m " + sup3(), shown(p.SMOL), " mol/m" + sup3()},
        {"Vapour Pressure", shown(c.P), " Pa", none, none},
        {"Henry's Law Constant", shown(p.H), " Pa.m " + sup3() + "/mol", none, none},
        {"Degradation Half-life in Sediment", shown(c.TSH), " hours", shown(p.TSHD), " days"},
        {"Degradation Rate Constant in Sediment", shown(p.KR), " /hour", shown(p.KRD), " /day"},
        {none, none, none, none, none},
        {"Partition Coefficients:", none, none, none, none},
        {none, "Dimensionless", "            L/kg", none, none},
        {"     Log Kow", shown(c.LKOW), dash, none, none},
        {"     Octanol-Water, Kow", shown(p.KOW), dash, none, none},
        {"     Air-Water, Kaw", shown(p.KAW), dash, none, none},
        {"     Mineral Matter-Water", shown(p.KPMD), shown(c.KPM), none, none},
        {"     Organic Carbon-Water, Koc", dash, shown(p.KOC), none, none},
        {"     Organic Matter-Water", shown(p.KOMD), shown(p.KOM), none, none},
    };
    expectGrid(view.Grid1, table, {{8, 0}});
    // The expected height is sixteen times the first row's height, one for each row of the table.
    expectSizeAndWholeTexts(view.Grid1, 7030, view.Grid1.RowHeight(0) * 16);
    EXPECT_EQ(view.Grid1.ColAlignment(1), qb::alignRightCentre);
    EXPECT_EQ(view.Grid1.ColAlignment(3), qb::alignRightCentre);
    // Only the number columns, 1 and 3, are right-aligned.
    EXPECT_EQ(view.Grid1.ColAlignment(2), 0) << "the units keep the grid's default";
    EXPECT_EQ(view.Grid1.BackColor(), view.BackColor());
}

// Benzene's design data: the plain texts read back exactly, unlike the display format.
TEST_F(ChemParmView, MolarMassAndTemperaturesArePlainNumberTexts) {
    sim().chem.W = 78.11f;
    sim().chem.TC = 25;
    sim().chemParm.TK = 298.15f;
    sim().chem.S = 78.11f;
    frmChemParm& view = qb::form<frmChemParm>();
    EXPECT_EQ(view.Grid1.TextMatrix(0, 1), QStringLiteral("78.11"));
    EXPECT_EQ(view.Grid1.TextMatrix(1, 1), QStringLiteral("25"));
    EXPECT_EQ(view.Grid1.TextMatrix(1, 3), QStringLiteral("298.15"));
    // S goes through the display format, so 78.11 shows as 78.1, while the molar mass keeps all
    // its digits.
    EXPECT_EQ(view.Grid1.TextMatrix(2, 1), QStringLiteral("78.1")) << "solubility is formatted";
}

TEST_F(ChemParmView, NameIsTheChemicalDialogsNameBox) {
    qb::form<frmChemProp>().cboChemName.setText(QStringLiteral("Benzene (edited)"));
    EXPECT_EQ(qb::form<frmChemParm>().LblChemName.Caption(), QStringLiteral("Benzene (edited)"));
}

TEST_F(ChemParmView, EachOpeningShowsTheStateOfThatMoment) {
    qb::form<frmChemParm>();
    qb::unloadForm<frmChemParm>();
    sim().chemParm.KOW = 1234.7f;
    // Row 11, column 1 is Kow. Showing 1235 proves the second form was built after the change and
    // did not reuse the first.
    EXPECT_EQ(qb::form<frmChemParm>().Grid1.TextMatrix(11, 1), QStringLiteral("1235"));
}

} // namespace
