/*
 * Moves the sensor's settings between the device and the CP mirror record. FetchCPs has to run
 * first: it binds the CP objects in the shared session and finds out whether the reflection CP
 * exists. ReadSettings and WriteSettings branch on that flag and use either the CP or the network
 * variables nv2 and nv3, which Display sets for that case. Failures on the network variables end
 * up in a session flag that the dialog reads, while failed CP writes are returned by name.
 */
#include "SensorCps.h"

#include "CpAccess.h"
#include "LibraryRef.h"
#include "MainDialogLink.h"
#include "SessionState.h"
#include "TransferSupport.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "runtime/PhaseLog.h"

#include "Qor_SplScr.h"
#include "Qor_StrUtl.h"

namespace esquor {

using namespace qor;
using namespace qor::framework;

namespace {
const QString kModule = QStringLiteral("M_PlugIn");
constexpr DispId kNvValue = 20, kNvFormat = 24;
const QString kRaw = QStringLiteral("RAW");

// clang-format off
const std::array<CpDescriptor, kCpCount> kCps{{
    {"MinDeltaLevel",    MinDeltaLevel,    1},
    {"MinSendTime",      MinSendTime,      2},
    {"MaxSendTime",      MaxSendTime,      2},
    {"FieldCalibration", FieldCalibration, 2},
    {"ReflectionFactor", ReflectionFactor, 2},
}};
// clang-format on

// The reads in their order: CP, main bar, splash bar.
struct ReadStep {
    // The reflection factor is not in the table, as ReadSettings reads it by CP or by network
    // variable depending on the session.
    Cp cp;
    int16_t progress, splash;
};
constexpr ReadStep kReads[] = {{CpMinDeltaLevel, 20, 60}, {CpMinSendTime, 35, 68}, {CpMaxSendTime, 50, 75},
                               {CpFieldCalibration, 65, 85}};

Qor_StrUtl &strings() { return library(plugIn().gStrUtl); }

QString toTabString(int32_t value, int16_t bytes) { return strings().QorDecToTabString(value, bytes); }

// The values are exchanged as tab-separated bytes, so the format must be set to raw before the
// value is read or written.
void setNvRaw(const ObjectRef &nv) { object(nv).put(kNvFormat, Variant(kRaw)); }

// The same number indexes the session's objects and kCps, so the table's rows must stay in the
// order of enum Cp.
void read(Cp cp, int16_t progress, int16_t splash)
{
    const CpDescriptor &d = kCps[size_t(cp)];
    ReadCp(sensor().cps[size_t(cp)], CpMirrorVar()[d.field], d.bytes, progress, splash);
}
} // namespace

// The trailing space is part of the section name, to which the template's part is appended;
// trimming it would change the name that is looked up.
const QString kCpSection = QStringLiteral("Varnel Esquor CPs 1.0 ");

const std::array<CpDescriptor, kCpCount> &cpSet() { return kCps; }

SensorSession &sensor()
{
    static SensorSession session;
    return session;
}

// Assigns a fresh session to the same static object: references obtained from sensor() stay valid
// but then see empty objects and cleared flags.
void releaseSensor() { sensor() = {}; }

Layout chooseLayout(bool reflectionCpFound, const QString &deviceProgramId, const QString &secondTemplateProgramId)
{
    if (!reflectionCpFound)
        return Layout::SiteCalibration;
    return deviceProgramId == secondTemplateProgramId ? Layout::CompactConversionFactor : Layout::ConversionFactor;
}

void FetchCPs()
{
    const qor::phase::Span span("FetchCPs");
    traced({kModule, QStringLiteral("FetchCPs"), QStringLiteral("[M_PlugIn] Public Sub FetchCPs()")}, [&](auto &f) {
        SensorSession &s = sensor();
        for (int i = 0; i < kCpCount; ++i) {
            // Just the reflection CP passes a found flag, which makes its absence a normal case
            // that selects the layout.
            const bool optional = i == CpReflectionFactor;
            f.step(i + 1, [&] {
                FetchCp(QString::fromLatin1(kCps[size_t(i)].name), kCpSection, plugIn().gLonMarkObject, s.cps[size_t(i)],
                        optional ? &s.gReflectionCpFound : nullptr);
            });
        }
    });
}

void CheckCp()
{
    // The probe reads the one-byte CP with two bytes; the reading that follows overwrites the field.
    qor::framework::CheckCp(sensor().cps[CpMinDeltaLevel], CpMirrorVar()[MinDeltaLevel], 2);
}

// VbFalse asks for an unsigned value: the bytes 255 and 255 give 65535, not -1. Pass the record's
// own field and not a copy, as unread fields are recognised by their address.
void ReadCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, int16_t Progress, int16_t SplashProgress)
{
    qor::framework::ReadCp(ConfigProperty, CpMirrorVar, Length, VbFalse, Progress, SplashProgress);
}

