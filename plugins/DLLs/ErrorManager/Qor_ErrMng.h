#pragma once
#include "automation/Dispatch.h"
#include "automation/VbError.h"

#include <QString>
#include <cstdint>

// The error manager: the call history of traced procedures, the routing of their run-time errors
// (the modal error dialog, the error protocol, the log file) and the answer how the failing
// procedure goes on. One object per program; the error dialog is shared by every object of the
// process. Booleans that the manager tests count as true only when they are -1.
class QOR_AUTOMATION_CLASS Qor_ErrMng : public qor::AutomationObject {
public:
    // Routes one run-time error of a traced procedure: appends the protocol to the log, shows the
    // dialog and answers 2 (leave the procedure) when it is closed; errors 7, 326 and &H8007000E
    // show the critical memory message instead, are not logged, and answer 3 (end the program).
    // A call made while the dialog is open logs its protocol, shows nothing and answers 2 at once.
    // The answer is a Variant holding a 16-bit integer.
    virtual qor::Variant QorOnError(int32_t ErrorLine, const qor::VbError &ErrorObject, QString Module,
                                    QString Procedure) = 0;
    // Appends Protocol and CR LF to the log file (code page 1252); nothing when QorErrLogFile is
    // empty. A log that cannot be written is left as it was, without an error.
    virtual void QorWriteLogfile(QString &Protocol) = 0;
    // Records "hh:mm:ss <strCall>" in the call history of the last 20 entries; nothing while
    // QorOnError runs.
    virtual void QorCallStack(QString strCall) = 0;

    // Product name: dialog caption, protocol heading and program line, name of the saved protocol.
    virtual QString getQorErrProductName() = 0;
    virtual void letQorErrProductName(const QString &value) = 0;
    // User information printed in the protocol.
    virtual QString getQorErrLicenseName() = 0;
    virtual void letQorErrLicenseName(const QString &value) = 0;
    virtual QString getQorErrLicenseCompany() = 0;
    virtual void letQorErrLicenseCompany(const QString &value) = 0;
    virtual QString getQorErrLicenseStreet() = 0;
    virtual void letQorErrLicenseStreet(const QString &value) = 0;
    virtual QString getQorErrLicenseTown() = 0;
    virtual void letQorErrLicenseTown(const QString &value) = 0;
    virtual QString getQorErrLicenseCountry() = 0;
    virtual void letQorErrLicenseCountry(const QString &value) = 0;
    virtual QString getQorErrLicenseTel() = 0;
    virtual void letQorErrLicenseTel(const QString &value) = 0;
    virtual QString getQorErrLicenseFax() = 0;
    virtual void letQorErrLicenseFax(const QString &value) = 0;
    // Serial number; when not empty it ends the protocol's program line.
    virtual QString getQorErrLicenseSN() = 0;
    virtual void letQorErrLicenseSN(const QString &value) = 0;
    // Program version in the protocol's program line.
    virtual int16_t getQorErrAppMajor() = 0;
    virtual void letQorErrAppMajor(int16_t value) = 0;
    virtual int16_t getQorErrAppMinor() = 0;
    virtual void letQorErrAppMinor(int16_t value) = 0;
    virtual int16_t getQorErrAppRevision() = 0;
    virtual void letQorErrAppRevision(int16_t value) = 0;
    // Program folder: the log file and the saved protocol go there.
    virtual QString getQorErrAppPath() = 0;
    virtual void letQorErrAppPath(const QString &value) = 0;
    // Name of the log file in the program folder; empty: no log is written.
    virtual QString getQorErrLogFile() = 0;
    virtual void letQorErrLogFile(const QString &value) = 0;
    // -1: QorOnError appends every protocol to the log file.
    virtual qor::VbBool getQorSaveErrLogFile() = 0;
    virtual void letQorSaveErrLogFile(qor::VbBool value) = 0;
    // -1: the dialog's labels and buttons get tool tips.
    virtual qor::VbBool getQorErrToolTips() = 0;
    virtual void letQorErrToolTips(qor::VbBool value) = 0;
    // Language base of every text: 1000 English (the default), 2000 German.
    virtual int16_t getQorErrLanguage() = 0;
    virtual void letQorErrLanguage(int16_t value) = 0;
    // The form over which the dialog is centred; nothing: centred on the screen.
    virtual qor::ObjectRef getQorErrParentForm() = 0;
    virtual void setQorErrParentForm(qor::ObjectRef &value) = 0;
    // The protocol's general advice; empty: the library's own advice text.
    virtual QString getQorErrSupportHeader() = 0;
    virtual void letQorErrSupportHeader(const QString &value) = 0;
};
