#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <cstdint>

// The folder dialog's flags, handed to the dialog unchanged.
enum QorBif : int32_t {
    BIF_RETURNONLYFSDIRS = 1,
    BIF_DONTGOBELOWDOMAIN = 2,
    BIF_STATUSTEXT = 4,
    BIF_RETURNFSANCESTORS = 8,
    BIF_EDITBOX = 16,
    BIF_VALIDATE = 32,
    BIF_BROWSEFORCOMPUTER = 4096,
    BIF_BROWSEFORPRINTER = 8192,
    BIF_BROWSEINCLUDEFILES = 16384,
};

// File and path helpers. Paths are Linux paths: "/" separates folders, and a normalised folder
// ends in "/".
class QOR_AUTOMATION_CLASS Qor_FilUtl : public qor::AutomationObject {
public:
    virtual qor::VbBool QorFileExists(QString &File) = 0;
    // Path ending in "/"; "" gives "/".
    virtual QString QorNormalizePath(QString &Path) = 0;
    // The folder the user chooses, "" when cancelled (strDisplayName then stays as it was).
    virtual QString QorBrowseForFolder(int32_t &hwnd, QString &strTitle, QorBif &nFlags, QString *strDisplayName = nullptr) = 0;
    // A file or folder of that name exists ("*" and "?" match in the last part); never raises.
    virtual qor::VbBool QorPathExist(QString &Path) = 0;
    // The file exists and loads as a picture.
    virtual qor::VbBool QorIconFileExists(QString &File) = 0;
    // The extension of the file's full path with its dot (".xif"), "" when it has none.
    virtual QString QorGetFileExt(QString &File) = 0;
    // RelativePath resolved against the folder Path; only leading "../" parts are resolved, a
    // final ".." removes one folder more. Never raises.
    virtual QString QorGetAbsolutePath(const QString &Path, const QString &RelativePath) = 0;
    // Drive ("X:" when the path begins so; Linux paths have none), folder up to its last "/",
    // name, and the extension from the first dot of the name on. Always true.
    virtual qor::VbBool QorSplitPath(const QString &sPath, QString &sDrive, QString &sDir, QString &sFileName, QString &sExtension) = 0;
    // The parts joined, with ":", "/" and "." added where they lack. Always true.
    virtual qor::VbBool QorMakePath(QString &sPath, const QString &sDrive, const QString &sDir, const QString &sFileName, const QString &sExtension) = 0;
    // A new, empty file in the temporary folder, named from a three-character prefix (another
    // prefix becomes that of this library's name and is written back); "" on failure.
    virtual QString QorGetTempFile(QString *sPrefix = nullptr) = 0;
    // The full form of a path; "" when it has none.
    virtual QString QorGetFullPath(QString &sFileName) = 0;
};
