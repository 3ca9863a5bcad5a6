/*
 * Fills the version record from uname(2): systemVersion makes the call and leaves the parsing to
 * versionFromUname, which works on plain texts.
 */
#include "system/VersionInfo.h"

#include <QRegularExpression>

#include <sys/utsname.h>

namespace qor::sys {

VersionInfo versionFromUname(const QString &sysname, const QString &release, const QString &version)
{
    VersionInfo info;
    // Anchored at the start, with the later numbers optional: "5.10" gives 5, 10 and an empty
    // capture, which toUInt reads as 0; "odd" gives 0 throughout.
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const auto m = numbers.match(release);
    info.major = m.captured(1).toUInt();
    info.minor = m.captured(2).toUInt();
    info.build = m.captured(3).toUInt();
    info.platformId = kPlatformIdLinux;
    info.servicePack = QStringList{sysname, release, version}.join(QLatin1Char(' ')).trimmed().left(kServicePackMax);
    return info;
}

VersionInfo systemVersion()
{
    struct utsname u {};
    if (::uname(&u) != 0)
        return {};
    return versionFromUname(QString::fromLocal8Bit(u.sysname), QString::fromLocal8Bit(u.release),
                            QString::fromLocal8Bit(u.version));
}

} // namespace qor::sys
