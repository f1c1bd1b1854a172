/*
 * Checks that the date and time texts come from one clock reading and pad every field to a fixed
 * width. It also checks that they fall back to the system clock once the test clock is cleared.
 */
#include "DateTimeText.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeText, DateAndTimeOfOneReading) {
    int readings = 0;
    // The counting clock shows that both texts come from a single reading, so a date and a time
    // can never come from two different moments.
    qb::setClockForTests([&readings] {
        ++readings;
        return QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9));
    });
    const qb::DateTimeTexts texts = qb::currentDateTimeTexts();
    // Puts the system clock back for the tests that follow.
    qb::setClockForTests({});
    EXPECT_EQ(texts.date.toStdString(), "2026-12-15");
    EXPECT_EQ(texts.time.toStdString(), "14:05:09");
    EXPECT_EQ(readings, 1);
}

TEST(DateTimeText, PadsEveryField) {
    const qb::DateTimeTexts texts = qb::dateTimeTexts(QDateTime(QDate(987, 1, 2), QTime(0, 0, 0)));
    EXPECT_EQ(texts.date.toStdString(), "0987-01-02");
    EXPECT_EQ(texts.time.toStdString(), "00:00:00");
}

TEST(DateTimeText, SystemClockWhenNoneIsSet) {
    const QDateTime before = QDateTime::currentDateTime();
    const qb::DateTimeTexts texts = qb::currentDateTimeTexts();
    EXPECT_EQ(texts.date.size(), 10);
    EXPECT_EQ(texts.time.size(), 8);
    // Comparing the texts works because the zero-padded year-month-day form sorts the same way the
    // dates do.
    EXPECT_GE(texts.date, qb::dateTimeTexts(before).date);
}

} // namespace
