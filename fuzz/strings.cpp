// The string library's helpers for raw values: tab strings and comma values on any text, and the
// round trip of a number through a tab string of 1 to 4 bytes.
#include "FuzzSupport.h"
#include "Qor_StrUtl.h"
#include "automation/ClassRegistry.h"
#include "automation/VbError.h"
#include "runtime/Cp1252.h"

#include <cstring>

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::shared_ptr<Qor_StrUtl> str = createObject<Qor_StrUtl>(QStringLiteral("Qor_StringUtility.Qor_StrUtl"));
    if (size < 6)
        return 0;
    int16_t bytes = int16_t(int8_t(data[0]));
    int16_t from = int16_t(int8_t(data[1])), to = int16_t(int8_t(data[2]));
    int32_t number = 0;
    std::memcpy(&number, data + 2, 4);
    QString text = cp1252::decode(fuzz::bytesOf(data + 6, size - 6));
    try {
        (void)str->QorTabStringToDec(text, bytes);
    } catch (const VbError &) {
    }
    try {
        (void)str->QorTabStringToHex(text, bytes);
    } catch (const VbError &) {
    }
    try {
        (void)str->QorSepTabString(text, from, to);
    } catch (const VbError &e) {
        fuzz::check(from > to && e.number() == ErrNo::InvalidCall, "SepTabString failed with fields in order");
    }
    (void)str->QorGetCommaValue(text);
    (void)str->QorRawToNormal(text);

    for (int16_t b = 1; b <= 4; ++b) {
        QString tab = str->QorDecToTabString(number, b);
        fuzz::check(str->QorTabStringToDec(tab, b) == number, "a number changed in a tab-string round trip");
    }
    return 0;
}
