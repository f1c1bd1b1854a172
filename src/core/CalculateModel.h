#pragma once

#include <QString>

// Why a computation stopped.
enum class ModelFault { None, DivisionByZero, ZeroDividedByZero, Overflow };

struct [[nodiscard]] ModelResult {
    ModelFault fault = ModelFault::None;
    int step = 0;   // the step that failed, 1 to 26
    QString member; // the member it could not store, e.g. "DENSP" or "PCW(2)"

    bool ok() const { return fault == ModelFault::None; }
    QString error() const; // e.g. "PCW(2): zero divided by zero (step 17)"
};

// Derives every parameter and result of the simulation state from its inputs, in 26 steps.
// Each result is rounded to a 4-byte float when stored and later steps read the stored value.
// At the first result that is a division by zero, zero divided by zero or beyond the 4-byte
// range it stops: that member and the later ones keep their previous values, the earlier ones
// hold their new values, and nothing infinite or undefined is ever stored.
[[nodiscard]] ModelResult CalculateModel();
