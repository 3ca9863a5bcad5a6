#include "system/Resources.h"

#include "automation/VbError.h"
#include "system/Pictures.h"
#include "system/StringTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>

#include <map>
#include <memory>

namespace qor::sys {

namespace {
// The table at `path`. Compiled-in tables never change, so they are read once; a table in a
// folder is read on every lookup.
std::shared_ptr<const StringTable> tableAt(const QString &path)
{
    static QMutex mutex;
    static std::map<QString, std::shared_ptr<const StringTable>> cache;
    const bool compiledIn = path.startsWith(QLatin1Char(':'));
    QMutexLocker lock(&mutex);
    if (compiledIn)
        if (auto it = cache.find(path); it != cache.end())
            return it->second;
    QFile f(path);
    auto table = std::make_shared<const StringTable>(
        f.open(QIODevice::ReadOnly) ? StringTable::parse(f.readAll(), path) : StringTable());
    if (compiledIn)
        cache[path] = table;
    return table;
}
} // namespace

std::optional<QString> ResourceSet::findString(int id) const
{
    return tableAt(m_root + QStringLiteral("/strings.txt"))->find(id);
}

QString ResourceSet::loadString(int id) const
{
    if (auto text = findString(id))
        return *text;
    raiseError(ErrNo::MissingResourceString, QStringLiteral("Resources"),
               QStringLiteral("String resource %1 not found in '%2/strings.txt'").arg(id).arg(m_root));
}

std::optional<QByteArray> ResourceSet::customResource(const QString &type, int id) const
{
    // The file named by the number, with any extension or none; the first by name when there are
    // several. Compared by hand: name filters would compile two patterns at every call.
    const QString number = QString::number(id);
    const QString dotted = number + u'.';
    const QDir folder(m_root + QLatin1Char('/') + type);
    QString first;
    for (QDirIterator it(folder.path(), QDir::Files); it.hasNext();) {
        it.next();
        const QString name = it.fileName();
        if ((name == number || name.startsWith(dotted)) && (first.isEmpty() || name < first))
            first = name;
    }
    if (first.isEmpty())
        return std::nullopt;
    QFile f(folder.filePath(first));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

QImage ResourceSet::picture(int id) const
{
    const auto bytes = customResource(QStringLiteral("PIC"), id);
    return bytes ? pictureFromBytes(*bytes) : QImage();
}

QImage ResourceSet::icon(int id, int size) const
{
    const auto bytes = customResource(QStringLiteral("ICON"), id);
    if (!bytes)
        return {};
    QImage best;
    for (const QImage &image : allPicturesFromBytes(*bytes)) {
        const bool better = best.isNull()
            || (size <= 0 ? image.width() > best.width() : qAbs(image.width() - size) < qAbs(best.width() - size));
        if (better)
            best = image;
    }
    return best;
}

} // namespace qor::sys
