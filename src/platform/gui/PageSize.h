#pragma once

namespace qb {

// The printed page: A4, measured in twips (1/1440 inch) from its top-left corner.
constexpr double TwipsPerInch = 1440;
constexpr double A4WidthTwips = 11906;  // 210 mm
constexpr double A4HeightTwips = 16838; // 297 mm
// Kept clear at every edge where the printer itself chooses (page breaks, images, rich text).
constexpr double PageMarginTwips = 720;

} // namespace qb
