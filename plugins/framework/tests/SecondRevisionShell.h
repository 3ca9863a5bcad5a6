#pragma once
#include "PlugInSettings.h"

namespace fwtest {

// The shell's second-revision rules, with the dialog width and pages of the test plug-in `first`.
inline qor::framework::ShellLayout secondRevisionShell(const qor::framework::ShellLayout &first)
{
    qor::framework::ShellLayout shell = qor::framework::ShellLayout::secondRevision();
    shell.dialogWidth = first.dialogWidth;
    shell.pageTags = first.pageTags;
    return shell;
}

} // namespace fwtest
