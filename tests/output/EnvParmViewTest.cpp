/*
 * Checks the environment parameters view: its four grids (the upper and lower dimension tables,
 * organic carbon and lipid, and transport), their sizes and alignments, the page it opens on, and
 * the name label copied from the environment dialog. Where the view shows a sum of fractions,
 * volumes or masses, the expected text comes from shownSumOf, which adds the same way, so the
 * rounding matches. The last test pins one case where the float rounding step changes the text.
 */
#include "SimulationState.h"
#include "ViewFixture.h"
#include "WindowRegistry.h"
#include "frmEnvParm.h"
#include "frmEnvProp.h"

#include <cmath>

namespace {

using EnvParmView = ViewTest;

// The sum the view forms: added in double, rounded once to a float.
QString shownSumOf(std::initializer_list<float> members) {
    // The members are added in double and rounded to a float only once. The result can therefore
    // differ from adding the floats step by step.
    double total = 0;
    for (float m : members) {
        total += m;
    }
    return shown(static_cast<float>(total));
}

TEST_F(EnvParmView, DimensionsUpperTable) {
    const EnvironmentInputs& e = sim().env;
    frmEnvParm& view = qb::form<frmEnvParm>();
    const QString none;
    expectGrid(view.Grid1,
               {
                   {"Area", shown(e.A), " m" + sup2(), none, none, none},
                   {"Water Depth", shown(e.YW), " m", "Volume Fraction of Pore Water in Sedt.",
                    shown(e.VFS[2]), none},
                   {"Sediment Depth", shown(e.YS), " m",
                    "Concentration of Susp. Particles in Water", shown(e.CSP), " g/m" + sup3()},
               });
    // The expected height is three rows of the first row's height, less 10 twips.
    expectSizeAndWholeTexts(view.Grid1, 7380, view.Grid1.RowHeight(0) * 3 - 10);
    for (int col : {1, 4}) {
        EXPECT_EQ(view.Grid1.ColAlignment(col), qb::alignRightCentre);
    }
    for (int col : {2, 5}) {
        // The unit columns are left-aligned, beside the right-aligned values.
        EXPECT_EQ(view.Grid1.ColAlignment(col), qb::alignLeftCentre);
    }
}

TEST_F(EnvParmView, DimensionsLowerTable) {
    const EnvironmentInputs& e = sim().env;
    const EnvironmentParameters& p = sim().envParm;
    frmEnvParm& view = qb::form<frmEnvParm>();
    const QString none;
    expectGrid(
        view.Grid4,
        {
            {none, "Volume", "Volume", "Density", "Mass"},
            {none, "m" + sup3(), "Fraction", "kg/m" + sup3(), "kg"},
            {"Bulk Water", shown(p.VWT), shownSumOf({p.VFW[3], p.VFW[2], p.VFW[4]}), shown(p.DENWT),
             shown(p.MWT)},
            {"   Water", shown(p.VW[2]), shown(p.VFW[2]), shown(e.DEN[2]), shown(p.MW[2])},
            {"   Total Susp. Solids", shownSumOf({p.VW[4], p.VW[3]}),
             shownSumOf({p.VFW[4], p.VFW[3]}), shown(p.DENWP), shownSumOf({p.MW[4], p.MW[3]})},
            {"   Organic Matter", shown(p.VW[3]), shown(p.VFW[3]), shown(e.DEN[3]), shown(p.MW[3])},
            {"   Mineral Matter", shown(p.VW[4]), shown(p.VFW[4]), shown(e.DEN[4]), shown(p.MW[4])},
            {none, none, none, none, none},
            {"Bulk Sediment", shown(p.VST), shownSumOf({e.VFS[3], e.VFS[2], e.VFS[4]}),
             shown(p.DENST), shown(p.MST)},
            {"   Water", shown(p.VS[2]), shown(e.VFS[2]), shown(e.DEN[2]), shown(p.MS[2])},
            {"   Total Sedt. Solids", shownSumOf({p.VS[4], p.VS[3]}),
             shownSumOf({e.VFS[4], e.VFS[3]}), shown(p.DENSP), shownSumOf({p.MS[4], p.MS[3]})},
            {"   Organic Matter", shown(p.VS[3]), shown(e.VFS[3]), shown(e.DEN[3]), shown(p.MS[3])},
            {"   Mineral Matter", shown(p.VS[4]), shown(e.VFS[4]), shown(e.DEN[4]), shown(p.MS[4])},
        });
    // Both bulk fraction sums must read exactly "1.00", in addition to matching the computed sums
    // above.
    EXPECT_EQ(view.Grid4.TextMatrix(2, 2), QStringLiteral("1.00"));
    EXPECT_EQ(view.Grid4.TextMatrix(8, 2), QStringLiteral("1.00"));
    // The expected height is thirteen rows of the first row's height, less 10 twips, one for each
    // row of the table.
    expectSizeAndWholeTexts(view.Grid4, 7100, view.Grid4.RowHeight(0) * 13 - 10);
    for (int col = 1; col <= 4; ++col) {
        EXPECT_EQ(view.Grid4.ColAlignment(col), qb::alignRightCentre);
    }
}

TEST_F(EnvParmView, OrganicCarbonAndLipidTable) {
    const EnvironmentInputs& e = sim().env;
    frmEnvParm& view = qb::form<frmEnvParm>();
    const QString none;
    const QString heading = QStringLiteral("Mass Fraction of Organic Carbon");
    // Rows 4 to 7 are blank five-cell rows, so the grid is eight rows high even though only four
    // rows hold text.
    const std::vector<QString> empty(5);
    expectGrid(
        view.Grid3,
        {
            {heading, heading, none, "Organism Lipid Fraction", none},
            {"   Suspended Particles", shown(e.FOCP), none, "   Water Organisms", shown(e.LW)},
            {"   Sediment Solids", shown(e.FOCS), none, "   Benthic Organisms", shown(e.LS)},
            {"   Organic Matter", shown(e.FOCM), none, none, none},
            empty,
            empty,
            empty,
            empty,
        });
    expectSizeAndWholeTexts(view.Grid3, 6980, view.Grid3.RowHeight(0) * 8 - 10);
    // The heading shows once, across columns 0 and 1; nothing else merges.
    int spans = 0;
    // The heading text fills cells 0 and 1 of row 0, and the grid must show it as one cell
    // spanning both columns.
    for (const qb::GridCellView& cell : view.Grid3.shownCells()) {
        if (cell.colSpan > 1) {
            ++spans;
            EXPECT_EQ(cell.row, 0);
            EXPECT_EQ(cell.col, 0);
            EXPECT_EQ(cell.colSpan, 2);
            EXPECT_EQ(cell.text, heading);
        }
    }
    // Exactly one spanned cell, so no other pair of equal cells merges.
    EXPECT_EQ(spans, 1);
}

TEST_F(EnvParmView, TransportTable) {
    const EnvironmentInputs& e = sim().env;
    const EnvironmentParameters& p = sim().envParm;
    frmEnvParm& view = qb::form<frmEnvParm>();
    const QString none;
    // Six empty cells fill each blank row. The transfer rates on the right sit beside the
    // diffusivities on the left.
    const std::vector<QString> empty(6);
    expectGrid(view.Grid2,
               {
                   {"Diffusion Path Length in Sedt.", shown(e.YD), " m", none, none, none},
                   empty,
                   {"Molecular Diffusivity", shown(e.BW), " m" + sup2() + "/h", none,
                    "Transfer Rates:", "g/m" + sup2() + "/day"},
                   {"     of Chemical in Water", shown(p.BWCM), " cm" + sup2() + "/s", none,
                    "     Deposition", shown(e.GDN)},
                   {none, none, none, none, "     Resuspension", shown(e.GRN)},
                   {"Effective Diffusivity", shown(p.BEFF), " m" + sup2() + "/h", none,
                    "     Burial", shown(e.GBN)},
                   empty,
                   {"Sediment-Water Transfer MTC", shown(p.MTC), " m/h", none, none, none},
                   empty,
                   empty,
                   empty,
               });
    expectSizeAndWholeTexts(view.Grid2, 7200, view.Grid2.RowHeight(0) * 11 - 10);
    EXPECT_EQ(view.Grid2.ColAlignment(1), qb::alignRightCentre);
    EXPECT_EQ(view.Grid2.ColAlignment(4), qb::alignRightCentre);
    // Column 5, which holds the rate values and their unit heading, keeps the grid's default
    // alignment.
    EXPECT_EQ(view.Grid2.ColAlignment(5), 0);
}

TEST_F(EnvParmView, OpensOnDimensionsWithTheNameBoxText) {
    qb::form<frmEnvProp>().cboEnvName.setText(QStringLiteral("Generic Lake, typed"));
    frmEnvParm& view = qb::form<frmEnvParm>();
    EXPECT_EQ(view.lblEnvName.Caption(), QStringLiteral("Generic Lake, typed"));
    EXPECT_EQ(view.SSTab1.Tab(), 0);
    // In a Qt caption "&&" shows as a single "&", so this is the stored form of "Organic Carbon &
    // Lipid".
    EXPECT_EQ(view.SSTab1.TabCaption(1), QStringLiteral("Organic Carbon && Lipid"));
    view.SSTab1.setTab(2);
    // The form is left on page 2 and unloaded. The next form opening on page 0 shows the page is
    // not kept between openings.
    qb::unloadForm<frmEnvParm>();
    EXPECT_EQ(qb::form<frmEnvParm>().SSTab1.Tab(), 0);
    frmEnvParm& again = qb::form<frmEnvParm>();
    for (const qb::Grid* grid : {&again.Grid1, &again.Grid4, &again.Grid3, &again.Grid2}) {
        EXPECT_EQ(grid->BackColor(), again.BackColor());
    }
}

// A solids mass just under 100 kg: the double sum shows "100.0", the float it rounds to "100".
TEST_F(EnvParmView, SolidsSumIsRoundedToAFloatBeforeItIsShown) {
    EnvironmentParameters& p = sim().envParm;
    // The largest float below 100 is about 100 - 7.63e-6. Adding 5e-6 gives about 100 - 2.63e-6 in
    // double, which is still under 100. As a float, that total is nearer 100 than the float below
    // it, so it becomes exactly 100.
    p.MW[4] = std::nextafter(100.0f, 0.0f);
    p.MW[3] = 5e-6f;
    const double exact = static_cast<double>(p.MW[4]) + p.MW[3];
    // This guards the premise. If the double total did not display as "100.0", the check below
    // would prove nothing.
    ASSERT_EQ(FormatForDisplay(exact), QStringLiteral("100.0"));
    // Row 4, column 4 is the mass of the total suspended solids.
    EXPECT_EQ(qb::form<frmEnvParm>().Grid4.TextMatrix(4, 4), QStringLiteral("100"));
}

} // namespace
