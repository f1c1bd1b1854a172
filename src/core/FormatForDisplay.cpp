#include "FormatForDisplay.h"

#include "FormatPattern.h"

namespace {

using qb::FormatPattern;

// The first row that holds chooses; the bounds are compared in T, so a decimal bound that T
// cannot hold stands for its nearest T.
template <typename T>
FormatPattern patternFor(T x) {
    const T hundredth = T(0.01);
    const T tenth = T(0.1);
    if (x < -100000) {
        return FormatPattern::Scientific;
    }
    if (x <= -100) {
        return FormatPattern::Fixed0;
    }
    if (x <= -hundredth) { // -0.01 itself keeps two decimals
        return FormatPattern::Fixed2;
    }
    if (x < 0) {
        return FormatPattern::Scientific;
    }
    if (x == 0) {
        return FormatPattern::Fixed0;
    }
    if (x < hundredth) {
        return FormatPattern::Scientific;
    }
    if (x < tenth) {
        return FormatPattern::Fixed4;
    }
    if (x < 1) {
        return FormatPattern::Fixed3;
    }
    if (x < 10) {
        return FormatPattern::Fixed2;
    }
    if (x < 100) {
        return FormatPattern::Fixed1;
    }
    if (x < 100000) {
        return FormatPattern::Fixed0;
    }
    return FormatPattern::Scientific;
}

} // namespace

QString FormatForDisplay(float x) {
    return qb::formatNumber(x, patternFor(x));
}

QString FormatForDisplay(double x) {
    return qb::formatNumber(x, patternFor(x));
}
