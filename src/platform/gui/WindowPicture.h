#pragma once

class QPainter;

namespace qb {

// A window that draws a picture of its own behind its controls (a background drawing): the
// window paints it on the screen and the printer on the page, from the same code.
class WindowPicture {
public:
    virtual ~WindowPicture() = default;
    // In the window's pixel coordinates, from its top-left corner.
    virtual void drawPicture(QPainter& painter) const = 0;
};

} // namespace qb
