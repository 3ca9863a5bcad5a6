// The manager's object: creation, the properties that reach the dialog, the call history, the
// protocol and the log file.
#include "ErrMng.h"

#include "ErrMngSeams.h"
#include "ErrorUi.h"
#include "LibraryObjects.h"
#include "LogFile.h"
#include "PassOver.h"

#include "automation/ClassRegistry.h"
#include "runtime/TimeFormats.h"

using namespace kestrom;

QOR_REGISTER_CLASS(ErrMng, "Qor_ErrorManager.Qor_ErrMng");

ErrMng::ErrMng()
{
    // Gives the dialog the default language, so that its state and m_language agree from the
    // start.
    passOver([&] {
        errorUi().dialog().state.language = m_language;
        LocalizeErrorForm();
    });
}

// The name is kept twice: the member goes into the protocol, the dialog's copy into message titles
// and the saved file's name.
void ErrMng::letQorErrProductName(const QString &value)
{
    m_productName = value;
    errorUi().dialog().state.productName = value;
}

void ErrMng::letQorErrAppPath(const QString &value)
{
    m_appPath = value;
    errorUi().dialog().state.appPath = value;
}

void ErrMng::letQorErrLanguage(int16_t value)
{
    m_language = value;
    errorUi().dialog().state.language = value;
}

void ErrMng::QorCallStack(QString strCall)
{
    // Calls recorded while an error is being handled would push out the entries that led up to it.
    if (m_depth > 0)
        return;
    m_history.record(timeOfDayNow() + QLatin1Char(' ') + strCall);
}

void ErrMng::QorWriteLogfile(QString &Protocol)
{
    // Without a file name the path would be just the program folder. The m_saveLog switch is not
    // consulted here.
    if (m_logFile.isEmpty())
        return;
    QString path = normalizePath(m_appPath) + m_logFile;
    appendToLog(path, Protocol);
}

ProtocolFacts ErrMng::protocolFacts() const
{
    ProtocolFacts f;
    f.productName = m_productName;
    f.supportHeader = m_supportHeader;
    f.user = m_user;
    f.serialNumber = m_serialNumber;
    f.major = m_major;
    f.minor = m_minor;
    f.revision = m_revision;
    f.error = m_error;
    // The clock is read at each call, so the time is that of building the protocol.
    f.when = localNow();
    f.history = m_history.oldestFirst();
    f.version = systemVersion();
    return f;
}

QString ErrMng::BuildProtocol() const { return buildProtocol(protocolFacts(), Texts(m_language)); }
