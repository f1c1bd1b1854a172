#pragma once

#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace qb {

// The desktop's size in pixels, and in twips.
QSize screenSizePixels();
QSize screenSizeTwips();
// The part of the screen the window is on that windows may take (the desktop less its panels),
// in pixels; a test's screen size is all free.
QRect availableArea(const QWidget& window);

// Tests give the screen a size of their choice; nullopt goes back to the real screen.
void setScreenSizeForTesting(std::optional<QSize> pixels);

} // namespace qb
