// The value format and mode brackets of the transfers, and the probe of the device.
#include "TransferSupport.h"

#include "CpAccessSupport.h"
#include "LibraryRef.h"
#include "SessionState.h"

#include "SkippingFailures.h"

#include "Qor_StrUtl.h"

namespace qor::framework {

namespace {
using namespace cpaccess;
constexpr DispId kSystemMode = 5;
constexpr DispId kDeviceInterface = 9, kDeviceCall39 = 39;
} // namespace

RawValueFormat::RawValueFormat(const ObjectRef &cp) : m_cp(cp)
{
    // Read before the switch below; the other way round, "RAW" would be kept as the CP's own
    // format.
    m_saved = object(cp).get(kCpFormat).toString();
    object(cp).put(kCpFormat, Variant(kRaw));
}

RawValueFormat::~RawValueFormat()
{
    // Errors are passed over, since an exception leaving a destructor would end the program.
    skippingFailures([&](auto &f) { f.step([&] { m_cp->put(kCpFormat, Variant(m_saved)); }); });
}

void SystemModeBracket::keep()
{
    m_kept = object(plugIn().gSystem).get(kSystemMode).toInt16();
    // Reached only when the read succeeded, so restore() can tell a kept 0 from a mode that was
    // never read.
    m_keptRead = true;
}

void SystemModeBracket::set()
{
    // Set before the put, so a put that raises is still followed by a restore.
    m_set = true;
    object(plugIn().gSystem).put(kSystemMode, Variant(int16_t(1)));
}

void SystemModeBracket::restore()
{
    if (!m_set)
        return;
    // Cleared first, so the destructor does nothing after an explicit restore(). With a kept mode
    // of 2, the system goes from 1 back to 2.
    m_set = false;
    if (!m_keptRead && !m_restoreUnread)
        return;
    skippingFailures([&](auto &f) { f.step([&] { object(plugIn().gSystem).put(kSystemMode, Variant(m_kept)); }); });
}

void CheckCp(ObjectRef &ProbeCp, int32_t &CpMirrorVar, int16_t Length)
{
    if (traceHook())
        traceHook()(QStringLiteral("[M_PlugIn] Public Sub CheckCp()"));
    skippingFailures([&](auto &f) {
        QString saved;
        f.step([&] { saved = object(ProbeCp).get(kCpFormat).toString(); });
        f.step([&] { object(ProbeCp).put(kCpFormat, Variant(kRaw)); });
        f.step([&] {
            QString text = object(ProbeCp).get(kCpValue).toString();
            int16_t length = Length;
            CpMirrorVar = library(plugIn().gStrUtl).QorTabStringToDec(text, length);
        });
        // The format goes back before the error test, so it is attempted on both paths.
        f.step([&] { object(ProbeCp).put(kCpFormat, Variant(saved)); });
        // With no error set the probe has succeeded and the download is skipped.
        if (!Err().isSet())
            return;
        // The device could not be read: ask LNS to bring its CPs up to date.
        ObjectRef &device = plugIn().gAppDevice;
        f.step([&] {
            ObjectRef holder = object(device).get(kDeviceInterface).toObject();
            object(holder).call(QStringLiteral("DownloadConfigProperties"), Args{Variant(int16_t(2))});
        });
        // A step of its own, so this call is made even when the download request fails.
        f.step([&] { object(device).call(kDeviceCall39, Args{Variant(int16_t(1))}); });
    });
}

} // namespace qor::framework
