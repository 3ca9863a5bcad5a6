/*
 * Tells a start by automation from a start by hand: the switches are examined first, then the
 * environment, and detectStartMode() hands the result to App.
 */
#include "outproc/StartMode.h"

#include <QCoreApplication>

namespace qor::outproc {

StartMode startModeFromArguments(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        // A lone "-" is too short to be a switch, and "--Embedding" leaves "-Embedding", which
        // does not match.
        if (a.size() < 2 || (a[0] != u'-' && a[0] != u'/'))
            continue;
        const QString word = a.mid(1);
        if (word.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0
            || word.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0)
            return StartMode::Automation;
    }
    if (!qEnvironmentVariableIsEmpty("DBUS_STARTER_BUS_TYPE"))
        return StartMode::Automation;
    return StartMode::Standalone;
}

StartMode detectStartMode()
{
    const StartMode mode = startModeFromArguments(QCoreApplication::arguments());
    App::setStartMode(mode);
    return mode;
}

} // namespace qor::outproc
