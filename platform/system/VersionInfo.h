#pragma once
#include <QString>
#include <cstdint>

// The operating system's version record, in the shape the error protocol prints (record size,
// major, minor, build, platform id, service-pack text). On Linux it is filled from uname(2):
// - major, minor, build: the first three numbers of the kernel release ("6.1.0-18-amd64" gives
//   6, 1, 0; a missing number is 0);
// - platform id: kPlatformIdLinux, which names none of the platform's own families (0, 1, 2), so
//   the protocol's platform line stays empty;
// - service-pack text: "<system name> <release> <version>" ("Linux 6.1.0-18-amd64 #1 SMP ..."),
//   cut to 127 characters (the record's 128-character field with its NUL).
// When uname fails every field but the size is 0 and the text is empty.
namespace qor::sys {

inline constexpr uint32_t kVersionRecordSize = 148;
inline constexpr uint32_t kPlatformIdLinux = 10;
inline constexpr int kServicePackMax = 127;

struct VersionInfo {
    uint32_t size = kVersionRecordSize;
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    uint32_t platformId = 0;
    QString servicePack;
};

VersionInfo systemVersion();

// The record from uname's three texts (exposed for tests).
VersionInfo versionFromUname(const QString &sysname, const QString &release, const QString &version);

} // namespace qor::sys
