#pragma once

#include "ProgramState.h"

#include <Colours.h>
#include <QString>
#include <optional>

// The number checks every CheckFields applies to a number field, and the reaction to the
// first field that fails.

// The precision in which a dialog holds the number it has read: the concentrations dialog
// keeps the 8-byte reading, the chemical and environment dialogs store it into a 4-byte float.
enum class WorkingPrecision { Double, Single };

// Why a field was refused: the title and prompt of its box, and whether it is cleared.
struct FieldFailure {
    QString title;
    QString prompt;
    bool clear = true;
};

struct NumberCheck {
    std::optional<FieldFailure> failure;
    double value = 0; // the number read, in the working precision
};

// Presence, numeric test, conversion and magnitude, in this order; the first that fails
// decides. Zero passes; otherwise 3E-38 <= |x| <= 3E+38.
NumberCheck checkNumber(const QString& text, WorkingPrecision precision);

// Shows a validation box with the style MsgStyle and stores its answer in MsgAnswer.
void showFieldMessage(const FieldFailure& failure);

// The back colour of a field highlighted as failed.
inline constexpr qb::Colour FailedFieldColour = 0xC0C000;

// The field-failure reaction: clear the field (unless told not to), highlight it, show the
// box, keep its answer, focus the field and set InputError.
template <class Field>
void failField(Field& field, const FieldFailure& failure) {
    if (failure.clear) {
        field.setText(QString());
    }
    field.setBackColor(FailedFieldColour);
    showFieldMessage(failure);
    field.SetFocus();
    prog().ui.InputError = FlagTrue;
}
