/*
 * Checks one chemical name or value and returns the failure to show, or nothing when the entry
 * passes.
 */
#include "ChemicalChecks.h"

namespace {

// Row numbers follow chemValueFields' order: W is 0 and TSH is 6.
enum Row { W, TC, S, P, LKOW, KPM, TSH };

} // namespace

std::optional<FieldFailure> checkChemicalName(const QString& name) {
    if (name.isEmpty()) {
        return FieldFailure{prog().msg.TitleIncomplete, prog().msg.MsgIncomplete, false};
    }
    return std::nullopt;
}

std::optional<FieldFailure> checkChemicalValue(int row, const QString& text) {
    // The text is parsed at single precision, and a parse failure is returned unchanged.
    const NumberCheck check = checkNumber(text, WorkingPrecision::Single);
    if (check.failure) {
        return check.failure;
    }
    const float x = static_cast<float>(check.value);
    const MessageTexts& msg = prog().msg;
    switch (row) {
    // The data temperature accepts any number, zero and negatives included.
    case TC:
        return std::nullopt;
    case LKOW:
        // Both bounds pass: -3 and 12 are accepted, while 12.5 fails.
        if (x < -3.0f || x > 12.0f) {
            return FieldFailure{msg.TitleBounds, msg.MsgLogKow};
        }
        return std::nullopt;
    // Every other row must be positive; a zero half-life gets its own message.
    default:
        if (x == 0.0f) {
            return FieldFailure{msg.TitleZero, row == TSH ? msg.MsgHalfLife : msg.MsgZero};
        }
        if (x < 0.0f) {
            return FieldFailure{msg.TitleNegative, msg.MsgNegative};
        }
        return std::nullopt;
    }
}
