#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <optional>

// The desktop's width and height in logical pixels as "1024x768".
QString GetScreenSize();

// New left and top, in twips, of the main window's six groups in the order fmInputs,
// cmdRunSm, fmOutpt, fmCalc, Frame3, Frame2.
using GroupPlaces = std::array<QPoint, 6>;

// The places for a screen text, compared exactly; nullopt keeps the design places.
std::optional<GroupPlaces> screenLayoutFor(const QString& screenText);
