#include "runtime/TimeFormats.h"

namespace qor::rt {

namespace {
QString twoDigits(int a, int b, int c, char sep)
{
    return QString::asprintf("%02d%c%02d%c%02d", a, sep, b, sep, c);
}
} // namespace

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

} // namespace qor::rt
