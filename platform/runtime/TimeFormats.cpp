#include "runtime/TimeFormats.h"

#include <initializer_list>

namespace qor::rt {

namespace {
// A number with a fixed count of digits, then the character after it ('\0': none).
struct Field {
    int value, digits;
    char after;
};

// Written digit by digit: the error manager stamps every traced call with the time of day and the
// network database every record with the date, and a formatted print costs many times this. Each
// value must fit its digits.
QString fieldsText(std::initializer_list<Field> fields)
{
    QChar text[32];
    int at = 0;
    for (const Field &f : fields) {
        int v = f.value;
        for (int d = f.digits - 1; d >= 0; --d, v /= 10)
            text[at + d] = QChar(u'0' + v % 10);
        at += f.digits;
        if (f.after)
            text[at++] = QLatin1Char(f.after);
    }
    return QString(text, at);
}

QString twoDigits(int a, int b, int c, char sep)
{
    for (int v : {a, b, c})
        if (v < 0 || v > 99)
            return QString::asprintf("%02d%c%02d%c%02d", a, sep, b, sep, c);
    return fieldsText({{a, 2, sep}, {b, 2, sep}, {c, 2, '\0'}});
}
} // namespace

QString formatUtcStamp(const QDateTime &utc)
{
    const QDate date = utc.date();
    const QTime time = utc.time();
    if (utc.timeSpec() != Qt::UTC || !date.isValid() || date.year() < 0 || date.year() > 9999)
        return utc.toString(Qt::ISODateWithMs);
    return fieldsText({{date.year(), 4, '-'}, {date.month(), 2, '-'}, {date.day(), 2, 'T'}, {time.hour(), 2, ':'},
                       {time.minute(), 2, ':'}, {time.second(), 2, '.'}, {time.msec(), 3, 'Z'}});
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
