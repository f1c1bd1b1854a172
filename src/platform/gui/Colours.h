#pragma once

#include <QColor>
#include <cstdint>

namespace qb {

// Colours are written &HBBGGRR, blue in the high byte; values with the top bit set name a
// system colour by its index in the low byte.
using VbColour = std::uint32_t;

inline constexpr VbColour vbWindowBackground = 0x80000005;
inline constexpr VbColour vbWindowText = 0x80000008;
inline constexpr VbColour vbTitleBarText = 0x80000009;
inline constexpr VbColour vbButtonFace = 0x8000000F;
inline constexpr VbColour vbButtonText = 0x80000012;

QColor toQColor(VbColour colour);

} // namespace qb
