/*
 * Checks the text of a number field step by step and shows the box of the first check that fails.
 * Magnitude is tested in the dialog's working precision, so a value that fits a double can still
 * fail once rounded to a float.
 */
#include "FieldChecks.h"

#include "ShowMessage.h"

#include <ModalSeam.h>
#include <NumberText.h>
#include <cmath>

namespace {

bool withinMagnitude(double value, WorkingPrecision precision) {
    // An exact zero skips the magnitude bounds.
    if (value == 0) {
        return true;
    }
    if (precision == WorkingPrecision::Double) {
        const double magnitude = std::fabs(value);
        return magnitude >= 3E-38 && magnitude <= 3E+38;
    }
    // Stored into a 4-byte float: beyond its range the value is infinite and fails.
    const std::optional<float> single = qb::roundToFloat(value);
    if (!single) {
        return false;
    }
    const float magnitude = std::fabs(*single);
    // A value that rounds to 0 as a float passes like an exact zero: 1E-50 passes as Single but
    // fails as Double.
    return magnitude == 0 || (magnitude >= 3E-38f && magnitude <= 3E+38f);
}

} // namespace

NumberCheck checkNumber(const QString& text, WorkingPrecision precision) {
    const MessageTexts& msg = prog().msg;
    if (text.isEmpty()) {
        // An empty field is the only failure that keeps its text.
        return {FieldFailure{msg.TitleIncomplete, msg.MsgIncomplete, false}, 0};
    }
    if (!qb::isNumeric(text)) {
        return {FieldFailure{msg.TitleNonNumeric, msg.MsgNonNumeric, true}, 0};
    }
    const qb::NumberReading reading = qb::readNumber(text);
    if (!reading.ok()) {
        return {FieldFailure{msg.TitleBounds, msg.MsgExponent, true}, 0};
    }
    if (!withinMagnitude(reading.value, precision)) {
        return {FieldFailure{msg.TitleBounds, msg.MsgExponent, true}, 0};
    }
    double value = reading.value;
    // The returned value is the rounded float, so the caller sees the number that will be stored.
    if (precision == WorkingPrecision::Single) {
        value = *qb::roundToFloat(value);
    }
    return {std::nullopt, value};
}

void showFieldMessage(const FieldFailure& failure) {
    showMessage(failure.prompt, prog().msg.MsgStyle.toInt(), failure.title);
}