CpWrite WriteCp(ObjectRef &ConfigProperty, int32_t &CpMirrorVar, int16_t Length, int16_t Progress)
{
    return qor::framework::WriteCp(ConfigProperty, CpMirrorVar, Length, VbFalse, Progress);
}

// The high byte comes first: 300 is 1 * 256 + 44, hence "1\t44". The tab added here joins the two
// words into one list of four bytes.
QString DecPairToTabString(int32_t First, int32_t Second)
{
    return toTabString(First, 2) + QLatin1Char('\t') + toTabString(Second, 2);
}

void ReadSettings()
{
    const qor::phase::Span span("ReadSettings");
    traced({kModule, QStringLiteral("ReadSettings"), QStringLiteral("[M_PlugIn] Public Sub ReadSettings()")}, [&](auto &f) {
        SensorSession &s = sensor();
        f.step(1, [&] { CheckCp(); });
        // CheckCp was step 1, so the four table reads become steps 2 to 5 and the reflection
        // factor step 6. A read added to the table shifts these numbers.
        int32_t line = 1;
        for (const ReadStep &r : kReads)
            f.step(++line, [&] { read(r.cp, r.progress, r.splash); });
        if (s.gReflectionCpFound.isTrue()) {
            f.step(6, [&] { read(CpReflectionFactor, 85, 95); });
        } else {
            // Every step is tried; any failure marks the network variables as not accessible.
            s.gNvAccessError = VbBool::fromBool(skippingFailures<bool>([&](auto &g) {
                // nv3 is not read in this function, so the record's factory calibration keeps the
                // value it had.
                g.step([&] { setNvRaw(s.nv2); });
                g.step([&] {
                    QString text = object(s.nv2).get(kNvValue).toString();
                    int16_t bytes = 2;
                    CpMirrorVar()[ReflectionFactor] = strings().QorTabStringToDec(text, bytes);
                });
                g.step([&] { dialogProgress(85); });
                g.step([&] { library(plugIn().gSplScr).QorSplashProgressBarValue(95); });
                // Must stay the last step to cover those before it; a failed progress bar update
                // counts as well.
                g.result = Err().isSet();
            }));
        }
        f.step(8, [&] { dialogProgress(100); });
    });
}

CpWriteResults WriteSettings(bool fieldCalibrationTyped, bool factoryCalibrationTyped)
{
    // There is no traced frame around this function, so it reports itself to the trace hook.
    if (traceHook())
        traceHook()(QStringLiteral("[M_PlugIn] Public Sub WriteSettings()"));
    SensorSession &s = sensor();
    CpMirrorRecord &r = CpMirrorVar();
    CpWriteResults results;
    // Sends one CP and notes the outcome under its name. If the first of two writes succeeded and
    // the second fails, the failure is still noted.
    auto write = [&](Cp cp, int16_t progress) {
        const CpDescriptor &d = kCps[size_t(cp)];
        const QString name = QString::fromLatin1(d.name);
        const CpWrite result = WriteCp(s.cps[size_t(cp)], r[d.field], d.bytes, progress);
        // The field calibration can go out twice: it is named once.
        if (!results.failed().contains(name) && !results.leftOut().contains(name))
            results.note(result, name);
    };
    write(CpMinDeltaLevel, 15);
    write(CpMinSendTime, 30);
    write(CpMaxSendTime, 45);
    const bool reflection = s.gReflectionCpFound.isTrue();
    if (reflection) {
        write(CpReflectionFactor, 60);
    } else {
        s.gNvAccessError = VbBool::fromBool(skippingFailures<bool>([&](auto &g) {
            g.step([&] { setNvRaw(s.nv2); });
            g.step([&] { object(s.nv2).put(kNvValue, Variant(toTabString(r[ReflectionFactor], 2))); });
            g.step([&] { dialogProgress(75); });
            g.step([&] { setNvRaw(s.nv3); });
            QString pair;
            // The factory calibration travels with a constant 1 as its second word. The text is
            // built in any case but sent just when the box holds text.
            g.step([&] { pair = DecPairToTabString(r[FactoryCalibration], 1); });
            if (factoryCalibrationTyped)
                g.step([&] { object(s.nv3).put(kNvValue, Variant(pair)); });
            g.step([&] { dialogProgress(85); });
            g.result = Err().isSet();
        }));
    }
    // With the reflection CP and a typed box the field calibration goes out twice, as it always has.
    if (reflection)
        write(CpFieldCalibration, 95);
    // With the reflection CP the calibration goes out once, or twice if typed; without it, once if
    // typed and otherwise not at all.
    if (fieldCalibrationTyped)
        write(CpFieldCalibration, 95);
    dialogProgress(100);
    return results;
}

} // namespace esquor
