/*
 * Checks the text each format pattern gives. The fixed patterns round to their count of decimals,
 * as 1234.5678 becomes 1235 or 1234.57, and Scientific gives two decimals with a signed exponent.
 */
#include "FormatPattern.h"

#include <gtest/gtest.h>

namespace {

using qb::FormatPattern;

TEST(FormatPattern, EachPattern) {
    const struct {
        double value;
        FormatPattern pattern;
        const char* text;
    } cases[] = {
        {1234.5678, FormatPattern::Fixed0, "1235"},
        {1234.5678, FormatPattern::Fixed1, "1234.6"},
        {1234.5678, FormatPattern::Fixed2, "1234.57"},
        {0.5678, FormatPattern::Fixed3, "0.568"},
        {0.05678, FormatPattern::Fixed4, "0.0568"},
        {1234.5678, FormatPattern::Scientific, "1.23E+03"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qb::formatNumber(c.value, c.pattern).toStdString(), c.text);
    }
}

} // namespace
