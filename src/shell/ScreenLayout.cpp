/*
 * Formats the desktop size as text and looks up, for a few exact screen texts, where the main
 * window's six groups go. The table rows hold the places.
 */
#include "ScreenLayout.h"

#include "Screen.h"

QString GetScreenSize() {
    const QSize size = qb::screenSizePixels();
    // A 1024 by 768 desktop gives "1024x768", spelled the way the table rows are.
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

std::optional<GroupPlaces> screenLayoutFor(const QString& screenText) {
    struct Row {
        const char* screen;
        GroupPlaces places;
    };
    // "640x480" is the design; every size not listed keeps it too.
    static const std::array<Row, 5> Rows = {{
        {"800x600",
         {QPoint(840, 1440), QPoint(4200, 3800), QPoint(5520, 1440), QPoint(9000, 1500),
          QPoint(9000, 2620), QPoint(9000, 4680)}},
        {"1024x768",
         {QPoint(1400, 2660), QPoint(5500, 5430), QPoint(7500, 2660), QPoint(11500, 2710),
          QPoint(11500, 3840), QPoint(11500, 5900)}},
        {"1152x864",
         {QPoint(2100, 3250), QPoint(6200, 5900), QPoint(8500, 3250), QPoint(12500, 3320),
          QPoint(12500, 4450), QPoint(12500, 6500)}},
        {"1280x768",
         {QPoint(2100, 3250), QPoint(6200, 5900), QPoint(8500, 3250), QPoint(12500, 3320),
          QPoint(12500, 4450), QPoint(12500, 6500)}},
        {"1280x1024",
         {QPoint(3000, 4500), QPoint(7150, 7000), QPoint(9500, 4500), QPoint(13500, 4560),
          QPoint(13500, 5700), QPoint(13500, 7740)}},
    }};
    // Linear search with an exact, case-sensitive match. "1024x768" returns the second row, while
    // "1366x768" or "1024 x 768" match nothing. The 1152x864 and 1280x768 rows hold identical
    // places.
    for (const Row& row : Rows) {
        if (screenText == QLatin1String(row.screen)) {
            return row.places;
        }
    }
    // No row matched, so the caller keeps the design places.
    return std::nullopt;
}
