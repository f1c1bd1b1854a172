#pragma once

#include <QString>

// The text under which the user sees a computed value: the value's range chooses scientific
// form or a fixed count of decimals (the negative side is not the mirror of the positive).
// The bounds are compared at the argument's own precision, so pass a 4-byte value as a float:
// the float nearest 0.01 shows "0.0100", the float nearest -0.01 "-0.01".
QString FormatForDisplay(float x);
QString FormatForDisplay(double x);
