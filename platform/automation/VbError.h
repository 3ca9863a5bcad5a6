#pragma once
#include <QString>
#include <cstdint>
#include <exception>
#include <string>

namespace qor {

// The platform's run-time error numbers that this system raises or tests.
namespace ErrNo {
inline constexpr int32_t InvalidCall = 5;          // invalid procedure call or argument
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t BadFileNameOrNumber = 52;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t BadFileMode = 54;
inline constexpr int32_t FileAlreadyOpen = 55;
inline constexpr int32_t DeviceIoError = 57;
inline constexpr int32_t DiskFull = 61;
inline constexpr int32_t InputPastEnd = 62;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t PathFileAccessError = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t ObjectNotSet = 91;         // object variable not set
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t InvalidPictureOrResource = 326;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t KeyNotUnique = 35602;     // key is not unique in collection
inline constexpr int32_t CantCreateObject = 429;   // ActiveX component can't create object
inline constexpr int32_t NotSupported = 438;       // object doesn't support this property or method
inline constexpr int32_t ElementNotFound = 35601;  // element not found (collections by key)
inline constexpr int32_t UserError = 10000;        // the plug-ins' own "INI - File Error" errors
inline constexpr int32_t MissingResourceString = 32700; // a string id the table lacks (not 326!)
inline constexpr int32_t CancelError = 32755;      // a common dialog cancelled with CancelError set
inline constexpr int32_t SystemOutOfMemory = int32_t(0x8007000E);
inline constexpr int32_t ReadOnlyProperty = int32_t(0x80044E22);
} // namespace ErrNo

// The platform's standard description of an error number ("" for numbers it has none for).
QString standardDescription(int32_t number);

// A run-time error: number, source and description, thrown as a C++ exception.
class VbError : public std::exception {
public:
    VbError(int32_t number, QString source = {}, QString description = {});

    int32_t number() const { return m_number; }
    const QString &source() const { return m_source; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    int32_t m_number;
    QString m_source;
    QString m_description;
    std::string m_what;
};

// Raise a run-time error; an empty description takes the standard one.
[[noreturn]] void raiseError(int32_t number, const QString &source = {}, const QString &description = {});

// The sticky "last error" (the platform's Err object): set when a statement fails in an
// ignore-errors stretch, so that a procedure can test the error state once at its end.
class ErrObject {
public:
    int32_t number() const { return m_number; }
    const QString &source() const { return m_source; }
    const QString &description() const { return m_description; }
    bool isSet() const { return m_number != 0; }
    void set(const VbError &e);
    void clear();
    [[noreturn]] void raiseError(int32_t number, const QString &source = {}, const QString &description = {});
    VbError toError() const { return VbError(m_number, m_source, m_description); }

private:
    int32_t m_number = 0;
    QString m_source;
    QString m_description;
};

// The one Err object of the (single) user-interface thread.
ErrObject &Err();

// Turn any exception escaping a statement into a run-time error: std::bad_alloc becomes 7,
// other standard exceptions become 5 with their message.
VbError toVbError(std::exception_ptr e);

} // namespace qor
