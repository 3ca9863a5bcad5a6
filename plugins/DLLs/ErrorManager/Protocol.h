#pragma once
#include "ResText.h"

#include "system/VersionInfo.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

// The error protocol: a plain text of CR LF-ended lines with the product, the support advice, the
// user information, the program version, the error, the call history and the system information.
namespace kestrom {

// The error that QorOnError handles, as its texts.
struct ErrorFields {
    QString module;
    QString procedure;
    QString line;
    QString number;
    QString description;
};

// The user information, in the order the protocol prints it.
struct UserInfo {
    QString name, company, street, town, country, telephone, fax;
};

// Everything a protocol shows.
struct ProtocolFacts {
    QString productName;
    QString supportHeader; // empty: the library's own advice text
    UserInfo user;
    QString serialNumber;
    int16_t major = 0, minor = 0, revision = 0;
    ErrorFields error;
    QDateTime when;
    QStringList history; // oldest first
    qor::sys::VersionInfo version;
};

// The program line: "<product> <major>.<minor>.<revision>" and, with a serial number,
// ", Serial Number: <sn>".
QString buildProgramInfo(const ProtocolFacts &facts, const Texts &text);
QString buildProtocol(const ProtocolFacts &facts, const Texts &text);

// The characters before the first NUL; a text without NUL is returned whole.
QString cutAtNull(const QString &text);

} // namespace kestrom
