/*
 * Turns one clock reading into zero-padded date and time texts, reading the clock through a
 * replaceable function and falling back to local system time when none is set.
 */
#include "DateTimeText.h"

#include <utility>

namespace qb {
namespace {

// Built on first call; stays empty until setClockForTests stores a function.
std::function<QDateTime()>& testClock() {
    static std::function<QDateTime()> clock;
    return clock;
}

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

DateTimeTexts dateTimeTexts(const QDateTime& reading) {
    const QDate date = reading.date();
    const QTime time = reading.time();
    // Year padded to four digits, so year 987, month 3, day 5 gives 0987-03-05.
    return {QStringLiteral("%1-%2-%3")
                .arg(date.year(), 4, 10, QLatin1Char('0'))
                .arg(twoDigits(date.month()), twoDigits(date.day())),
            QStringLiteral("%1:%2:%3")
                .arg(twoDigits(time.hour()), twoDigits(time.minute()), twoDigits(time.second()))};
}

DateTimeTexts currentDateTimeTexts() {
    const std::function<QDateTime()>& clock = testClock();
    return dateTimeTexts(clock ? clock() : QDateTime::currentDateTime());
}

void setClockForTests(std::function<QDateTime()> clock) {
    testClock() = std::move(clock);
}

} // namespace qb
