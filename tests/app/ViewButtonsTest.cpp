/*
 * Walks the main window's output chain: Run puts the focus on cmdChemParm, and each of the three
 * view buttons then opens its modal view. OK closes that view, and the focus moves to the next
 * button: cmdEnvParm, then cmdResults, then cmdDiag. Each step also checks that the view was
 * visible, that it no longer exists afterwards, and that the mouse pointer is back to default.
 */
#include "AppFixture.h"
#include "GuiActions.h"
#include "MousePointer.h"
#include "ViewFixture.h"
#include "WindowRegistry.h"
#include "frmChemParm.h"
#include "frmEnvParm.h"
#include "frmMain.h"
#include "frmResults.h"

#include <functional>

namespace {

using namespace qb::testing;
using ViewButtons = ViewTest;

// Each OK destroys its view and hands the focus to the next button of the output chain.
TEST_F(ViewButtons, OkMovesTheFocusAlongTheOutputChain) {
    frmMain& main = qb::form<frmMain>();
    main.Show();
    // The button is enabled by hand so that the click reaches it.
    main.cmdRunSm.setEnabled(true);
    click(main, QStringLiteral("cmdRunSm"));
    ASSERT_EQ(main.focusWidget(), &main.cmdChemParm);

    // One link of the chain: the button clicked on main, the modal view it opens, the button
    // expected to hold the focus afterwards, and a check that the view is gone.
    struct Step {
        const char* button;
        const char* view;
        qb::CommandButton* next;
        std::function<bool()> viewExists;
    };
    const Step chain[] = {
        {"cmdChemParm", "frmChemParm", &main.cmdEnvParm,
         [] { return qb::formExists<frmChemParm>(); }},
        {"cmdEnvParm", "frmEnvParm", &main.cmdResults, [] { return qb::formExists<frmEnvParm>(); }},
        {"cmdResults", "frmResults", &main.cmdDiag, [] { return qb::formExists<frmResults>(); }},
    };
    for (const Step& step : chain) {
        SCOPED_TRACE(step.view);
        bool shown = false;
        // Registered before the click, because the modal view runs inside that click; the callback
        // records visibility first, then presses the view's cmdEP_OK.
        seam.actOnModal(QString::fromLatin1(step.view), [&shown](qb::Form& w) {
            shown = w.isVisible();
            click(w, QStringLiteral("cmdEP_OK"));
        });
        click(main, QString::fromLatin1(step.button));
        EXPECT_TRUE(shown);
        // The view must be destroyed, not merely hidden.
        EXPECT_FALSE(step.viewExists());
        EXPECT_EQ(main.focusWidget(), step.next);
        EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
    }
}

} // namespace
