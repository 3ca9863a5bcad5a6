/*
 * Creates the string and file helpers through the class registry, each once at its first use, and
 * hands out references to them.
 */
#include "LcaDvtHelpers.h"

#include "automation/ClassRegistry.h"

namespace qor::lcadvt {

Qor_StrUtl &strUtl()
{
    static std::shared_ptr<Qor_StrUtl> obj = createObject<Qor_StrUtl>(QStringLiteral("Qor_StringUtility.Qor_StrUtl"));
    return *obj;
}

Qor_FilUtl &filUtl()
{
    static std::shared_ptr<Qor_FilUtl> obj = createObject<Qor_FilUtl>(QStringLiteral("Qor_FileUtility.Qor_FilUtl"));
    return *obj;
}

} // namespace qor::lcadvt
