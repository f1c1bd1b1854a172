/*
 * Backs a gtest assertion that a tooltip shortened to the screen keeps the start of the full text,
 * ends in an ellipsis, and fits the area in height and in the width of each line, measured in
 * QToolTip's font.
 */
#include "ToolTipFit.h"

#include <QFontMetrics>
#include <QStringList>
#include <QToolTip>

namespace qb::testing {

::testing::AssertionResult isCutToScreen(const QString& toolTip, const QString& text,
                                         const QRect& area) {
    const QStringList lines = toolTip.split(u'\n');
    // Only the first line is compared with the text's start. An empty first line fails, although
    // every string starts with an empty one.
    if (lines.front().isEmpty() || !text.startsWith(lines.front())) {
        return ::testing::AssertionFailure() << "does not begin with the text's start";
    }
    if (!toolTip.endsWith(u'\u2026')) {
        return ::testing::AssertionFailure() << "does not end in an ellipsis";
    }
    const QFontMetrics metrics(QToolTip::font());
    // Height is the line count times lineSpacing; for example, 5 lines at 16 px spacing need 80
    // px.
    if (lines.size() * metrics.lineSpacing() > area.height()) {
        return ::testing::AssertionFailure()
               << lines.size() << " lines, taller than the " << area.height() << " px area";
    }
    for (const QString& line : lines) {
        if (const int width = metrics.horizontalAdvance(line); width > area.width()) {
            return ::testing::AssertionFailure()
                   << "a line " << width << " px wide, wider than the " << area.width()
                   << " px area";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace qb::testing
