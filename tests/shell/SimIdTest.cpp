/*
 * Tests the simulation ID dialog: its captions, colours and centring on load, and how its help
 * button hands the SIMID key to the small viewer, greys the title strip while that viewer runs
 * modally, and brings the colour back and clears the key once it closes.
 */
#include "Label.h"
#include "ShellFixture.h"
#include "frmSimID.h"

using namespace qb;
using namespace qb::testing;

TEST_F(ShellTest, SimIdDialogLoadsCentredWithItsCaptions) {
    setScreenSizeForTesting(QSize(1024, 768));
    frmSimID& dialog = form<frmSimID>();
    EXPECT_EQ(dialog.lbUseNm.Caption(),
              QStringLiteral("Enter Your Name and/or a Unique Simulation Identifier"));
    EXPECT_EQ(dialog.lblAddCom.Caption(),
              QStringLiteral("Additional Description/Comments  (Optional)"));
    EXPECT_EQ(dialog.lblUseID.BackColor(), titleStripColour);
    // Taking 5145 as the dialog's width in twips: (15360 - 5145) / 2 = 5107, then 5107 / 15 = 340
    // and 340 * 15 = 5100.
    EXPECT_EQ(dialog.Left(), (1024 * 15 - 5145) / 2 / 15 * 15);
    EXPECT_TRUE(dialog.cmdUseOK.Default());
    EXPECT_TRUE(dialog.cmdHelp.fontSpec().bold);
}

TEST_F(ShellTest, SimIdHelpGreysTheTitleStripUntilTheViewerCloses) {
    frmSimID& dialog = form<frmSimID>();
    dialog.Show();
    seam.actOnModal(QStringLiteral("frmHelpSmall"), [&dialog](Form& viewer) {
        EXPECT_EQ(dialog.lblUseID.BackColor(), titleStripGrey);
        EXPECT_EQ(prog().ui.HelpKey, QStringLiteral("SIMID"));
        click(viewer, QStringLiteral("Command1"));
    });
    // The checks after this click run once the viewer has been closed by the seam's action.
    click(dialog, QStringLiteral("cmdHelp"));
    EXPECT_EQ(dialog.lblUseID.BackColor(), titleStripColour);
    EXPECT_EQ(prog().ui.HelpKey, QString());
}
