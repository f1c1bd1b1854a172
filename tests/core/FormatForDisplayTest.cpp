/*
 * Pins FormatForDisplay's text for float and double inputs. Zero of either sign prints 0, and
 * fixed notation uses a digit count that depends on the magnitude range. Outside that range,
 * values print in scientific notation with three significant figures, and the negative fixed range
 * reaches down to -100000.
 */
#include "FormatForDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct FloatCase {
    float x;
    const char* text;
};

TEST(FormatForDisplay, RangesOfAFloat) {
    // 99.96 lies below 100, so it gets one decimal and then rounds up to 100.0. -0.01 still prints
    // fixed, but the next float toward zero switches to scientific.
    const FloatCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1.00"},
        {100.0f, "100"},
        {100000.0f, "1.00E+05"},
        {99999.5f, "100000"}, // the range is chosen before rounding
        {-100.0f, "-100"},
        {-100000.0f, "-100000"},
        {-100001.0f, "-1.00E+05"},
        {-2E+05f, "-2.00E+05"},
        {9.999f, "10.00"},
        {99.96f, "100.0"},
        {0.09999f, "0.1000"},
        {9.9E-03f, "9.90E-03"},
        {0.01f, "0.0100"}, // the float nearest 0.01 is not below its own bound
        {0.1f, "0.100"},
        {0.5f, "0.500"},
        {42.42f, "42.4"},
        {-99.999f, "-100.00"},
        {-1.5f, "-1.50"},
        {-0.01f, "-0.01"},
        {std::nextafter(-0.01f, 0.0f), "-1.00E-02"},
        {-5E-03f, "-5.00E-03"},
        {2E-03f, "2.00E-03"},
        {2.5E+05f, "2.50E+05"},
        {1E-40f, "1.00E-40"},
        {3E+38f, "3.00E+38"},
        // Exact halves round away from zero.
        {1.125f, "1.13"},
        {-1.125f, "-1.13"},
        {10.25f, "10.3"},
        {102.5f, "103"},
        {-100.5f, "-101"},
        {0.0625f, "0.0625"},
        {0.03125f, "0.0313"},
        {112500.0f, "1.13E+05"},
        {-112500.0f, "-1.13E+05"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(FormatForDisplay(c.x).toStdString(), c.text) << "x = " << c.x;
    }
}

TEST(FormatForDisplay, BoundsAtTheArgumentsOwnPrecision) {
    EXPECT_EQ(FormatForDisplay(0.01).toStdString(), "0.0100");
    // double(0.01f) is slightly below 0.01, so it falls under the bound that the double 0.01
    // meets. double(0.1f) lies slightly above 0.1, which keeps it in the range above.
    EXPECT_EQ(FormatForDisplay(double(0.01f)).toStdString(), "1.00E-02");
    EXPECT_EQ(FormatForDisplay(double(0.1f)).toStdString(), "0.100");
    EXPECT_EQ(FormatForDisplay(std::nextafter(0.1, 0.0)).toStdString(), "0.1000");
    EXPECT_EQ(FormatForDisplay(-0.01).toStdString(), "-0.01");
}

} // namespace
