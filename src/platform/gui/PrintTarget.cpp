#include "PrintTarget.h"

#include "FontNames.h"

#include <QtMath>

namespace qb {

QFont twipFont(const TextStyle& style) {
    QFont font(installedFontFamily(style.fontName));
    font.setPixelSize(qMax(1, qRound(style.fontSize * 20)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    // Hinting would make widths depend on the device; page layout must not.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace qb
