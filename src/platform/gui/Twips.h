#pragma once

#include <QRect>
#include <cmath>

namespace qb {

// Places and sizes of windows and controls are written in twips, 15 to a logical pixel.
inline constexpr int twipsPerPixel = 15;

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}
inline int pixelsToTwips(int pixels) {
    return pixels * twipsPerPixel;
}

// Left, top, width and height in twips, relative to the container.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect placeToPixels(const Place& place) {
    return QRect(twipsToPixels(place.left), twipsToPixels(place.top), twipsToPixels(place.width),
                 twipsToPixels(place.height));
}

} // namespace qb
