#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace qb {

// A design-time font: face name, size in points, weight.
struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
};

QFont toQFont(const FontSpec& spec);

// Sets every attribute explicitly, so a bold frame does not make its children bold.
void applyFont(QWidget& widget, const FontSpec& spec);

} // namespace qb
