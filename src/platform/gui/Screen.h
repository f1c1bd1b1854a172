#pragma once

#include <QSize>
#include <optional>

namespace qb {

// The desktop's size in pixels, and in twips.
QSize screenSizePixels();
QSize screenSizeTwips();

// Tests give the screen a size of their choice; nullopt goes back to the real screen.
void setScreenSizeForTesting(std::optional<QSize> pixels);

} // namespace qb
