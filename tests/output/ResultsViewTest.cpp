/*
 * Checks the grids of the results window against the values in the simulation state. Each expected
 * number is formatted with shown, so the texts match what the window displays. The fixture's
 * expectGrid compares a grid's contents, and expectSizeAndWholeTexts checks a grid's width and
 * height. waterColumns and sedimentColumns gather, for one compartment table, every alternative
 * column that the unit and percentage options can put in place; compartmentTable builds the
 * opening table from them plus the Z and per-mass values. The switch tests click options on the
 * two compartment pages and check that only the owning table's columns change, that options
 * exclude each other only within their frame, and that reopening resets every choice.
 */
#include "GuiActions.h"
#include "SimulationState.h"
#include "ViewFixture.h"
#include "WindowRegistry.h"
#include "frmResults.h"

#include <array>
#include <cmath>

namespace {

using ResultsView = ViewTest;
using qb::testing::click;

TEST_F(ResultsView, InputsAndSystemAboveTheTabs) {
    const ConcentrationInputs& c = sim().conc;
    const Amounts& n = sim().amounts;
    frmResults& view = qb::form<frmResults>();
    expectGrid(view.Grid3(0),
               {
                   {"Total Chemical Concentration in Water", shown(c.CWTOT), " g/m" + sup3()},
                   {"Chemical Concentration in Sediment Solids (dry)", shown(c.CSED),
                    " " + micro() + "g/g"},
               });
    expectGrid(view.Grid3(1),
               {{"Chemical in System", shown(n.NT), "mol", shown(n.NGT), "g", "100", "%"}});
    // The design water concentration is below 0.01 g/m3: scientific form.
    EXPECT_EQ(view.Grid3(0).TextMatrix(0, 1), QStringLiteral("1.00E-04"));
    // Heights are derived from row 0's own height: two rows for the inputs grid, and one row less
    // 10 for the system grid.
    expectSizeAndWholeTexts(view.Grid3(0), 5150, view.Grid3(0).RowHeight(0) * 2);
    expectSizeAndWholeTexts(view.Grid3(1), 5790, view.Grid3(1).RowHeight(0) - 10);
    EXPECT_EQ(view.lblChemName.Caption(), sim().chem.ChemName);
    EXPECT_EQ(view.lblEnvName.Caption(), sim().env.EnvName);
}

TEST_F(ResultsView, BiotaTable) {
    const Biota& b = sim().biota;
    frmResults& view = qb::form<frmResults>();
    // An empty QString stands for each cell the grid leaves blank.
    const QString none;
    expectGrid(view.Grid4,
               {
                   {"Biotic Concentrations", "mol/m" + sup3(), none, micro() + "g/g"},
                   {"     Water Organisms", shown(b.CBWM), none, shown(b.CBWU)},
                   {"     Sediment Organisms", shown(b.CBSM), none, shown(b.CBSU)},
                   {none, none, none, none},
                   {"Bioconcentration Factor (BCF)", none, none, none},
                   {"     Water Organisms", none, shown(b.BCFW), none},
                   {"     Sediment Organisms", none, shown(b.BCFS), none},
               },
               {{0, 0}, {4, 0}});
    // Seven rows high, counting the blank separator row and the two heading rows.
    expectSizeAndWholeTexts(view.Grid4, 5400, view.Grid4.RowHeight(0) * 7);
}

TEST_F(ResultsView, FugacityTableIsLeftAligned) {
    const Fugacities& f = sim().fugacity;
    frmResults& view = qb::form<frmResults>();
    const QString none;
    expectGrid(view.Grid1,
               {
                   {"Water", shown(f.FW) + " Pa"},
                   {"Sediment", shown(f.FS) + " Pa"},
                   {"Sediment to Water Ratio", shown(f.FRAT)},
                   {none, none},
                   {"Prediction of Fugacities at Steady-State", none},
                   {"   Sediment to Water Ratio at Steady-State", shown(f.FRATSS)},
                   {"   Water Fugacity (given sediment fugacity as above)", shown(f.FWSS) + " Pa"},
                   {"   Sediment Fugacity (given water fugacity as above)", shown(f.FSSS) + " Pa"},
               });
    EXPECT_EQ(view.Grid1.ColAlignment(1), qb::alignLeftCentre);
    // Eight rows high, less 10, including the blank separator row.
    expectSizeAndWholeTexts(view.Grid1, 5945, view.Grid1.RowHeight(0) * 8 - 10);
}

TEST_F(ResultsView, TransferRateAndHalfTimeTables) {
    const Transfer& t = sim().transfer;
    const HalfTimes& h = sim().halfTimes;
    frmResults& view = qb::form<frmResults>();
    const QString none;
    // A dash fills the G Value column in every row except deposition, resuspension and burial.
    // Both diffusion rows show the same DDIF, and the water-sediment row's share is the literal
    // "100" rather than a stored field.
    const QString dash = QStringLiteral("-");
    expectGrid(
        view.Grid5,
        {
            {none, "D Value", "G Value", "Flux", "Flux", "% of Net"},
            {none, "mol/Pa.h", "m" + sup3() + "/h", "mol/h", "kg/year", "Deposition"},
            {"Diffusion (Water-Sedt)", shown(t.DDIF), dash, shown(t.RDWS), shown(t.RDWSKG),
             shown(t.PDWS)},
            {"Diffusion (Sedt-Water)", shown(t.DDIF), dash, shown(t.RDSW), shown(t.RDSWKG),
             shown(t.PDSW)},
            {"Deposition", shown(t.DDEP), shown(t.GDEP), shown(t.RDEP), shown(t.RDEPKG),
             shown(t.PDEP)},
            {"Resuspension", shown(t.DRES), shown(t.GRES), shown(t.RRES), shown(t.RRESKG),
             shown(t.PRES)},
            {"Burial", shown(t.DBUR), shown(t.GBUR), shown(t.RBUR), shown(t.RBURKG), shown(t.PBUR)},
            {"Reaction", shown(t.DREA), dash, shown(t.RREA), shown(t.RREAKG), shown(t.PREA)},
            {"Water-Sediment Transfer", shown(t.DWS), dash, shown(t.RWS), shown(t.RWSKG), "100"},
            {"Sediment-Water Transfer", shown(t.DSW), dash, shown(t.RSW), shown(t.RSWKG),
             shown(t.PSW)},
            {none, none, none, none, none, none},
            {"Sediment Burial and Reaction", shown(t.DSL), dash, shown(t.RSL), shown(t.RSLKG),
             shown(t.PSL)},
        });
    // Twelve rows: two heading rows, eight rates, a blank row and the sediment-loss row.
    expectSizeAndWholeTexts(view.Grid5, 7750, view.Grid5.RowHeight(0) * 12);
    expectGrid(view.Grid6, {
                               {none, "hours", "years"},
                               {"Water-Sediment Transfer", shown(h.TWSH), shown(h.TWSY)},
                               {"Sediment-Water Transfer", shown(h.TSWH), shown(h.TSWY)},
                               {"Sediment Burial and Reaction", shown(h.TBRH), shown(h.TBRY)},
                               {"Sediment Losses and Transfer", shown(h.TSLH), shown(h.TSLY)},
                           });
    expectSizeAndWholeTexts(view.Grid6, 4900, view.Grid6.RowHeight(0) * 5);
}

// The columns of one compartment table that the switches own, rows 1 to 6, for each choice.
struct SwitchColumns {
    // Each array is one column for table rows 1 to 6. Entry 0 is the unit caption in row 1, and
    // entries 1 to 5 follow the captions: bulk, water, solids, organic matter and mineral matter.
    std::array<QString, 6> molesConc, gramsConc, molesAmount, gramsAmount;
    std::array<QString, 6> ofSystem, ofCompartment;
};

// Adds in double, then narrows to float before formatting, as the window does for the solids share
// of a compartment. The last test shows the narrowing turns a "100.0" into "100".
QString shownSum(float a, float b) {
    return shown(static_cast<float>(static_cast<double>(a) + b));
}

// In the fields, index 2 is water, 3 organic matter and 4 mineral matter, and the solids row uses
// the separate particle fields. The solids share of the water has no stored field, so it is the
// sum of the mineral and organic shares.
SwitchColumns waterColumns() {
    const ConcentrationResults& c = sim().concResult;
    const Amounts& n = sim().amounts;
    const QString m3 = "mol/m" + sup3();
    return {
        {m3, shown(c.CWTM), shown(c.CWM[2]), shown(c.CWPM), shown(c.CWM[3]), shown(c.CWM[4])},
        {"g/m" + sup3(), shown(sim().conc.CWTOT), shown(c.CWG[2]), shown(c.CWPG), shown(c.CWG[3]),
         shown(c.CWG[4])},
        {"mol", shown(n.NWT), shown(n.NW[2]), shown(n.NWP), shown(n.NW[3]), shown(n.NW[4])},
        {"g", shown(n.NGWT), shown(n.NGW[2]), shown(n.NGWP), shown(n.NGW[3]), shown(n.NGW[4])},
        {"% in System", shown(n.PWT), shown(n.PW[2]), shown(n.PWP), shown(n.PW[3]), shown(n.PW[4])},
        {"% in Water", shown(n.PCWT), shown(n.PCW[2]), shownSum(n.PCW[4], n.PCW[3]),
         shown(n.PCW[3]), shown(n.PCW[4])},
    };
}

// Same layout for the sediment, where the solids share of the compartment is likewise the sum of
// its mineral and organic shares.
SwitchColumns sedimentColumns() {
    const ConcentrationResults& c = sim().concResult;
    const Amounts& n = sim().amounts;
    return {
        {"mol/m" + sup3(), shown(c.CSTM), shown(c.CSM[2]), shown(c.CSPM), shown(c.CSM[3]),
         shown(c.CSM[4])},
        {"g/m" + sup3(), shown(c.CSTG), shown(c.CSG[2]), shown(c.CSPG), shown(c.CSG[3]),
         shown(c.CSG[4])},
        {"mol", shown(n.NST), shown(n.NS[2]), shown(n.NSP), shown(n.NS[3]), shown(n.NS[4])},
        {"g", shown(n.NGST), shown(n.NGS[2]), shown(n.NGSP), shown(n.NGS[3]), shown(n.NGS[4])},
        {"% in System", shown(n.PST), shown(n.PS[2]), shown(n.PSP), shown(n.PS[3]), shown(n.PS[4])},
        {"% in Sediment", shown(n.PCST), shown(n.PCS[2]), shownSum(n.PCS[4], n.PCS[3]),
         shown(n.PCS[3]), shown(n.PCS[4])},
    };
}

// A compartment table as it opens: moles and percentages of the system.
GridTable compartmentTable(bool water) {
    const ZValues& z = sim().zValues;
    const ConcentrationResults& c = sim().concResult;
    // The opening state shows concentrations and amounts in moles and percentages of the system.
    const SwitchColumns s = water ? waterColumns() : sedimentColumns();
    const QString none;
    const QString captions[] = {water ? "Bulk Water" : "Bulk Sediment", "   Water",
                                water ? "   Total Susp. Solids" : "   Total Sedt. Solids",
                                "     Organic Matter", "     Mineral Matter"};
    // The Z values for water, organic and mineral matter are shared by both compartments. Only the
    // bulk and solids entries, and all the per-mass concentrations, are chosen by compartment.
    const float zs[] = {water ? z.ZWT : z.ZST, z.Z[2], water ? z.ZWP : z.ZSP, z.Z[3], z.Z[4]};
    const float perMass[] = {water ? c.CWTU : c.CSTU, water ? c.CWU[2] : c.CSU[2],
                             water ? c.CWPU : c.CSPU, water ? c.CWU[3] : c.CSU[3],
                             water ? c.CWU[4] : c.CSU[4]};
    // Row 0 holds the headings and row 1 the units. Only the unit cells of columns 2, 4 and 5 come
    // from the switchable set; the Z and per-mass units are fixed.
    GridTable table = {
        {none, "Z Values", "Concentration", "Concentration", "Amount", "Amount"},
        {none, "mol/m" + sup3() + ".Pa", s.molesConc[0], micro() + "g/g", s.molesAmount[0],
         s.ofSystem[0]},
    };
    // Rows 2 to 6, one per caption. Columns 1 and 3 are fixed values, and columns 2, 4 and 5 take
    // entries 1 to 5 of the switchable set.
    for (int i = 0; i < 5; ++i) {
        table.push_back({captions[i], shown(zs[i]), s.molesConc[i + 1], shown(perMass[i]),
                         s.molesAmount[i + 1], s.ofSystem[i + 1]});
    }
    return table;
}

TEST_F(ResultsView, CompartmentTablesOpenInMolesAndPercentagesOfTheSystem) {
    frmResults& view = qb::form<frmResults>();
    expectGrid(view.Grid2(0), compartmentTable(true));
    expectGrid(view.Grid2(1), compartmentTable(false));
    // Both tables have the same width and a height of seven rows less 10.
    for (int table = 0; table < 2; ++table) {
        expectSizeAndWholeTexts(view.Grid2(table), 7890, view.Grid2(table).RowHeight(0) * 7 - 10);
    }
    // Options 0 and 1 belong to the water page and 2 and 3 to the sediment page, as the switch
    // list below pairs them. At opening, options 0 and 2 of each kind are set.
    EXPECT_TRUE(view.optUnitConcAmt(0).Value());
    EXPECT_TRUE(view.optUnitConcAmt(2).Value());
    EXPECT_TRUE(view.optPercent(0).Value());
    EXPECT_TRUE(view.optPercent(2).Value());
    EXPECT_EQ(view.SSTab1.Tab(), 0);
}

// Each option rewrites only its own columns of its own page's table.
TEST_F(ResultsView, UnitAndPercentageSwitches) {
    struct Switch {
        const char* option;
        int table;
        // Pointers to members of SwitchColumns, so one loop can pick the expected column set for
        // every option.
        std::array<QString, 6> SwitchColumns::*first;
        std::array<QString, 6> SwitchColumns::*second; // nullptr: the percentage column alone
    };
    // The order matters because each click starts from the state the one before left. The first
    // four move both pages to grams and to percentages of the compartment, and the last four move
    // them back, ending at the opening state.
    const Switch switches[] = {
        {"optUnitConcAmt(1)", 0, &SwitchColumns::gramsConc, &SwitchColumns::gramsAmount},
        {"optPercent(1)", 0, &SwitchColumns::ofCompartment, nullptr},
        {"optUnitConcAmt(3)", 1, &SwitchColumns::gramsConc, &SwitchColumns::gramsAmount},
        {"optPercent(3)", 1, &SwitchColumns::ofCompartment, nullptr},
        {"optUnitConcAmt(0)", 0, &SwitchColumns::molesConc, &SwitchColumns::molesAmount},
        {"optPercent(0)", 0, &SwitchColumns::ofSystem, nullptr},
        {"optUnitConcAmt(2)", 1, &SwitchColumns::molesConc, &SwitchColumns::molesAmount},
        {"optPercent(2)", 1, &SwitchColumns::ofSystem, nullptr},
    };
    frmResults& view = qb::form<frmResults>();
    view.Show();
    // Reads the grid's current 7 x 6 texts, so each expectation starts from the grid as it stands
    // and only the switched columns are overwritten.
    const auto cells = [&view](int table) {
        GridTable t(7, std::vector<QString>(6));
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 6; ++col) {
                t[row][col] = view.Grid2(table).TextMatrix(row, col);
            }
        }
        return t;
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.option);
        std::array<GridTable, 2> expected = {cells(0), cells(1)};
        const SwitchColumns columns = s.table == 0 ? waterColumns() : sedimentColumns();
        // A unit option rewrites columns 2 and 4, and a percentage option rewrites column 5. Rows
        // 1 to 6 take entries 0 to 5 of the chosen set, and the heading row stays as it was.
        for (int row = 1; row <= 6; ++row) {
            if (s.second != nullptr) {
                expected[s.table][row][2] = (columns.*s.first)[row - 1];
                expected[s.table][row][4] = (columns.*s.second)[row - 1];
            } else {
                expected[s.table][row][5] = (columns.*s.first)[row - 1];
            }
        }
        view.SSTab1.setTab(s.table);
        click(view, QString::fromLatin1(s.option));
        // Both tables are compared after every click, so a change that leaks onto the other page
        // fails.
        expectGrid(view.Grid2(0), expected[0]);
        expectGrid(view.Grid2(1), expected[1]);
    }
    // Back where it opened, after a round through every option.
    expectGrid(view.Grid2(0), compartmentTable(true));
    expectGrid(view.Grid2(1), compartmentTable(false));
}

