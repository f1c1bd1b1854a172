/*
 * Checks that unloading by name removes only the named window and passes over a name never opened.
 * It also checks that a hidden window is destroyed too, and that the next access loads a new
 * instance.
 */
#include "GuiActions.h"
#include "TestWindows.h"
#include "WindowRegistry.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace qb;
using namespace qb::testing;

TEST(WindowRegistryUnloadTest, UnloadsOnlyTheNamedWindowAndPassesOverAbsentOnes) {
    TestDialog& dialog = form<TestDialog>();
    dialog.Hide();
    form<NoCancelDialog>();
    QPointer<TestDialog> old(&dialog);

    WindowRegistry::unloadByName(QStringLiteral("SizableDialog")); // never opened
    WindowRegistry::unloadByName(QStringLiteral("TestDialog"));
    EXPECT_FALSE(formExists<TestDialog>());
    EXPECT_TRUE(formExists<NoCancelDialog>());
    processEvents();
    EXPECT_TRUE(old.isNull()) << "a hidden window is destroyed too";
    EXPECT_EQ(form<TestDialog>().loads, 1) << "the next access creates it afresh";

    // Unloads the windows still open so none of them outlives the test.
    WindowRegistry::unloadAll();
    processEvents();
}
