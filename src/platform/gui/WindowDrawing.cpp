#include "WindowDrawing.h"

#include "Form.h"
#include "Frame.h"
#include "WindowPicture.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qb {

namespace {

// The image of a control without a drawing of its own is made at most this many device pixels
// to one of its pixels (four: about 380 dots per inch), however fine the device.
constexpr double MaxImageScale = 4;

// The widget's font sized for the screen it is laid out on, so that on a device of another
// resolution the painter's transform from window pixels gives it its size.
QFont fontAsShown(const QWidget& widget, const QPainter& painter) {
    QFont font = widget.font();
    const double screenDpi = widget.logicalDpiY();
    const double deviceDpi = painter.device()->logicalDpiY();
    if (font.pointSizeF() > 0 && screenDpi > 0 && deviceDpi > 0) {
        font.setPointSizeF(font.pointSizeF() * screenDpi / deviceDpi);
    }
    return font;
}

QPalette::ColorGroup colourGroup(const QWidget& widget) {
    if (!widget.isEnabled()) {
        return QPalette::Disabled;
    }
    return widget.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

void drawPanel(QPainter& painter, const QWidget& widget) {
    if (widget.autoFillBackground()) {
        painter.fillRect(widget.rect(),
                         widget.palette().color(colourGroup(widget), widget.backgroundRole()));
    }
}

// As a plain-text label paints itself: its text within its contents, wrapped when it wraps.
void drawLabel(QPainter& painter, const QLabel& label) {
    drawPanel(painter, label);
    const int margin = label.margin();
    const QRect text = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int flags = int(label.alignment());
    if (label.wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    painter.setFont(fontAsShown(label, painter));
    painter.setPen(label.palette().color(colourGroup(label), label.foregroundRole()));
    painter.drawText(text, flags, label.text());
}

void drawAsImage(QPainter& painter, QWidget& widget) {
    const QTransform device = painter.deviceTransform();
    const double scale = std::clamp(
        std::max(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22())),
        1.0, MaxImageScale);
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.drawImage(QRectF(widget.rect()), image);
}

void drawControls(QPainter& painter, QWidget& container);

void drawControl(QPainter& painter, QWidget& control) {
    painter.save();
    painter.translate(control.pos());
    painter.setClipRect(control.rect(), Qt::IntersectClip);
    if (const auto* label = qobject_cast<const QLabel*>(&control);
        label != nullptr && label->pixmap().isNull() && label->textFormat() == Qt::PlainText) {
        drawLabel(painter, *label);
    } else if (auto* frame = qobject_cast<Frame*>(&control)) {
        drawPanel(painter, *frame);
        painter.setFont(fontAsShown(*frame, painter));
        frame->draw(painter);
        drawControls(painter, *frame);
    } else {
        drawAsImage(painter, control);
    }
    painter.restore();
}

// In the order they are stacked, the lowest first; hidden ones left out.
void drawControls(QPainter& painter, QWidget& container) {
    for (QObject* child : container.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && !control->isWindow() && !control->isHidden()) {
            drawControl(painter, *control);
        }
    }
}

} // namespace

void drawWindowAsShown(QPainter& painter, QWidget& window) {
    painter.save();
    painter.setClipRect(window.rect(), Qt::IntersectClip);
    drawPanel(painter, window);
    if (const auto* picture = dynamic_cast<const WindowPicture*>(&window)) {
        picture->drawPicture(painter);
    }
    if (const auto* form = qobject_cast<const Form*>(&window)) {
        form->drawBorder(painter);
    }
    drawControls(painter, window);
    painter.restore();
}

} // namespace qb
