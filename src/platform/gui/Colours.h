#pragma once

#include <QColor>
#include <cstdint>

namespace qb {

// Colours are written &HBBGGRR, blue in the high byte; values with the top bit set name a
// system colour by its index in the low byte.
using Colour = std::uint32_t;

inline constexpr Colour sysWindowBackground = 0x80000005;
inline constexpr Colour sysWindowText = 0x80000008;
inline constexpr Colour sysTitleBarText = 0x80000009;
inline constexpr Colour sysButtonFace = 0x8000000F;
inline constexpr Colour sysButtonText = 0x80000012;

QColor toQColor(Colour colour);

} // namespace qb
