// Paths as text: the trailing "/", resolving leading "../", splitting and joining.
#include "FilUtl.h"

#include "Qor_StrUtl.h"
#include "SkippingFailures.h"

#include "automation/ClassRegistry.h"

using namespace qor;

namespace {
const QString kSlash = QStringLiteral("/");

// Positions inside a path are 16-bit: a "/" or "." beyond the 32,767th character raises 6.
void checkPosition(qsizetype index)
{
    // index counts from 0, so 32766 is the last one accepted. A search that found nothing gives -1
    // and passes.
    if (index >= 32767)
        raiseError(ErrNo::Overflow);
}
} // namespace

Qor_StrUtl &FilUtl::strUtl()
{
    // If the creation raises, m_strUtl stays empty and the next call tries again.
    if (!m_strUtl)
        m_strUtl = createObject<Qor_StrUtl>(QStringLiteral("Qor_StringUtility.Qor_StrUtl"));
    return *m_strUtl;
}

QString FilUtl::QorNormalizePath(QString &Path)
{
    return Path.endsWith(kSlash) ? Path : Path + kSlash;
}

// Example: "/a/b" and "../c" start as base "/a/b/" and segment "..". The round chops "b/" from
// base and "../" from relative, which leaves "/a/" and "c", joined to "/a/c".
QString FilUtl::QorGetAbsolutePath(const QString &Path, const QString &RelativePath)
{
    return skippingFailures<QString>([&](Frame<QString> &f) {
        QString base, relative = RelativePath, segment;
        int16_t one = 1, two = 2;
        QString slash = kSlash;
        // strUtl() is called inside the step, so a failure to create the helper is handled like
        // any other failed step.
        auto firstSegment = [&] { segment = strUtl().QorGetString(relative, &one, &slash); };

        f.step([&] {
            QString path = Path;
            base = QorNormalizePath(path);
        });
        f.step(firstSegment);
        // Every round takes three characters off the relative path (a final ".." its last two),
        // so the rounds are bounded by its length.
        for (qsizetype rounds = RelativePath.size() / 3 + 1; segment == QLatin1String("..") && rounds > 0; --rounds) {
            QString lastFolder;
            // base ends in "/", so its first segment from the back is empty and the last folder is
            // the second.
            f.step([&] { lastFolder = strUtl().QorGetStringFromBack(base, &two, &slash); });
            f.step([&] {
                // The 1 stands for the slash after the folder. The raise leaves the step before
                // the chop, so base keeps its text.
                if (lastFolder.size() + 1 > base.size())
                    raiseError(ErrNo::InvalidCall); // the base is used up
                base.chop(lastFolder.size() + 1);
            });
            f.step([&] { relative = relative.mid(3); });
            // Should this step fail, segment still holds the old "..", and the count of rounds is
            // what ends the loop.
            f.step(firstSegment);
        }
        f.result = base + relative;
    });
}

// Example: "C:/a.b/x.tar.gz" gives "C:", "/a.b/", "x" and ".tar.gz".
VbBool FilUtl::QorSplitPath(const QString &sPath, QString &sDrive, QString &sDir, QString &sFileName, QString &sExtension)
{
    sDrive.clear();
    sDir.clear();
    sFileName.clear();
    sExtension.clear();
    QString work = sPath;
    if (work.size() >= 2 && work.at(1) == QLatin1Char(':')) {
        sDrive = work.left(2);
        work.remove(0, 2);
    }
    qsizetype slash = work.lastIndexOf(QLatin1Char('/'));
    checkPosition(slash);
    // The extension starts at the first dot of the name.
    qsizetype dot = work.indexOf(QLatin1Char('.'), slash + 1);
    checkPosition(dot);
    if (dot >= 0) {
        sExtension = work.mid(dot);
        // The dot lies behind the slash, so this cut leaves the folder part and the slash position
        // intact.
        work.truncate(dot);
    }
    if (slash >= 0) {
        sDir = work.left(slash + 1);
        sFileName = work.mid(slash + 1);
    } else {
        sFileName = work;
    }
    return VbTrue;
}

// Example: "C", "a", "x" and "txt" give "C:/a/x.txt". Empty parts get no separator, so without
// drive and folder the result is just "x.txt".
VbBool FilUtl::QorMakePath(QString &sPath, const QString &sDrive, const QString &sDir, const QString &sFileName, const QString &sExtension)
{
    QString drive = sDrive, dir = sDir, extension = sExtension;
    if (!drive.isEmpty() && drive.mid(1) != QLatin1String(":"))
        drive += QLatin1Char(':');
    if (!dir.isEmpty() && !dir.endsWith(kSlash))
        dir += kSlash;
    if (!dir.isEmpty() && !dir.startsWith(kSlash))
        dir.prepend(kSlash);
    if (!extension.isEmpty() && !extension.startsWith(QLatin1Char('.')))
        extension.prepend(QLatin1Char('.'));
    sPath = drive + dir + sFileName + extension;
    return VbTrue;
}
