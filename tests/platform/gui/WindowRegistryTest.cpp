/*
 * Checks that the window registry finds a loaded window only by its exact, case-sensitive name,
 * whether the window is shown or hidden, and forgets it as soon as it is unloaded.
 */
#include "WindowRegistry.h"
#include "GuiActions.h"
#include "TestWindows.h"

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::testing;

TEST(WindowRegistryTest, FindsAnExistingWindowByNameOnly) {
    EXPECT_EQ(WindowRegistry::findByName(QStringLiteral("TestDialog")), nullptr);
    TestDialog& dialog = form<TestDialog>();
    dialog.Hide();
    EXPECT_EQ(WindowRegistry::findByName(QStringLiteral("TestDialog")), &dialog)
        << "hidden windows still exist";
    EXPECT_EQ(WindowRegistry::findByName(QStringLiteral("testdialog")), nullptr)
        << "names are compared exactly";
    EXPECT_EQ(WindowRegistry::findByName(QStringLiteral("NoCancelDialog")), nullptr);
    unloadForm<TestDialog>();
    EXPECT_EQ(WindowRegistry::findByName(QStringLiteral("TestDialog")), nullptr)
        << "an unloaded window is gone at once";
    // Runs pending events so the unloaded window's deferred destruction finishes within this test.
    processEvents();
}
