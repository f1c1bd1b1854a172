/*
 * Answers the desktop's size and the free area of a window's screen. Once a test sets a size
 * through setScreenSizeForTesting, every function here answers from it instead of the real screen.
 */
#include "Screen.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qb {

namespace {
std::optional<QSize> s_testSize;
}

QSize screenSizePixels() {
    if (s_testSize) {
        return *s_testSize;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        return screen->geometry().size();
    }
    // With no primary screen the size is 0 by 0, which screenSizeTwips passes on as 0 by 0.
    return QSize(0, 0);
}

QSize screenSizeTwips() {
    const QSize pixels = screenSizePixels();
    return QSize(pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

QRect availableArea(const QWidget& window) {
    if (s_testSize) {
        return QRect(QPoint(0, 0), *s_testSize);
    }
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->availableGeometry()
                             : QRect(QPoint(0, 0), screenSizePixels());
}

void setScreenSizeForTesting(std::optional<QSize> pixels) {
    s_testSize = pixels;
}

} // namespace qb
