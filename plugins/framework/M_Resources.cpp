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
#include <future>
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
// Custom resource Id of type "PIC" with its size from the header; nothing when there is none or
// its bytes are no picture.
struct ResPicture {
    QByteArray bytes;
    QSize size;
};
std::optional<ResPicture> readResPicture(int16_t Id)
{
    std::optional<QByteArray> bytes;
    skippingFailures([&](auto &f) {
        f.step([&] { bytes = sys::ResourceSet(plugInSettings().resourceRoot).customResource(QStringLiteral("PIC"), Id); });
    });
    const QSize size = bytes ? sys::pictureSizeFromBytes(*bytes) : QSize();
    if (!size.isValid())
        return std::nullopt;
    return ResPicture{*bytes, size};
}

// Pictures whose decoding was started ahead, each taken by the next load of its number.
struct Prefetched {
    QByteArray bytes;
    std::shared_future<QImage> image;
};
std::mutex g_prefetchedMutex;
std::map<int16_t, Prefetched> g_prefetched;
} // namespace

void prefetchResPicture(int16_t Id)
{
    std::optional<ResPicture> picture = readResPicture(Id);
    if (!picture)
        return;
    auto image = std::async(std::launch::async, [bytes = picture->bytes] { return sys::pictureFromBytes(bytes); }).share();
    std::lock_guard lock(g_prefetchedMutex);
    g_prefetched[Id] = Prefetched{picture->bytes, std::move(image)};
}

void discardPrefetchedResPictures()
{
    std::map<int16_t, Prefetched> left;
    {
        std::lock_guard lock(g_prefetchedMutex);
        left.swap(g_prefetched);
    }
    for (auto &[id, picture] : left)
        picture.image.wait();
}

forms::PictureRef gLoadResPicture(int16_t Id)
{
    // Decoded from memory (never through a temporary file), and only when first drawn: the about
    // window's pictures are set at every start, but a configure never shows them. The header
    // gives the size for placing it. Bytes that are no picture give an empty picture, as a missing
    // resource does.
    std::optional<ResPicture> picture = readResPicture(Id);
    if (!picture)
        return std::make_shared<forms::Picture>();
    std::optional<Prefetched> ahead;
    {
        std::lock_guard lock(g_prefetchedMutex);
        if (auto it = g_prefetched.find(Id); it != g_prefetched.end()) {
            ahead = std::move(it->second);
            g_prefetched.erase(it);
        }
    }
    if (ahead && ahead->bytes == picture->bytes)
        return std::make_shared<forms::Picture>(std::function<QImage()>([image = ahead->image] { return image.get(); }), picture->size);
    return std::make_shared<forms::Picture>(
        std::function<QImage()>([encoded = picture->bytes] { return sys::pictureFromBytes(encoded); }), picture->size);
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
