// Code page 1252: every byte string survives decode and encode unchanged; a text's characters
// come back as themselves where the code page has them, as "?" where it has not.
#include "FuzzSupport.h"
#include "runtime/Cp1252.h"

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::check(cp1252::encode(cp1252::decode(bytes)) == bytes, "bytes changed in a decode and encode round trip");

    const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    const QString back = cp1252::decode(cp1252::encode(text));
    fuzz::check(back.size() == text.size(), "encoding changed the length of a text");
    for (qsizetype i = 0; i < text.size(); ++i)
        fuzz::check(back[i] == (cp1252::canEncode(text[i]) ? text[i] : QLatin1Char('?')), "a character came back wrong");
    fuzz::check(cp1252::upper(text).size() == text.size() && cp1252::lower(text).size() == text.size(),
                "case mapping changed the length of a text");
    return 0;
}
