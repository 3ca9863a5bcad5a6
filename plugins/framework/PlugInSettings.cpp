/*
 * Keeps one optional settings record for the process, empty until the first install; a later
 * install overwrites the whole record in place, so references handed out earlier then show the new
 * values.
 */
#include "PlugInSettings.h"

#include "automation/VbError.h"

#include <optional>

namespace qor::framework {

namespace {
std::optional<PlugInSettings> &installed()
{
    static std::optional<PlugInSettings> settings;
    return settings;
}
} // namespace

void installPlugIn(PlugInSettings settings) { installed() = std::move(settings); }

bool plugInInstalled() { return installed().has_value(); }

const PlugInSettings &plugInSettings()
{
    if (!installed())
        raiseError(ErrNo::ObjectNotSet, {}, QStringLiteral("The plug-in's settings were not installed."));
    return *installed();
}

} // namespace qor::framework
