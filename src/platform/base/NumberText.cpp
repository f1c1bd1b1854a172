/*
 * Reads number texts by first measuring the longest prefix that fits the number grammar, then
 * converting it with std::from_chars, whose range errors isUnderflow sorts into a signed zero or
 * an overflow. Writes numbers with std::to_chars: shortestText reshapes the shortest scientific
 * form into plain or exponent notation, while fixed and scientific texts go through roundedChars.
 * roundedChars moves exact halves one step away from zero before the library's half-to-even
 * rounding. All output is Latin-1 with "." as the decimal point.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace qb {
namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the longest number that begins the text, 0 when none does.
qsizetype numberPrefix(QStringView text) {
    qsizetype pos = 0;
    const qsizetype size = text.size();
    // A lone sign with no digits after it still yields 0 through the digit count below.
    if (pos < size && (text[pos] == u'+' || text[pos] == u'-')) {
        ++pos;
    }
    qsizetype digits = 0;
    while (pos < size && isDigit(text[pos])) {
        ++pos;
        ++digits;
    }
    // Digits on either side of the point are enough: "5." and ".5" both measure 2, "." alone
    // measures 0.
    if (pos < size && text[pos] == u'.') {
        ++pos;
        while (pos < size && isDigit(text[pos])) {
            ++pos;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    // An exponent counts only with at least one digit, so "1e" and "1e+" end after the "1", while
    // "1e5" measures 3.
    qsizetype end = pos;
    if (pos < size && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        if (pos < size && (text[pos] == u'+' || text[pos] == u'-')) {
            ++pos;
        }
        const qsizetype exponentStart = pos;
        while (pos < size && isDigit(text[pos])) {
            ++pos;
        }
        if (pos > exponentStart) {
            end = pos;
        }
    }
    return end;
}

// True when a number text whose reading left the range is too small rather than too large:
// the decimal exponent of its first nonzero digit is negative.
bool isUnderflow(const std::string& number) {
    bool seenNonzero = false;
    bool inFraction = false;
    long long integerDigits = 0;
    long long fractionZeros = 0;
    std::size_t pos = 0;
    // Only the part before the exponent is scanned here; leading zeros of the integer part are not
    // counted as digits.
    for (; pos < number.size() && number[pos] != 'e' && number[pos] != 'E'; ++pos) {
        const char c = number[pos];
        if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            if (!inFraction) {
                if (seenNonzero || c != '0') {
                    seenNonzero = true;
                    ++integerDigits;
                }
            } else if (!seenNonzero) {
                if (c == '0') {
                    ++fractionZeros;
                } else {
                    seenNonzero = true;
                }
            }
        }
    }
    // decimal exponent of the first nonzero digit, before the exponent part
    const long long leading = integerDigits > 0 ? integerDigits - 1 : -(fractionZeros + 1);
    long long exponent = 0;
    bool negative = false;
    if (pos < number.size()) {
        ++pos;
        if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) {
            negative = number[pos] == '-';
            ++pos;
        }
        for (; pos < number.size(); ++pos) {
            // The exponent is capped at one billion, so a very long run of exponent digits cannot
            // overflow the long long.
            exponent = std::min(exponent * 10 + (number[pos] - '0'), 1'000'000'000LL);
        }
    }
    // Worked cases: "0.001e-400" has two fraction zeros, so leading is -3, and -3 - 400 is below
    // zero: underflow. "1e400" gives 0 + 400, which is an overflow.
    return leading + (negative ? -exponent : exponent) < 0;
}

// Reads a text that numberPrefix accepted whole.
NumberReading convert(QStringView text) {
    // The text passed numberPrefix, so it is ASCII and Latin-1 keeps it as it is; std::from_chars
    // accepts no leading "+", hence the erase.
    std::string number = text.toLatin1().toStdString();
    if (!number.empty() && number[0] == '+') {
        number.erase(0, 1);
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (isUnderflow(number)) {
            // The zero keeps the text's sign: "-1e-400" reads as -0.0.
            return {NumberStatus::Ok, number[0] == '-' ? -0.0 : 0.0, {}};
        }
        return {NumberStatus::Overflow, 0,
                QStringLiteral("The number is beyond the 8-byte range.")};
    }
    if (ec != std::errc() || end != number.data() + number.size()) {
        return {NumberStatus::NotNumeric, 0, QStringLiteral("The text is not a number.")};
    }
    return {NumberStatus::Ok, value, {}};
}

template <typename T>
QString shortestText(T value, int plainDigitsBelow) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("nan")
                                 : (value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf"));
    }
    // -0.0 compares equal to 0, so zero of either sign gives "0".
    if (value == 0) {
        return QStringLiteral("0");
    }
    char buffer[64];
    // Scientific format without a precision gives the shortest digits that read back to the same
    // value; the digits are then gathered without the point, and the exponent is taken from after
    // "e".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const std::size_t ePos = text.find('e');
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int exponent = std::stoi(text.substr(ePos + 1));
    const int count = static_cast<int>(digits.size());
    std::string out = negative ? "-" : "";
    // Worked cases: 123.45 gives digits "12345" and exponent 2, so the point goes after 3 digits;
    // 0.00015 gives "0." plus three zeros plus "15"; 1.5e-7 falls below -4 and becomes "1.5E-07".
    if (exponent >= -4 && exponent < plainDigitsBelow) {
        if (exponent < 0) {
            out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        } else if (count <= exponent + 1) {
            out.append(digits).append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            const auto point = static_cast<std::size_t>(exponent + 1);
            out.append(digits, 0, point).append(1, '.').append(digits, point);
        }
    } else {
        out.append(digits, 0, 1);
        if (count > 1) {
            out.append(1, '.').append(digits, 1);
        }
        const int magnitude = std::abs(exponent);
        out.append(exponent < 0 ? "E-" : "E+");
        // The exponent always shows at least two digits.
        if (magnitude < 10) {
            out.append(1, '0');
        }
        out.append(std::to_string(magnitude));
    }
    return QString::fromLatin1(out);
}

std::string toChars(double value, std::chars_format format, int precision) {
    // A fixed double has at most 309 integer digits.
    std::string buffer(static_cast<std::size_t>(precision) + 330, '\0');
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
    return buffer;
}

bool isWhole(double value) {
    return std::trunc(value) == value;
}

// The library rounds exact halves to even; those are the only values that need moving, one step
// away from zero, to round away from zero instead.
bool isExactHalf(double value, std::chars_format format, int decimals) {
    const std::string longer = toChars(value, format, decimals + 1);
    // This is the last written digit: the end of a fixed text, or the digit just before "e".
    const std::size_t last =
        format == std::chars_format::fixed ? longer.size() - 1 : longer.find('e') - 1;
    if (longer[last] != '5') {
        return false;
    }
    if (format == std::chars_format::fixed) {
        // A double has an exact text at decimals+1 places only when it is a multiple of
        // 2^-(decimals+1). For example, 0.125 at 2 decimals: 0.125*8 is whole, so it is a half and
        // shows as "0.13"; 2.675*8 is not whole, so it is left to the library.
        return isWhole(std::ldexp(value, decimals + 1));
    }
    const int exponent = std::stoi(longer.substr(longer.find('e') + 1));
    // The last digit of the longer text sits at 10^(exponent-decimals-1); where that place lies
    // below 1, the same dyadic test applies with that many places.
    const int places = decimals + 1 - exponent;
    if (places > 0) {
        return isWhole(std::ldexp(value, places));
    }
    if (!isWhole(value)) {
        return false;
    }
    // The last digit lies at or above the units, so the value must be whole, with a 5 at that
    // digit and only zeros after it. For example, 25 at 0 decimals gives "25" with a 5 at index 1,
    // moves to the next double up and shows as "3e+01".
    const std::string whole = toChars(std::fabs(value), std::chars_format::fixed, 0);
    const std::size_t half = static_cast<std::size_t>(decimals) + 1;
    return whole[half] == '5' && whole.find_first_not_of('0', half + 1) == std::string::npos;
}

std::string roundedChars(double value, std::chars_format format, int decimals) {
    if (isExactHalf(value, format, decimals)) {
        // This moves one step to the next double, towards the infinity of the value's own sign,
        // which is away from zero.
        value =
            std::nextafter(value, std::copysign(std::numeric_limits<double>::infinity(), value));
    }
    return toChars(value, format, decimals);
}

} // namespace

bool isNumeric(const QString& text) {
    // An empty text is not numeric, and the number must take up the whole text.
    return !text.isEmpty() && numberPrefix(text) == text.size();
}

NumberReading readNumber(const QString& text) {
    if (!isNumeric(text)) {
        return {NumberStatus::NotNumeric, 0, QStringLiteral("The text is not a number.")};
    }
    return convert(text);
}

double leadingNumber(const QString& text) {
    QStringView rest(text);
    // Only spaces and tabs are skipped; other whitespace ends the reading with 0.
    while (!rest.isEmpty() && (rest.front() == u' ' || rest.front() == u'\t')) {
        rest = rest.mid(1);
    }
    const qsizetype length = numberPrefix(rest);
    if (length == 0) {
        return 0;
    }
    const NumberReading reading = convert(rest.left(length));
    if (reading.status == NumberStatus::Overflow) {
        // After the blanks, a leading "-" is the number's own sign, so the infinity takes that
        // sign.
        return rest.front() == u'-' ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
    }
    return reading.value;
}

FloatConversion toFloat(double value) {
    if (const std::optional<float> rounded = roundToFloat(value)) {
        return {true, *rounded, {}};
    }
    // roundToFloat refused the value; the test here only picks the error text.
    if (std::isnan(value)) {
        return {false, 0, QStringLiteral("The value is not a number.")};
    }
    return {false, 0, QStringLiteral("The value is beyond the 4-byte float range.")};
}

QString floatText(float value) {
    return shortestText(value, 7);
}

QString doubleText(double value) {
    return shortestText(value, 15);
}

QString fixedText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return doubleText(value);
    }
    std::string text = roundedChars(value, std::chars_format::fixed, decimals);
    // A value such as -0.001 at two decimals writes "-0.00"; a text made only of "-", "0" and "."
    // loses its minus.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return QString::fromLatin1(text);
}

QString scientificText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return doubleText(value);
    }
    std::string text = roundedChars(value, std::chars_format::scientific, decimals);
    // The library writes a lower-case "e" with a sign and at least two exponent digits, as in
    // "e+05"; only the letter is raised.
    text[text.find('e')] = 'E';
    return QString::fromLatin1(text);
}

} // namespace qb
