#include "runtime/TimeFormats.h"

namespace qor::rt {

namespace {
// Written digit by digit: the error manager stamps every traced call with the time of day, and a
// formatted print costs many times this.
QString twoDigits(int a, int b, int c, char sep)
{
    for (int v : {a, b, c})
        if (v < 0 || v > 99)
            return QString::asprintf("%02d%c%02d%c%02d", a, sep, b, sep, c);
    const QChar s = QLatin1Char(sep);
    const auto tens = [](int v) { return QChar(u'0' + v / 10); };
    const auto ones = [](int v) { return QChar(u'0' + v % 10); };
    const QChar text[] = {tens(a), ones(a), s, tens(b), ones(b), s, tens(c), ones(c)};
    return QString(text, 8);
}
} // namespace

QString formatUtcStamp(const QDateTime &utc)
{
    const QDate date = utc.date();
    const QTime time = utc.time();
    if (utc.timeSpec() != Qt::UTC || !date.isValid() || date.year() < 0 || date.year() > 9999)
        return utc.toString(Qt::ISODateWithMs);
    // Each field with its digits, then the character after it.
    const struct { int value, digits; char after; } fields[] = {
        {date.year(), 4, '-'}, {date.month(), 2, '-'}, {date.day(), 2, 'T'}, {time.hour(), 2, ':'},
        {time.minute(), 2, ':'}, {time.second(), 2, '.'}, {time.msec(), 3, 'Z'},
    };
    QChar text[24];
    int at = 0;
    for (const auto &f : fields) {
        int v = f.value;
        for (int d = f.digits - 1; d >= 0; --d, v /= 10)
            text[at + d] = QChar(u'0' + v % 10);
        at += f.digits;
        text[at++] = QLatin1Char(f.after);
    }
    return QString(text, at);
}

QString formatTimeOfDay(const QDateTime &t)
{
    QTime time = t.time();
    return twoDigits(time.hour(), time.minute(), time.second(), ':');
}

QString formatDateTime(const QDateTime &t)
{
    QDate date = t.date();
    return twoDigits(date.day(), date.month(), date.year() % 100, '.') + QLatin1Char(' ')
           + formatTimeOfDay(t);
}

QDateTime localNow() { return QDateTime::currentDateTime(); }

QString timeOfDayNow()
{
    thread_local qint64 second = -1;
    thread_local QString text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        text = formatTimeOfDay(localNow());
        second = now;
    }
    return text;
}

} // namespace qor::rt
