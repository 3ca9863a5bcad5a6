/*
 * Finds a text by language base plus number and has the string library cut out a part or fill in a
 * value. Failures come back as empty text, so a caller cannot tell them from an empty entry.
 */
#include "ResText.h"

#include "LibraryObjects.h"
#include "PassOver.h"
#include "StringTable.h"

#include "Qor_StrUtl.h"

namespace kestrom {

namespace {
// Texts never fail: whatever goes wrong on the way gives the empty text.
template <class F>
QString emptyOnFailure(F &&f)
{
    QString text;
    // Assigned only once f has returned, so an exception leaves the text empty.
    passOver([&] { text = f(); });
    return text;
}
} // namespace

QString LoadResText(int16_t n, int16_t language, int16_t part)
{
    if (part == 0)
        part = 1;
    // Added in 32 bits so that an overflow is noticed, not wrapped: 32000 + 1000 = 33000 is
    // refused below.
    int32_t id = int32_t(language) + int32_t(n);
    if (id < INT16_MIN || id > INT16_MAX)
        return {};
    QString entry;
    if (!stringTableEntry(id, entry))
        return {};
    return emptyOnFailure([&] {
        QString separator = QStringLiteral("|");
        return strUtl().QorGetString(entry, &part, &separator);
    });
}

QString Texts::withPlaceHolder(int16_t n, const QString &value) const
{
    QString format = (*this)(n);
    return emptyOnFailure([&] {
        qor::VariantArray values{0, {qor::Variant(value)}};
        return strUtl().QorPlaceHolder(format, values);
    });
}

} // namespace kestrom
