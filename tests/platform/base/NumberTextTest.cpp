/*
 * Pins down how numbers are read from text and written to it. readNumber accepts only a whole
 * plain decimal text and sorts it as Ok, Overflow or NotNumeric, while leadingNumber takes
 * whatever number a text starts with. toFloat narrows a double and reports when the value leaves
 * the float range. floatText and doubleText give the shortest text that reads back to the same
 * bits, and the round-trip tests chain readNumber and toFloat behind them to prove it. fixedText
 * and scientificText round to a given count of decimals.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using qb::NumberStatus;

// One expectation for readNumber: the status and the value it must give, which is 0 for every case
// that is not Ok.
struct ReadCase {
    const char* text;
    NumberStatus status;
    double value;
};

TEST(NumberText, ReadsWholeTexts) {
    // An underflow still counts as Ok and reads as zero, while a magnitude beyond the double range
    // is Overflow. Any stray space, letter, comma, second point or sign, a missing exponent digit
    // or a non-ASCII digit makes the text NotNumeric.
    const ReadCase cases[] = {
        {".0001", NumberStatus::Ok, 0.0001},
        {"10", NumberStatus::Ok, 10},
        {"1e+11", NumberStatus::Ok, 1e11},
        {"1E11", NumberStatus::Ok, 1e11},
        {"+5", NumberStatus::Ok, 5},
        {"5.", NumberStatus::Ok, 5},
        {"-2.5e-3", NumberStatus::Ok, -2.5e-3},
        {"0012.50", NumberStatus::Ok, 12.5},
        {"3E+38", NumberStatus::Ok, 3e38},
        {"1E-40", NumberStatus::Ok, 1e-40},
        {"1e-320", NumberStatus::Ok, 1e-320},  // subnormal
        {"1e-400", NumberStatus::Ok, 0},       // underflow reads as zero
        {"0.0000e99999", NumberStatus::Ok, 0}, // zero whatever its exponent
        {"1E+400", NumberStatus::Overflow, 0}, // beyond the 8-byte range
        {"-1.8e308", NumberStatus::Overflow, 0},
        {"", NumberStatus::NotNumeric, 0},
        {" ", NumberStatus::NotNumeric, 0},
        {" 5", NumberStatus::NotNumeric, 0},
        {"5 ", NumberStatus::NotNumeric, 0},
        {"abc", NumberStatus::NotNumeric, 0},
        {"inf", NumberStatus::NotNumeric, 0},
        {"nan", NumberStatus::NotNumeric, 0},
        {"0x10", NumberStatus::NotNumeric, 0},
        {"1,000", NumberStatus::NotNumeric, 0},
        {"1,5", NumberStatus::NotNumeric, 0},
        {"1.2.3", NumberStatus::NotNumeric, 0},
        {".", NumberStatus::NotNumeric, 0},
        {"-", NumberStatus::NotNumeric, 0},
        {"e5", NumberStatus::NotNumeric, 0},
        {"1e", NumberStatus::NotNumeric, 0},
        {"1e+", NumberStatus::NotNumeric, 0},
        {"++1", NumberStatus::NotNumeric, 0},
        {"\xd9\xa1", NumberStatus::NotNumeric, 0}, // an Arabic-Indic digit
    };
    for (const ReadCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const qb::NumberReading reading = qb::readNumber(text);
        EXPECT_EQ(reading.status, c.status) << c.text;
        EXPECT_EQ(reading.value, c.value) << c.text;
        // The error text is empty exactly when the reading is ok.
        EXPECT_EQ(reading.ok(), reading.error.isEmpty()) << c.text;
        // isNumeric counts an overflowing text as numeric; only NotNumeric makes it false.
        EXPECT_EQ(qb::isNumeric(text), c.status != NumberStatus::NotNumeric) << c.text;
    }
}

TEST(NumberText, MinusZeroKeepsItsSign) {
    const qb::NumberReading reading = qb::readNumber(QStringLiteral("-0"));
    ASSERT_TRUE(reading.ok());
    // 0.0 compares equal to -0.0, so the sign is checked on its own with signbit.
    EXPECT_EQ(reading.value, 0.0);
    EXPECT_TRUE(std::signbit(reading.value));
}

// Unlike readNumber, leadingNumber skips leading spaces and stops at the first character that
// cannot continue the number. An exponent without digits is dropped, as "1e+x" gives 1. A text
// that starts with no number, such as "- 3", gives 0, and an overflow gives infinity rather than a
// failure.
TEST(NumberText, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"  7.5 kg", 7.5},
        {"1e", 1},
        {"1e+x", 1},
        {"-.5x", -0.5},
        {"1,5", 1},
        {"2E3", 2000},
        {"- 3", 0},
        {"1E+400x", std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qb::leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(NumberText, DoubleToFloatDetectsTheRange) {
    // This is the value halfway between FLT_MAX (2^128 - 2^104) and 2^128. FLT_MAX has an odd last
    // bit, so round-half-to-even takes this tie to infinity. That makes it the smallest double
    // that fails, while the double just below it still narrows to FLT_MAX.
    const double halfwayToInfinity = 0x1p128 - 0x1p103;
    const struct {
        double value;
        bool ok;
        float expected;
    } cases[] = {
        {0.1, true, 0.1f},
        {3E+38, true, 3E+38f},
        {-3E+38, true, -3E+38f},
        {1E-40, true, 1E-40f},
        {1E-50, true, 0.0f},
        {double(FLT_MAX), true, FLT_MAX},
        {std::nextafter(halfwayToInfinity, 0.0), true, FLT_MAX},
        {halfwayToInfinity, false, 0.0f},
        {3.5E+38, false, 0.0f},
        {-3.5E+38, false, 0.0f},
        {std::numeric_limits<double>::infinity(), false, 0.0f},
        {std::numeric_limits<double>::quiet_NaN(), false, 0.0f},
    };
    for (const auto& c : cases) {
        // Values too small for a float, such as 1E-50, still succeed as 0; only values beyond
        // FLT_MAX in size, infinity and NaN fail.
        const qb::FloatConversion conversion = qb::toFloat(c.value);
        EXPECT_EQ(conversion.ok, c.ok) << c.value;
        EXPECT_EQ(conversion.value, c.expected) << c.value;
        EXPECT_EQ(conversion.ok, conversion.error.isEmpty()) << c.value;
    }
}

// floatText writes plain digits for decimal exponents from -4 to 6 and switches to an exponent of
// at least two digits outside that range, so 1234567 stays plain while 16777215 becomes
// 1.6777215E+07. Minus zero prints as 0.
TEST(NumberText, FloatsAsShortestText) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {16777215.0f, "1.6777215E+07"},
        {1234567.0f, "1234567"},
        {0.1f, "0.1"},
        {1E-40f, "1E-40"},
        {3E+38f, "3E+38"},
        {1E+11f, "1E+11"},
        {1.5E-07f, "1.5E-07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {78.11f, "78.11"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {FLT_MAX, "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qb::floatText(c.value).toStdString(), c.text);
    }
}

// doubleText keeps plain digits up to a decimal exponent of 14, so 123456789012345 stays plain
// while 1E+15 takes an exponent; 0.1 + 0.2 needs all 17 digits to come back as the same double.
TEST(NumberText, DoublesAsShortestText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789012345.0, "123456789012345"},
        {1E+15, "1E+15"},
        {1E-40, "1E-40"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {-1.8E+300, "-1.8E+300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qb::doubleText(c.value).toStdString(), c.text);
    }
}

TEST(NumberText, TextOfAFloatReadsBackToTheSameFloat) {
    const float values[] = {16777215.0f,
                            0.1f,
                            1E-40f,
                            3E+38f,
                            FLT_MAX,
                            -FLT_MAX,
                            std::numeric_limits<float>::denorm_min(),
                            FLT_MIN,
                            1.5E-07f,
                            -78.11f,
                            1.0f / 3.0f};
    for (float value : values) {
        const QString text = qb::floatText(value);
        const qb::NumberReading reading = qb::readNumber(text);
        ASSERT_TRUE(reading.ok()) << text.toStdString();
        // The text reads as a double, so it must also survive narrowing to come back as this
        // float.
        const qb::FloatConversion back = qb::toFloat(reading.value);
        ASSERT_TRUE(back.ok) << text.toStdString();
        // Comparing the bits rather than the values demands the exact float back, not just one
        // that compares equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.value), std::bit_cast<std::uint32_t>(value))
            << text.toStdString();
    }
}

TEST(NumberText, TextOfADoubleReadsBackToTheSameDouble) {
    const double values[] = {0.1,
                             1.0 / 3.0,
                             3E+38,
                             1E-40,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             16777215.0,
                             -2.5E-300};
    for (double value : values) {
        const QString text = qb::doubleText(value);
        const qb::NumberReading reading = qb::readNumber(text);
        ASSERT_TRUE(reading.ok()) << text.toStdString();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(reading.value), std::bit_cast<std::uint64_t>(value))
            << text.toStdString();
    }
}

// A negative value that rounds to zero loses its sign, as -0.0004 gives 0.000. A large value never
// switches to an exponent, as 1E+20 shows.
TEST(NumberText, FixedDecimals) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2938.425 / 8.314 / (25 + 273.15), 3, "1.185"},
        {1234567.891, 2, "1234567.89"},
        {0.125, 2, "0.13"}, // an exact half rounds away from zero
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {0.15, 1, "0.1"}, // 0.15 lies just below its decimal
        {-0.0004, 3, "0.000"},
        {-0.0, 0, "0"},
        {1E+20, 1, "100000000000000000000.0"},
        {7, 4, "7.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qb::fixedText(c.value, c.decimals).toStdString(), c.text)
            << c.value << " / " << c.decimals;
    }
}

// With 2 decimals three significant digits remain, and rounding can carry into the exponent, as
// 999500 becomes 1.00E+06. 112500 is an exact half and goes up to 1.13E+05, while 112499 goes
// down. The exponent takes a third digit only when it needs one.
TEST(NumberText, ScientificDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {250000, "2.50E+05"},  {2E-03, "2.00E-03"},   {-5E-03, "-5.00E-03"},
        {112500, "1.13E+05"},  {112499, "1.12E+05"},  {999500, "1.00E+06"},
        {1E-300, "1.00E-300"}, {1E+100, "1.00E+100"}, {-3.14159, "-3.14E+00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qb::scientificText(c.value, 2).toStdString(), c.text) << c.value;
    }
}

} // namespace
