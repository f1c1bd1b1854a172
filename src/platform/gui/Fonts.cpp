/*
 * Builds a QFont from a FontSpec through the installed-family mapping and sets it on a widget.
 */
#include "Fonts.h"

#include "FontNames.h"

#include <QWidget>

namespace qb {

QFont toQFont(const FontSpec& spec) {
    QFont font(installedFontFamily(spec.name));
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    // Italic and underline are forced off, never taken from elsewhere.
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void applyFont(QWidget& widget, const FontSpec& spec) {
    widget.setFont(toQFont(spec));
}

} // namespace qb
