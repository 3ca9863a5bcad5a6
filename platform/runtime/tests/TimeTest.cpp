/*
 * Verifies the text forms of dates and times and the millisecond clock behind clockMs and sleepMs.
 * The fixed tables need no clock, while timeOfDayNow is compared with the real local time. A
 * ScopedManualClock takes the place of the system clock for as long as it lives, so its tests pass
 * time without waiting; the last test uses the system clock and really sleeps.
 */
#include "runtime/Clock.h"
#include "runtime/TimeFormats.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace qor::rt;

TEST(TimeFormats, TwoDigitsEachIn24Hours)
{
    struct Case { QDate date; QTime time; const char *timeOfDay; const char *dateTime; };
    // Fractions of a second are cut, not rounded: 07:30:00.999 stays 07:30:00. The year shows its
    // last two digits, so 2000 gives "00".
    const Case cases[] = {
        {QDate(2001, 3, 7), QTime(14, 5, 9), "14:05:09", "07.03.01 14:05:09"},
        {QDate(2000, 12, 31), QTime(23, 59, 59), "23:59:59", "31.12.00 23:59:59"},
        {QDate(2009, 1, 1), QTime(0, 0, 0), "00:00:00", "01.01.09 00:00:00"},
        {QDate(2026, 10, 20), QTime(7, 30, 0, 999), "07:30:00", "20.10.26 07:30:00"},
        {QDate(-5, 6, 2), QTime(9, 8, 7), "09:08:07", "02.06.-5 09:08:07"}, // a year before 1: as printed
    };
    for (const Case &c : cases) {
        QDateTime t(c.date, c.time);
        EXPECT_EQ(formatTimeOfDay(t), c.timeOfDay);
        EXPECT_EQ(formatDateTime(t), c.dateTime);
    }
}

TEST(TimeFormats, TheUtcStampIsTheIsoTextWithMilliseconds)
{
    struct Case { QDateTime t; const char *stamp; };
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 17), QTime(22, 9, 46, 123), Qt::UTC), "2026-12-17T22:09:46.123Z"},
        {QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), "1970-01-01T00:00:00.000Z"},
        {QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999), Qt::UTC), "2024-02-29T23:59:59.999Z"},
        {QDateTime(QDate(987, 6, 5), QTime(4, 3, 2, 10), Qt::UTC), "0987-06-05T04:03:02.010Z"},
        {QDateTime(QDate(12345, 1, 2), QTime(3, 4, 5, 6), Qt::UTC), ""}, // beyond ISO dates: as Qt writes it
    };
    for (const Case &c : cases) {
        EXPECT_EQ(formatUtcStamp(c.t), c.stamp);
        EXPECT_EQ(formatUtcStamp(c.t), c.t.toString(Qt::ISODateWithMs));
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The present moment adds an arbitrary millisecond value to the chosen ones of the table.
    EXPECT_EQ(formatUtcStamp(now), now.toString(Qt::ISODateWithMs));
}

TEST(TimeFormats, TheTimeOfDayNowIsTheLocalClocksAlsoAfterTheSecondMoves)
{
    // The second may turn between the calls, so the text may match the reading before or the one
    // after. The second round starts in a later second, where a kept text that was not renewed
    // would match neither.
    for (int round = 0; round < 2; ++round) {
        const QString before = formatTimeOfDay(localNow());
        const QString now = timeOfDayNow();
        const QString after = formatTimeOfDay(localNow());
        EXPECT_TRUE(now == before || now == after) << qPrintable(now) << " between " << qPrintable(before) << " and " << qPrintable(after);
        while (formatTimeOfDay(localNow()) == after) // the next round in the next second
            QThread::msleep(10);
    }
}

TEST(Clock, ManualClockMovesOnlyWhenTold)
{
    ScopedManualClock clock(5000);
    EXPECT_EQ(clockMs(), 5000);
    clock.advance(1500);
    EXPECT_EQ(clockMs(), 6500);
    EXPECT_DOUBLE_EQ(clockSeconds(), 6.5);
    // Under a manual clock a sleep moves the time on: 6500 + 250 = 6750. Zero and negative sleeps
    // change nothing, and sleptMs counts the 250 slept but not the 1500 advanced.
    sleepMs(250);
    EXPECT_EQ(clockMs(), 6750);
    sleepMs(0);
    sleepMs(-10);
    clock.set(100); // never backwards
    EXPECT_EQ(clockMs(), 6750);
    EXPECT_EQ(clock.sleptMs(), 250);
}

TEST(Clock, ScopedClocksRestoreTheOneBefore)
{
    ScopedManualClock outer(1000);
    {
        // The inner clock hides the outer one until its block ends; the outer then shows its own
        // 1000 again, untouched by the 9000.
        ScopedManualClock inner(9000);
        EXPECT_EQ(clockMs(), 9000);
    }
    EXPECT_EQ(clockMs(), 1000);
}

TEST(Clock, SystemClockNeverGoesBackAndSleepsAtLeastTheTimeAsked)
{
    int64_t before = clockMs();
    sleepMs(20);
    int64_t after = clockMs();
    // There is no upper bound, since a busy system may wake the thread later than asked.
    EXPECT_GE(after - before, 20);
    for (int i = 0; i < 1000; ++i) {
        int64_t now = clockMs();
        // Equal readings are allowed, because many calls fall within the same millisecond.
        EXPECT_GE(now, after);
        after = now;
    }
}
