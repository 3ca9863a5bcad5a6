#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The registry stand-in's content and its text form. The file is a REGEDIT4 export in code page
// 1252 with CR LF line ends:
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\LonWorks\LCA\Plug-Ins\P]
//   @="P.Application"
//   "Name"="Light \"A\" \\ B"
//
// Key and value names compare without regard to case and keep the case they were written with.
// String data escapes "\\", "\"" and the control characters line feed "\n", carriage return "\r"
// and NUL "\0". Values of other types (dword:, hex:, hex(n):, continued over several lines with a
// trailing "\") are kept exactly as they stand, so that a rewrite never loses them. Lines that
// begin with ";" are comments (a rewrite drops them). The text form names only one root,
// HKEY_LOCAL_MACHINE: the store is the machine-wide one.
namespace qor::sys {

inline constexpr const char *kRegistryRoot = "HKEY_LOCAL_MACHINE";

struct RegValue {
    QString name;          // "" is the key's default value ("@")
    bool isString = true;  // REG_SZ; otherwise `data` holds the typed text after "=" exactly
    QString data;
};

struct RegKey {
    QString name;
    std::vector<RegValue> values; // in the order they were written
    std::vector<RegKey> children; // in the order they were created

    RegKey *child(const QString &childName);
    const RegKey *child(const QString &childName) const;
    RegKey &childOrNew(const QString &childName);
    RegValue *value(const QString &valueName);
    const RegValue *value(const QString &valueName) const;
    // Sets a string value: an existing value of that name is replaced where it stands, a new one
    // is added at the end.
    void setString(const QString &valueName, const QString &data);
    bool removeValue(const QString &valueName);
    bool removeChild(const QString &childName);
};

// Splits "SOFTWARE\LonWorks\..." (an optional leading "HKEY_LOCAL_MACHINE\" is dropped) into its
// parts; "" is the root. Raises error 5 for an empty part (a leading, doubled or trailing "\"), a
// line break, or a character that code page 1252 cannot hold.
QStringList splitKeyPath(const QString &keyPath);

class RegDocument {
public:
    RegKey &root() { return m_root; }
    const RegKey &root() const { return m_root; }

    RegKey *find(const QStringList &parts);
    const RegKey *find(const QStringList &parts) const;
    RegKey &findOrCreate(const QStringList &parts);
    bool remove(const QStringList &parts); // a key with everything below it; never the root

    // Reads the text form. `origin` names the file in error messages. A malformed text raises
    // run-time error 75 whose description names the file, the line number and the fault.
    static RegDocument parse(const QByteArray &bytes, const QString &origin);
    QByteArray serialize() const;

private:
    RegKey m_root{QString::fromLatin1(kRegistryRoot), {}, {}};
};

} // namespace qor::sys
