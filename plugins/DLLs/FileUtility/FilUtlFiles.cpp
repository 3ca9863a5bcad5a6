// Files: existence, pictures, extensions, temporary files, full paths and the folder dialog.
#include "FilUtl.h"

#include "automation/ClassRegistry.h"
#include "forms/Dialogs.h"
#include "system/Paths.h"
#include "system/Pictures.h"
#include "system/TempFiles.h"

#include <QFileInfo>
#include <dlfcn.h>

using namespace qor;

QOR_REGISTER_CLASS(FilUtl, "Qor_FileUtility.Qor_FilUtl");

namespace {
// The first three characters of this library's file name, without the "lib" that Linux puts in
// front of every library's name.
QString ownNamePrefix()
{
    Dl_info info{};
    QString name = QStringLiteral("Qor_FileUtility");
    if (dladdr(reinterpret_cast<void *>(&ownNamePrefix), &info) && info.dli_fname)
        name = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).completeBaseName();
    if (name.startsWith(QLatin1String("lib")))
        name.remove(0, 3);
    return name.left(3);
}
} // namespace

VbBool FilUtl::QorFileExists(QString &File) { return VbBool::fromBool(sys::fileExists(File)); }

QString FilUtl::QorBrowseForFolder(int32_t &, QString &strTitle, QorBif &nFlags, QString *strDisplayName)
{
    try {
        std::optional<QString> folder = forms::dialogs().browseFolder(forms::FolderRequest{strTitle, nFlags, QString()});
        if (!folder)
            return QString();
        if (strDisplayName) {
            // What the dialog shows for a folder: its own name; the root has none but itself.
            QString name = QFileInfo(*folder).fileName();
            *strDisplayName = name.isEmpty() ? *folder : name;
        }
        return *folder;
    } catch (const VbError &) {
        return QString();
    }
}

VbBool FilUtl::QorPathExist(QString &Path) { return VbBool::fromBool(sys::pathExists(Path)); }

VbBool FilUtl::QorIconFileExists(QString &File)
{
    if (!QorFileExists(File))
        return VbFalse;
    try {
        sys::loadPicture(File); // loaded and released at once
        return VbTrue;
    } catch (const VbError &) {
        return VbFalse;
    }
}

QString FilUtl::QorGetFileExt(QString &File)
{
    if (File.isEmpty())
        return QString();
    int dot = 0;
    QString full = sys::fullPath(File, &dot);
    // A name without an extension has no dot position: it has no extension either.
    if (dot < 1 || dot > full.size() || full.at(dot - 1) != QLatin1Char('.'))
        return QString();
    return full.mid(dot - 1);
}

QString FilUtl::QorGetTempFile(QString *sPrefix)
{
    QString prefix = sPrefix ? *sPrefix : QString();
    if (prefix.size() != 3) {
        prefix = ownNamePrefix();
        if (sPrefix)
            *sPrefix = prefix;
    }
    return sys::createTempFile(sys::tempFolder(), prefix);
}

QString FilUtl::QorGetFullPath(QString &sFileName)
{
    try {
        return sys::fullPath(sFileName);
    } catch (const VbError &) {
        return QString(); // a path that has no full form gives nothing, never a stale text
    }
}
