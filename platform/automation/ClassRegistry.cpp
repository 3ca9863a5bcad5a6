/*
 * Keeps factories under lower-cased class names and turns a name into a new object. A create asks
 * for the factory; on a miss the library named in the class name is opened, its static
 * registrations fill the same map while it loads, and the lookup is repeated.
 */
#include "automation/ClassRegistry.h"

#include "runtime/PhaseLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <unistd.h>

namespace qor {

ClassRegistry &ClassRegistry::instance()
{
    // Built on first use, so registrations made during static initialization find it ready
    // whatever their order.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::registerClass(const QString &name, Factory factory)
{
    m_factories[name.toLower()] = std::move(factory);
}

void ClassRegistry::unregisterClass(const QString &name) { m_factories.erase(name.toLower()); }

bool ClassRegistry::isRegistered(const QString &name) const { return m_factories.count(name.toLower()) != 0; }

namespace {
QString programFolder()
{
    char buf[4096];
    // readlink writes no terminator; the byte held back leaves room for it.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    buf[n] = 0;
    return QFileInfo(QString::fromLocal8Bit(buf)).absolutePath();
}
} // namespace

bool ClassRegistry::loadLibraryFor(const QString &name)
{
    int dot = int(name.indexOf('.'));
    if (dot <= 0)
        return false;
    QString library = name.left(dot);
    // Only plain identifiers name a library: a class name can never steer the load to a path.
    for (QChar c : library)
        if (!(c.isLetterOrNumber() || c == '_'))
            return false;
    const QString file = QStringLiteral("lib%1.so").arg(library);
    const QStringList candidates{programFolder() + '/' + file, file};
    for (const QString &path : candidates) {
        // The handle is not closed, so the code behind the registered factories stays mapped. The
        // first candidate that opens decides: if it did not register the class, the second is not
        // tried.
        if (::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_GLOBAL))
            return isRegistered(name);
    }
    return false;
}

ClassRegistry::Factory ClassRegistry::factory(const QString &name)
{
    auto it = m_factories.find(name.toLower());
    if (it == m_factories.end()) {
        if (!loadLibraryFor(name))
            raiseError(ErrNo::CantCreateObject, {},
                  QStringLiteral("ActiveX component can't create object: %1").arg(name));
        it = m_factories.find(name.toLower());
    }
    return it->second;
}

std::shared_ptr<AutomationObject> ClassRegistry::create(const QString &name)
{
    const int64_t begin = phase::enabled() ? phase::now() : 0;
    auto made = factory(name)();
    if (begin)
        phase::mark("create", name.toUtf8().constData(), begin, QByteArray::number(phase::now()).constData());
    return made;
}

} // namespace qor
