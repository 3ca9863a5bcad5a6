/*
 * Implements the file and path helpers of Qor_FilUtl, with the cutting of paths into segments left
 * to a Qor_StrUtl object held by each instance.
 */
#pragma once
#include "Qor_FilUtl.h"

#include <memory>

// A forward declaration is enough here, because shared_ptr accepts an incomplete type.
class Qor_StrUtl;

class FilUtl : public Qor_FilUtl {
public:
    qor::VbBool QorFileExists(QString &File) override;
    QString QorNormalizePath(QString &Path) override;
    QString QorBrowseForFolder(int32_t &hwnd, QString &strTitle, QorBif &nFlags, QString *strDisplayName) override;
    qor::VbBool QorPathExist(QString &Path) override;
    qor::VbBool QorIconFileExists(QString &File) override;
    QString QorGetFileExt(QString &File) override;
    QString QorGetAbsolutePath(const QString &Path, const QString &RelativePath) override;
    qor::VbBool QorSplitPath(const QString &sPath, QString &sDrive, QString &sDir, QString &sFileName, QString &sExtension) override;
    qor::VbBool QorMakePath(QString &sPath, const QString &sDrive, const QString &sDir, const QString &sFileName, const QString &sExtension) override;
    QString QorGetTempFile(QString *sPrefix) override;
    QString QorGetFullPath(QString &sFileName) override;

private:
    // The reference stays valid as long as this object lives, since m_strUtl is not replaced once
    // set.
    Qor_StrUtl &strUtl();
    std::shared_ptr<Qor_StrUtl> m_strUtl; // created on first use
};
