#include "MainDialogHooks.h"

#include "automation/VbError.h"

namespace qor::framework {

namespace {
std::shared_ptr<MainDialogHooks> &installed()
{
    static std::shared_ptr<MainDialogHooks> hooks;
    return hooks;
}
} // namespace

void installMainDialogHooks(std::shared_ptr<MainDialogHooks> hooks) { installed() = std::move(hooks); }

MainDialogHooks &mainDialogHooks()
{
    if (!installed())
        raiseError(ErrNo::ObjectNotSet, {}, QStringLiteral("The plug-in's device hooks were not installed."));
    return *installed();
}

MainDialogValues &mainDialogValues()
{
    static MainDialogValues values;
    return values;
}

} // namespace qor::framework
