#include "Frame.h"

#include <QPainter>
#include <QStyle>

namespace qb {

namespace {

constexpr int captionLeft = 6; // pixels from the frame's left edge to its caption
constexpr int captionGap = 2;  // pixels of line left out on each side of the caption

} // namespace

Frame::Frame(QWidget* parent, const QString& name, const Place& place, const QString& caption)
    : Control<QGroupBox>(parent, name, place) {
    setTitle(caption);
    setFlat(false);
}

void Frame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    draw(painter);
}

// An etched line on the container's own colour, with no panel of its own: the style's tinted
// panel would set the opaque labels inside apart from it.
void Frame::draw(QPainter& painter) const {
    const QString caption = title();
    const QFontMetrics metrics(font());
    const int lineTop = caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineTop, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    if (caption.isEmpty()) {
        return;
    }
    const QRect captionRect(captionLeft, 0,
                            metrics.horizontalAdvance(QString(caption).remove(QLatin1Char('&'))) +
                                2 * captionGap,
                            metrics.height());
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    style()->drawItemText(&painter, captionRect.adjusted(captionGap, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), caption, QPalette::WindowText);
}

} // namespace qb
