/*
 * Fetches one numbered message text for the language in use and cuts the wanted piece out of it.
 */
#include "Resource.h"

#include "LcaDvtHelpers.h"

#include "automation/ErrorFrame.h"
#include "system/Resources.h"

namespace qor::lcadvt {

QString GetResourceText(int16_t Number, int16_t Base, int16_t Part)
{
    return ignoring<QString>([&](auto &f) {
        f.step([&] {
            // An absent entry turns into an empty text here, so the cut below still runs; Number 5
            // with Base 2000 looks up entry 2005.
            QString text = sys::ResourceSet(QStringLiteral(":/Qor_LcaDevTemp")).findString(Number + Base).value_or(QString());
            QString separator = QStringLiteral("|");
            f.result = strUtl().QorGetString(text, &Part, &separator);
        });
    });
}

} // namespace qor::lcadvt
