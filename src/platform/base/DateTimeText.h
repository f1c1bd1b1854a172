#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace qb {

// The date "2026-12-15" and the time "14:05:09" of one clock reading, so the two never straddle
// midnight; no commas, so they can go into a CSV field as they are.
struct DateTimeTexts {
    QString date;
    QString time;
};

DateTimeTexts dateTimeTexts(const QDateTime& reading);

// Reads the clock once (local time).
DateTimeTexts currentDateTimeTexts();

// Replaces the clock; an empty function restores the system clock.
void setClockForTests(std::function<QDateTime()> clock);

} // namespace qb
