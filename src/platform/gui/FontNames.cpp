/*
 * Maps design-time font names to an installed family, matching the two sans-serif names without
 * regard to case.
 */
#include "FontNames.h"

namespace qb {

QString installedFontFamily(const QString& designName) {
    if (designName.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        designName.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Liberation Sans");
    }
    return designName;
}

} // namespace qb
