#pragma once

#include <QRect>
#include <QString>
#include <gtest/gtest.h>

namespace qb::testing {

// The tooltip of a text too long for the screen: it begins with the text's start and ends in
// an ellipsis, and each of its lines fits the area, measured in the tooltip's font.
::testing::AssertionResult isCutToScreen(const QString& toolTip, const QString& text,
                                         const QRect& area);

} // namespace qb::testing
