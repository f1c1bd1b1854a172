#pragma once

#include <QString>
#include <cmath>
#include <limits>
#include <optional>

namespace qb {

// Every number the program shows, reads or writes uses "." as its decimal separator, whatever
// the locale: a comma would break the CSV file and the number reading.
//
// A number text: optional sign, digits with an optional "." fraction (at least one digit in
// all), optional exponent "E" or "e" with optional sign and digits. No blanks, no thousands
// separators, no hex, no "inf" or "nan".
bool isNumeric(const QString& text);

enum class NumberStatus { Ok, NotNumeric, Overflow };

struct NumberReading {
    NumberStatus status = NumberStatus::Ok;
    double value = 0; // 0 unless status is Ok
    QString error;
    bool ok() const { return status == NumberStatus::Ok; }
};

// Reads a whole number text. Beyond the 8-byte range fails with Overflow; too small a
// magnitude reads as a subnormal or (signed) zero.
[[nodiscard]] NumberReading readNumber(const QString& text);

// Reads the number that begins the text, after leading blanks; 0 when none does. The longest
// prefix that forms a number counts ("12abc" reads 12, "1e" reads 1). A prefix beyond the
// 8-byte range reads as an infinity of its sign, which toFloat then refuses.
double leadingNumber(const QString& text);

struct FloatConversion {
    bool ok = true;
    float value = 0; // 0 when the conversion fails
    QString error;
};

// Rounds to the nearest 4-byte float; beyond its range, or not a number, fails.
[[nodiscard]] FloatConversion toFloat(double value);

// The same rounding without the error text. Converting gives FLT_MAX for a value just beyond
// it and an infinity only once the value is too large for any float, so a finite result is a
// value that fits.
[[nodiscard]] inline std::optional<float> roundToFloat(double value) {
    static_assert(std::numeric_limits<float>::is_iec559,
                  "a double beyond the float range converts to FLT_MAX or an infinity");
    const float rounded = static_cast<float>(value);
    if (!std::isfinite(rounded)) {
        return std::nullopt; // too large, infinite or not a number
    }
    return rounded;
}

// The shortest texts that read back to the same number: plain decimals from 0.0001 up to below
// 1E+07 (4-byte) or 1E+15 (8-byte), else the exponent form "1E+11", "1.5E-07". Zero of either
// sign is "0".
QString floatText(float value);
QString doubleText(double value);

// Fixed count of decimals; no thousands separator; exact halves round away from zero; a value
// that rounds to zero shows no minus sign.
QString fixedText(double value, int decimals);

// One digit, the given count of decimals, "E", exponent sign and at least two digits:
// 2.50E+05. Exact halves round away from zero.
QString scientificText(double value, int decimals);

} // namespace qb
