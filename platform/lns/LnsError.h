#pragma once
#include "automation/VbError.h"

#include <QString>
#include <cstdint>

// The error numbers the LNS object-server stand-in raises. The XIF import numbers are the ones the
// device-template library maps to its messages; the others are this stand-in's own.
namespace qor::lns {

namespace LnsErr {
// XIF import (device template member 26)
inline constexpr int32_t XifNotXif = int32_t(0x80044274);
inline constexpr int32_t XifNoXfb = int32_t(0x80044275);
inline constexpr int32_t XifDuplicateProgramId = int32_t(0x800442B5);
inline constexpr int32_t XifSelfDocumentation = int32_t(0x80040441);
inline constexpr int32_t XifDeviceLimit = int32_t(0x80040478);
inline constexpr int32_t XifFormat = int32_t(0x8004426E);
inline constexpr int32_t XifOther = int32_t(0x80044F10);     // unreadable file and the like
// Object model
inline constexpr int32_t ItemNotFound = int32_t(0x80044F01);  // no item of that name or number
inline constexpr int32_t ObjectClosed = int32_t(0x80044F02);  // server, network or system closed
inline constexpr int32_t AccessRefused = int32_t(0x80044F03); // the object refused the access
inline constexpr int32_t DeviceUnreachable = int32_t(0x80044F04);
inline constexpr int32_t InvalidValue = int32_t(0x80044F05);  // malformed value text
inline constexpr int32_t DuplicateName = int32_t(0x80044F06); // create with an existing name
inline constexpr int32_t DatabaseError = int32_t(0x80044F07); // missing, unreadable, locked, other schema
} // namespace LnsErr

inline const QString kLnsSource = QStringLiteral("LcaObjectServer");

// Raise an LNS error with its number and a description that says what failed.
[[noreturn]] void raiseLns(int32_t number, const QString &description);

} // namespace qor::lns
