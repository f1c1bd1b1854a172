#pragma once

#include "Control.h"

#include <QGroupBox>

namespace qb {

// A container with or without a caption; disabling it disables everything in it. Controls
// inside are placed relative to its top-left corner.
class Frame : public Control<QGroupBox> {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const Place& place,
          const QString& caption = QString());

    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }

    // The frame's line and caption, in its own coordinates, the caption in the painter's font.
    void draw(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qb
