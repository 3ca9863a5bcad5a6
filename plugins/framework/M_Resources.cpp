#include "M_Resources.h"

#include "LibraryRef.h"
#include "PlugInSettings.h"
#include "Qor_StrUtl.h"
#include "SessionState.h"
#include "SkippingFailures.h"

#include "runtime/Numbers.h"
#include "system/Pictures.h"
#include "system/Resources.h"

#include <QFile>
#include <QFileInfo>
#include <map>
#include <mutex>
#include <optional>

namespace qor::framework {

namespace {
const QString kPartSeparator = QStringLiteral("\u00A6");
const QString kLineBreak = QStringLiteral("\u00B6");

// The statements of a text's loading, for either way of dealing with their failures.
template <class Frame>
void loadResString(Frame &f, int16_t Id, int16_t &Part, QString &text)
{
    f.step(1, [&] {
        if (Part == 0)
            Part = 1;
    });
    f.step(2, [&] {
        const int16_t entry = rt::checkedInt16(int64_t(Id) + plugIn().gLanguageOffset);
        text = sys::ResourceSet(plugInSettings().resourceRoot).loadString(entry);
    });
    f.step(3, [&] {
        QString separator = kPartSeparator;
        text = library(plugIn().gStrUtl).QorGetString(text, &Part, &separator);
    });
    f.step(4, [&] { text.replace(kLineBreak, QStringLiteral("\r\n")); });
}
} // namespace

QString gLoadResString(int16_t Id, int16_t &Part)
{
    // Before a program is installed (a library's own tests) the framework's loader serves.
    return (plugInInstalled() ? plugInSettings().loadResString : &gLoadResStringIgnoringErrors)(Id, Part);
}

QString gLoadResStringIgnoringErrors(int16_t Id, int16_t &Part)
{
    QString text;
    skippingFailures([&](auto &f) { loadResString(f, Id, Part, text); });
    return text;
}

QString gLoadResStringReportingErrors(int16_t Id, int16_t &Part)
{
    // No call-history entry: every text of the program passes here.
    return traced<QString>({QStringLiteral("M_Main"), QStringLiteral("gLoadResString"), QString()}, [&](auto &f) {
        QString text;
        loadResString(f, Id, Part, text);
        f.result = text;
    });
}

QString gLoadResString(int16_t Id, int Part)
{
    int16_t part = int16_t(Part);
    return gLoadResString(Id, part);
}

QString gLoadResStringRaw(int16_t Id)
{
    return sys::ResourceSet(plugInSettings().resourceRoot).findString(Id).value_or(QString());
}

namespace {
// Custom resource Id of type "PIC", decoded from memory (never through a temporary file) and only
// when first drawn; the header gives the size for placing it. Its bytes come along, to tell
// whether a picture made ahead still shows the file. Bytes that are no picture give an empty
// picture, as a missing resource does.
struct ResPicture {
    QByteArray bytes;
    forms::PictureRef picture;
};
ResPicture readResPicture(int16_t Id)
{
    std::optional<QByteArray> bytes;
    skippingFailures([&](auto &f) {
        f.step([&] { bytes = sys::ResourceSet(plugInSettings().resourceRoot).customResource(QStringLiteral("PIC"), Id); });
    });
    const QSize size = bytes ? sys::pictureSizeFromBytes(*bytes) : QSize();
    if (!size.isValid())
        return {QByteArray(), std::make_shared<forms::Picture>()};
    return {*bytes, std::make_shared<forms::Picture>(std::function<QImage()>([encoded = *bytes] { return sys::pictureFromBytes(encoded); }), size)};
}

// Pictures made ahead with their decoding under way, each handed to the next load of its number.
std::mutex g_prefetchedMutex;
std::map<int16_t, ResPicture> g_prefetched;
} // namespace

void prefetchResPicture(int16_t Id)
{
    ResPicture ahead = readResPicture(Id);
    if (ahead.bytes.isEmpty())
        return;
    ahead.picture->decodeInBackground();
    std::lock_guard lock(g_prefetchedMutex);
    g_prefetched[Id] = std::move(ahead);
}

void discardPrefetchedResPictures()
{
    std::map<int16_t, ResPicture> left;
    {
        std::lock_guard lock(g_prefetchedMutex);
        left.swap(g_prefetched);
    }
    // Dropping a picture waits for its decoding.
}

forms::PictureRef gLoadResPicture(int16_t Id)
{
    // The about window's pictures are set at every start, but a configure never shows them: they
    // are never decoded then.
    ResPicture now = readResPicture(Id);
    std::optional<ResPicture> ahead;
    {
        std::lock_guard lock(g_prefetchedMutex);
        if (auto it = g_prefetched.find(Id); it != g_prefetched.end()) {
            ahead = std::move(it->second);
            g_prefetched.erase(it);
        }
    }
    // Made ahead (never of empty bytes) but never handed out: no one else holds it.
    if (ahead && ahead->bytes == now.bytes)
        return ahead->picture;
    return now.picture;
}

VbBool gFileExists(const QString &Path)
{
    // Opened and closed at once; a folder is no file that can be read.
    if (Path.isEmpty() || !QFileInfo(Path).isFile())
        return VbFalse;
    QFile file(Path);
    return VbBool::fromBool(file.open(QIODevice::ReadOnly));
}

QString fillPlaceHolders(QString Text, std::vector<Variant> Values)
{
    VariantArray values{0, std::move(Values)};
    return library(plugIn().gStrUtl).QorPlaceHolder(Text, values);
}

} // namespace qor::framework
