/*
 * Reads the key=value description of a demo device and derives from it the paths by which the
 * network tool and the template import reach that device. The two-argument reader does the parsing
 * and reports a problem as text; the one-argument form calls it and raises the text as an error.
 */
#include "DeviceDescription.h"

#include "automation/VbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plugintest {

QString DeviceDescription::configurePath(const QString &system) const
{
    return QStringList{QLatin1String(kDemoNetwork), system, subsystem, device, block}.join(u'/');
}

QString DeviceDescription::itemPath(const QString &item) const { return objectItemPath(block, item); }

QString DeviceDescription::objectItemPath(const QString &object, const QString &item) const
{
    return QStringList{QLatin1String(kDemoNetwork), subsystem, device, object, item}.join(u'/');
}

QString DeviceDescription::xifPath() const
{
    return QFileInfo(xif).isAbsolute() ? xif : QDir(QCoreApplication::applicationDirPath()).filePath(xif);
}

DeviceDescription readDeviceDescription(const QString &path, QString *error)
{
    DeviceDescription d;
    QString problem;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = QStringLiteral("%1: %2").arg(path, f.errorString());
    } else {
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        // The two lists run in parallel: the position of a key in `keys` selects its field here,
        // so a new key needs the same place in both.
        QString *const fields[] = {&d.program, &d.classId, &d.xif, &d.templateName, &d.subsystem, &d.device, &d.block, &d.pictures};
        const QStringList keys{"program", "class", "xif", "template", "subsystem", "device", "block", "pictures"};
        // The first problem ends the loop, so the reported line is the earliest bad one.
        for (qsizetype i = 0; i < lines.size() && problem.isEmpty(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const qsizetype eq = line.indexOf(u'=');
            // Only the first "=" splits the line, so a value may contain more of them.
            // "cp.DefaultOn=0 80" gives the key "cp.DefaultOn" and the value "0 80", stored below
            // as the pair DefaultOn, "0 80".
            const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
            if (eq <= 0)
                problem = QStringLiteral("%1:%2: not key=value").arg(path).arg(i + 1);
            else if (key.startsWith(QLatin1String("cp.")) && key.size() > 3)
                d.cps.append({key.mid(3), value});
            else if (key.startsWith(QLatin1String("bench.")) && key.size() > 6)
                d.bench.append({key.mid(6), value});
            else if (const qsizetype k = keys.indexOf(key); k >= 0)
                *fields[k] = value;
            else
                problem = QStringLiteral("%1:%2: unknown key \"%3\"").arg(path).arg(i + 1).arg(key);
        }
        // The bound leaves out the last key, so "pictures" must stay at the end of the list. A key
        // given with an empty value counts as missing too.
        for (qsizetype k = 0; k + 1 < keys.size() && problem.isEmpty(); ++k) // all but "pictures"
            if (fields[k]->isEmpty())
                problem = QStringLiteral("%1: \"%2\" is missing").arg(path, keys[k]);
    }
    if (error)
        *error = problem;
    return d;
}

DeviceDescription readDeviceDescription(const QString &path)
{
    QString error;
    DeviceDescription d = readDeviceDescription(path, &error);
    if (!error.isEmpty())
        qor::raiseError(qor::ErrNo::InvalidCall, QStringLiteral("DeviceDescription"), error);
    return d;
}

DeviceDescription unitTestDevice(DeviceDescription demo, const QString &xif, const QString &device)
{
    // Program, class, template name and block stay those of the demo device. With no CP values
    // left, none are set over the template's own.
    demo.xif = xif;
    demo.subsystem = QStringLiteral("Floor");
    demo.device = device;
    demo.cps.clear();
    return demo;
}

} // namespace plugintest
