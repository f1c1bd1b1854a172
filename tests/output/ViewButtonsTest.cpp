/*
 * Tests two behaviours of the output views. frmResults must ignore Escape and a window-manager
 * close. Each view's help button must open its help viewer with the view's key and title. The help
 * cases run in a loop: each one sets up its checks on the modal viewer through the scripted seam
 * before clicking, and unloads the view before the next case.
 */
#include "GuiActions.h"
#include "Label.h"
#include "ProgramState.h"
#include "ViewFixture.h"
#include "WindowRegistry.h"
#include "frmChemParm.h"
#include "frmEnvParm.h"
#include "frmResults.h"

#include <functional>

namespace {

using namespace qb::testing;
using ViewButtons = ViewTest;

// Both close attempts are sent before events are processed, so the view must survive either one.
// The registry check and the visibility check together show it was neither unloaded nor hidden.
TEST_F(ViewButtons, EscAndTheWindowManagersCloseDoNothing) {
    frmResults& view = qb::form<frmResults>();
    view.Show();
    pressKey(view, Qt::Key_Escape);
    closeFromWindowManager(view);
    processEvents();
    EXPECT_TRUE(qb::formExists<frmResults>());
    EXPECT_TRUE(view.isVisible());
}

// Help greys the view's title strip while the viewer is open, with the view's own key and
// title; closing the viewer restores the strip and empties the key.
TEST_F(ViewButtons, HelpOpensTheViewersPageAndRestoresTheStrip) {
    struct HelpCase {
        std::function<qb::Form&()> open;
        const char* button;
        const char* viewer;
        const char* closeButton;
        const char* key;
        const char* title;
    };
    const HelpCase cases[] = {
        {[]() -> qb::Form& { return qb::form<frmChemParm>(); }, "cmdCP_Help", "frmHelpLarge",
         "cmdClose", "CHEMPARA", "Help  -  Chemical Parameters"},
        {[]() -> qb::Form& { return qb::form<frmEnvParm>(); }, "cmdEP_Help", "frmHelpSmall",
         "Command1", "ENVPARA", "Help  -  Environment Parameters"},
        {[]() -> qb::Form& { return qb::form<frmResults>(); }, "cmdR_Help", "frmHelpSmall",
         "Command1", "RESULTS", "Help  -  Results"},
    };
    for (const HelpCase& c : cases) {
        // Tags every failure in this pass with the case's help key, so a failing view can be told
        // apart.
        SCOPED_TRACE(c.key);
        qb::Form& view = c.open();
        view.Show();
        auto* strip = control<qb::Label>(view, QStringLiteral("Label1"));
        ASSERT_NE(strip, nullptr);
        // Set up before the click that opens the viewer, so these checks run while the viewer is
        // open. Clicking the viewer's close button ends its modal stay and lets the click below
        // return.
        seam.actOnModal(QString::fromLatin1(c.viewer), [&](qb::Form& w) {
            EXPECT_EQ(strip->BackColor(), qb::titleStripGrey);
            EXPECT_EQ(prog().ui.HelpKey, QString::fromLatin1(c.key));
            auto* title = control<qb::Label>(w, QStringLiteral("Label1"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->Caption(), QString::fromLatin1(c.title));
            click(w, QString::fromLatin1(c.closeButton));
        });
        click(view, QString::fromLatin1(c.button));
        EXPECT_EQ(strip->BackColor(), qb::titleStripColour);
        EXPECT_TRUE(prog().ui.HelpKey.isEmpty());
        EXPECT_TRUE(view.isVisible()) << "the view stays as it was";
        view.Unload();
        processEvents();
    }
}

} // namespace
