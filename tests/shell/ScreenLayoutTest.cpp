/*
 * Checks that the screen size text reads width, then x, then height, even for a zero screen.
 */
#include "ScreenLayout.h"
#include "ShellFixture.h"

using namespace qb;

TEST_F(ShellTest, ScreenTextIsWidthByHeightInPixels) {
    setScreenSizeForTesting(QSize(1024, 768));
    EXPECT_EQ(GetScreenSize(), QStringLiteral("1024x768"));
    setScreenSizeForTesting(QSize(0, 0));
    EXPECT_EQ(GetScreenSize(), QStringLiteral("0x0"));
}
