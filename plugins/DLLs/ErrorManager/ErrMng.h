/*
 * Holds what one error manager knows about the program, its user and the current error, and offers
 * it as properties. Most setters only store their value. Those for product name, program folder
 * and language also pass it to the dialog's state, which is why they are defined in the source
 * file. For a report, protocolFacts gathers the fields into one value and BuildProtocol turns that
 * into text, so properties must be set before then to appear in it.
 */
#pragma once
#include "CallHistory.h"
#include "Protocol.h"
#include "Qor_ErrMng.h"

class ErrMng : public Qor_ErrMng {
public:
    ErrMng();

    qor::Variant QorOnError(int32_t ErrorLine, const qor::VbError &ErrorObject, QString Module,
                            QString Procedure) override;
    void QorWriteLogfile(QString &Protocol) override;
    void QorCallStack(QString strCall) override;

    QString getQorErrProductName() override { return m_productName; }
    // Assigning m_productName directly would leave the dialog with the old name; go through this
    // setter.
    void letQorErrProductName(const QString &value) override;
    QString getQorErrLicenseName() override { return m_user.name; }
    void letQorErrLicenseName(const QString &value) override { m_user.name = value; }
    QString getQorErrLicenseCompany() override { return m_user.company; }
    void letQorErrLicenseCompany(const QString &value) override { m_user.company = value; }
    QString getQorErrLicenseStreet() override { return m_user.street; }
    void letQorErrLicenseStreet(const QString &value) override { m_user.street = value; }
    QString getQorErrLicenseTown() override { return m_user.town; }
    void letQorErrLicenseTown(const QString &value) override { m_user.town = value; }
    QString getQorErrLicenseCountry() override { return m_user.country; }
    void letQorErrLicenseCountry(const QString &value) override { m_user.country = value; }
    QString getQorErrLicenseTel() override { return m_user.telephone; }
    void letQorErrLicenseTel(const QString &value) override { m_user.telephone = value; }
    QString getQorErrLicenseFax() override { return m_user.fax; }
    void letQorErrLicenseFax(const QString &value) override { m_user.fax = value; }
    QString getQorErrLicenseSN() override { return m_serialNumber; }
    void letQorErrLicenseSN(const QString &value) override { m_serialNumber = value; }
    int16_t getQorErrAppMajor() override { return m_major; }
    void letQorErrAppMajor(int16_t value) override { m_major = value; }
    int16_t getQorErrAppMinor() override { return m_minor; }
    void letQorErrAppMinor(int16_t value) override { m_minor = value; }
    int16_t getQorErrAppRevision() override { return m_revision; }
    void letQorErrAppRevision(int16_t value) override { m_revision = value; }
    QString getQorErrAppPath() override { return m_appPath; }
    void letQorErrAppPath(const QString &value) override;
    QString getQorErrLogFile() override { return m_logFile; }
    void letQorErrLogFile(const QString &value) override { m_logFile = value; }
    qor::VbBool getQorSaveErrLogFile() override { return m_saveLog; }
    void letQorSaveErrLogFile(qor::VbBool value) override { m_saveLog = value; }
    qor::VbBool getQorErrToolTips() override { return m_toolTips; }
    void letQorErrToolTips(qor::VbBool value) override { m_toolTips = value; }
    int16_t getQorErrLanguage() override { return m_language; }
    void letQorErrLanguage(int16_t value) override;
    qor::ObjectRef getQorErrParentForm() override { return m_parentForm; }
    // The stored reference shares ownership, so the form object lives at least until another value
    // is set or the manager goes.
    void setQorErrParentForm(qor::ObjectRef &value) override { m_parentForm = value; }
    QString getQorErrSupportHeader() override { return m_supportHeader; }
    void letQorErrSupportHeader(const QString &value) override { m_supportHeader = value; }

private:
    // Copies the fields into a separate value, so the text can be built without access to this
    // object.
    kestrom::ProtocolFacts protocolFacts() const;
    QString BuildProtocol() const;
    void LocalizeErrorForm();

    kestrom::CallHistory m_history;
    // Read by protocolFacts, so it has to be filled before a protocol is built.
    kestrom::ErrorFields m_error;
    // How many QorOnError calls of this object are running; the call history records only at 0.
    int m_depth = 0;

    QString m_productName;
    // Name, company and address properties write into this one structure, while the serial number
    // is kept apart.
    kestrom::UserInfo m_user;
    QString m_serialNumber;
    // Sixteen bits each, so a version part can be at most 32767.
    int16_t m_major = 0, m_minor = 0, m_revision = 0;
    QString m_appPath;
    QString m_logFile;
    qor::VbBool m_saveLog;
    qor::VbBool m_toolTips;
    // The constructor copies this default to the dialog; later changes go through
    // letQorErrLanguage to keep both equal.
    int16_t m_language = 1000;
    qor::ObjectRef m_parentForm;
    QString m_supportHeader;
};
