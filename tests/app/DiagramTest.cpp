/*
 * Checks that the main window's cmdDiag opens the diagram dialog with the normal pointer, and that
 * its OK destroys the dialog and leaves the focus on cmdCalcs. The button and the output frame are
 * enabled by hand, since no computation ran.
 */
#include "AppFixture.h"
#include "GuiActions.h"
#include "MousePointer.h"
#include "WindowRegistry.h"
#include "frmDiagram.h"
#include "frmMain.h"

namespace {

using qb::testing::click;

class DiagramTest : public MainWindowPrintTest {};

TEST_F(DiagramTest, MainWindowButtonOpensItAndOkFocusesDisplay) {
    seam.actOnModal(QStringLiteral("frmDiagram"), [](qb::Form& shown) {
        EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
        click(shown, QStringLiteral("cmdDiag_OK"));
    });
    frmMain& main = qb::form<frmMain>();
    main.cmdDiag.setEnabled(true);
    main.fmOutpt.setEnabled(true);
    click(main, QStringLiteral("cmdDiag"));
    qb::testing::processEvents();
    EXPECT_FALSE(qb::formExists<frmDiagram>());
    EXPECT_EQ(mainWindowFocus(), &main.cmdCalcs);
}

} // namespace
