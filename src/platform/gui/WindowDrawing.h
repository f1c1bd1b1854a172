#pragma once

class QPainter;
class QWidget;

namespace qb {

// Draws the window as the screen shows it onto any painter, in the window's pixel coordinates:
// its background colour, its own picture, its border, and each visible control on top of the
// ones before it: a frame as lines with its caption and its controls, a label as its panel and
// its text in its font, colour and alignment. On a printer all of it stays vector and the texts
// stay text. A control of any other kind goes onto the page as its image.
void drawWindowAsShown(QPainter& painter, QWidget& window);

} // namespace qb
