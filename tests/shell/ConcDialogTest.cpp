/*
 * Tests the concentrations dialog. Loading it after ProgInitialize must set its design texts,
 * title colour, centred position and default and cancel buttons, and write its two fields into the
 * snapshot. Its Help must grey the title strip only while the small help viewer is open.
 */
#include "ProgInitialize.h"
#include "ShellFixture.h"
#include "frmConc.h"

using namespace qb;
using namespace qb::testing;

TEST_F(ShellTest, ConcDialogLoadsWithItsDesignValuesAndTakesASnapshot) {
    ProgInitialize();
    setScreenSizeForTesting(QSize(1024, 768));
    frmConc& dialog = form<frmConc>();
    EXPECT_EQ(dialog.Label2.Caption(),
              QStringLiteral("Total Chemical Concentration in Water (g/m \u00B3)"));
    EXPECT_EQ(dialog.Text2.Text(), QStringLiteral(".0001"));
    EXPECT_EQ(dialog.Text1.Text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.Label1.BackColor(), titleStripColour);
    // With a 1024-wide screen this is (15360 - 5895) / 2 = 4732, then 4732 / 15 = 315 in integer
    // division, times 15 gives 4725.
    EXPECT_EQ(dialog.Left(), (1024 * 15 - 5895) / 2 / 15 * 15);
    EXPECT_TRUE(dialog.cmdEmOK.Default());
    EXPECT_TRUE(dialog.cmdCanc.Cancel());
    EXPECT_EQ(prog().snap.CWTOT, 0.0001f);
    EXPECT_EQ(prog().snap.CSED, 10.0f);
    EXPECT_EQ(prog().ui.SnapshotPending, FlagFalse);
}

TEST_F(ShellTest, ConcHelpGreysTheTitleStripUntilTheSmallViewerCloses) {
    ProgInitialize();
    frmConc& dialog = form<frmConc>();
    dialog.Show();
    seam.actOnModal(QStringLiteral("frmHelpSmall"), [&dialog](Form& viewer) {
        EXPECT_EQ(dialog.Label1.BackColor(), titleStripGrey);
        EXPECT_EQ(control<Label>(viewer, QStringLiteral("Label1"))->Caption(),
                  QStringLiteral("Help - Concentrations"));
        click(viewer, QStringLiteral("Command1"));
    });
    click(dialog, QStringLiteral("cmdHelp"));
    EXPECT_EQ(dialog.Label1.BackColor(), titleStripColour);
    EXPECT_EQ(prog().ui.HelpKey, QString());
}