// Choosing option 1 clears option 0 in the same water frame. It leaves option 2 set on the
// sediment page and keeps the water page's percentage option 0, and the sediment table's amount
// unit in row 1, column 4, still reads mol.
TEST_F(ResultsView, OptionsOfOnePageAreExclusiveOnlyWithinTheirFrame) {
    frmResults& view = qb::form<frmResults>();
    view.Show();
    click(view, QStringLiteral("optUnitConcAmt(1)"));
    EXPECT_FALSE(view.optUnitConcAmt(0).Value());
    EXPECT_TRUE(view.optUnitConcAmt(2).Value()) << "the sediment page keeps its choice";
    EXPECT_TRUE(view.optPercent(0).Value());
    EXPECT_EQ(view.Grid2(1).TextMatrix(1, 4), QStringLiteral("mol"));
}

// Choices are changed on both pages and a later tab is selected, then the form is unloaded. The
// window obtained afterwards must show the opening tables and the first tab.
TEST_F(ResultsView, ReopeningForgetsTheChoices) {
    frmResults& view = qb::form<frmResults>();
    view.Show();
    click(view, QStringLiteral("optUnitConcAmt(1)"));
    view.SSTab1.setTab(1);
    click(view, QStringLiteral("optPercent(3)"));
    view.SSTab1.setTab(4);
    qb::unloadForm<frmResults>();
    frmResults& again = qb::form<frmResults>();
    expectGrid(again.Grid2(0), compartmentTable(true));
    expectGrid(again.Grid2(1), compartmentTable(false));
    EXPECT_EQ(again.SSTab1.Tab(), 0);
}

// Water solids just under 100 % of the compartment: the double sum shows "100.0", the float
// it rounds to "100".
TEST_F(ResultsView, SolidsPercentageIsRoundedToAFloatBeforeItIsShown) {
    Amounts& n = sim().amounts;
    // The largest float below 100 is 100 minus about 7.6e-6. Adding 5e-6 in double gives 100 minus
    // about 2.6e-6, which FormatForDisplay shows as "100.0". That is under the float half step of
    // about 3.8e-6, so narrowed to float the sum is exactly 100.
    n.PCW[4] = std::nextafter(100.0f, 0.0f);
    n.PCW[3] = 5e-6f;
    ASSERT_EQ(FormatForDisplay(static_cast<double>(n.PCW[4]) + n.PCW[3]), QStringLiteral("100.0"));
    frmResults& view = qb::form<frmResults>();
    view.Show();
    click(view, QStringLiteral("optPercent(1)"));
    // Row 4 is the suspended-solids row and column 5 the percentage column, which now shows
    // percentages of the water.
    EXPECT_EQ(view.Grid2(0).TextMatrix(4, 5), QStringLiteral("100"));
}

} // namespace
