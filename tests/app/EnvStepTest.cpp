/*
 * Tests of the environment step: OK through cmdEnvP stores the chosen environment and enables the
 * concentrations step, and Cancel restores the texts last confirmed, or the loaded row when there
 * is none.
 */
#include "AppFixture.h"

using namespace qb;
using namespace qb::testing;

TEST_F(EnvStepTest, MainWindowStepOkAcceptsTheEnvironmentAndItsAirDensity) {
    sim().env.DEN[1] = 1.2062f; // as a confirmed chemical leaves it
    frmMain& main = form<frmMain>();
    main.cmdEnvP.setEnabled(true);
    seam.actOnModal("frmEnvProp", [](Form& w) {
        pickItem(w, "cboEnvName", 1);
        typeInto(w, "Text5", "1e3");
        click(w, "cmdEP_OK");
    });
    click(main, "cmdEnvP");
    EXPECT_FALSE(form<frmEnvProp>().isVisible());
    EXPECT_TRUE(main.Image3.Visible());
    EXPECT_TRUE(main.cmdEmis.Enabled());
    EXPECT_EQ(focusName(main), "cmdEmis");
    const EnvironmentInputs& env = sim().env;
    EXPECT_EQ(env.EnvName, "Generic River Reach");
    EXPECT_EQ(env.A, 1000.0f);
    EXPECT_EQ(env.YW, 2.0f);
    EXPECT_EQ(env.VFS[2], 0.7f);
    EXPECT_EQ(env.FOCP, 0.1f);
    EXPECT_EQ(env.FOCS, 0.02f);
    EXPECT_EQ(env.FOCM, 0.56f);
    EXPECT_EQ(env.GDN, 5.0f);
    EXPECT_EQ(env.GBN, 2.0f);
    EXPECT_EQ(env.BW, 3.6E-06f);
    EXPECT_EQ(env.DEN[1], 1.206f); // the three decimals shown
    EXPECT_EQ(env.DEN[4], 2500.0f);
    EXPECT_EQ(form<frmEnvProp>().Label21.Caption(), "1.206");
}

// The first Cancel comes with no OK yet, so it restores the loaded first row and moves no focus to
// cmdEmis.
TEST_F(EnvStepTest, CancelRestoresTheLastConfirmedValues) {
    frmMain& main = form<frmMain>();
    main.cmdEnvP.setEnabled(true);
    seam.actOnModal("frmEnvProp", [](Form& w) {
        typeInto(w, "Text6", "20");
        click(w, "cmdEnvParmCanc");
    });
    click(main, "cmdEnvP");
    QStringList loaded = LakeTexts;
    loaded[1] = "1E+07"; // the text of the 4-byte float
    EXPECT_EQ(shownTexts(form<frmEnvProp>(), "cboEnvName"), loaded);
    EXPECT_NE(focusName(main), "cmdEmis");

    // After the river is confirmed with A at 1000, a later Cancel with row 2 picked and Text17
    // emptied brings back the river texts with "1000" in the second field. The focus and the
    // stored name keep the confirmed step.
    seam.actOnModal("frmEnvProp", [](Form& w) {
        pickItem(w, "cboEnvName", 1);
        typeInto(w, "Text5", "1e3");
        click(w, "cmdEP_OK");
    });
    click(main, "cmdEnvP");
    seam.actOnModal("frmEnvProp", [](Form& w) {
        pickItem(w, "cboEnvName", 2);
        typeInto(w, "Text17", "");
        click(w, "cmdEnvParmCanc");
    });
    click(main, "cmdEnvP");
    QStringList expected = RiverTexts;
    expected[1] = "1000";
    EXPECT_EQ(shownTexts(form<frmEnvProp>(), "cboEnvName"), expected);
    EXPECT_EQ(focusName(main), "cmdEmis");
    EXPECT_EQ(sim().env.EnvName, "Generic River Reach");
}
