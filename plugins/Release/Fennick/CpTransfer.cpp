/*
 * Moves the node's LED bits and location label between the device and the mirror record. FetchCPs
 * has to run first: it stores the CP references in node(), and the other procedures pass over a CP
 * that is not bound. ReadSettings marks each field it tries as known or unread, and WriteSettings
 * asks for that mark before it sends the location. The label travels as hex text, which the two
 * string functions at the end convert.
 */
#include "CpTransfer.h"

#include "CpAccessRev2.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "MainDialogLink.h"
#include "SessionState.h"
#include "Rev2Flows.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "runtime/PhaseLog.h"

#include "Qor_IniFil.h"
#include "Qor_SplScr.h"
#include "Qor_StrUtl.h"

namespace fennick {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kLonMarkObjectsItem = 4, kCpValue = 5;
const QString kModule = QStringLiteral("M_PlugIn");
// One character of code 0, not an empty string: it is appended to the label's hex text on writing
// and ends the scan on reading.
const QString kNul = QString(QChar(0));

} // namespace

const QString kCpSection = QStringLiteral("Varnel NodeObject CPs 1.0 ");

NodeBinding &node()
{
    static NodeBinding binding;
    return binding;
}

void releaseCps() { node() = {}; }

void FetchCPs()
{
    const qor::phase::Span span("FetchCPs");
    traced({kModule, QStringLiteral("FetchCPs"), QStringLiteral("[M_PlugIn] Public Sub FetchCPs()")}, [&](auto &f) {
        M_PlugInState &s = plugIn();
        NodeBinding &n = node();
        int16_t templateIndex = -1, objectIndex = -1;
        ObjectRef lonMarkObject;
        f.step(1, [&] { templateIndex = library(s.gIniFil).QorIniGetDvtIndex10(s.gAppDevice); });
        // The template index from step 1 selects the INI entry, and the object index found there
        // picks the LonMark object whose CPs the later steps bind. The order of these steps
        // therefore matters.
        f.step(2, [&] {
            int16_t registration = 1;
            objectIndex = library(s.gIniFil).QorIniGetLmOIndex10(registration, templateIndex);
            Args index{Variant(objectIndex)};
            lonMarkObject = object(s.gLonMarkObjects).get(kLonMarkObjectsItem, index).toObject();
        });
        f.step(3, [&] { rev2::FetchCp(QStringLiteral("LocationLabel"), kCpSection, lonMarkObject, n.LocationLabel); });
        f.step(4, [&] { library(s.gSplScr).QorSplashProgressBarValue(55); });
        // LedFunction and EmergencyState are optional, so their presence is recorded in a flag
        // that later code tests. LocationLabel has no flag and is tested by its reference.
        f.step(5, [&] {
            rev2::FetchCp(QStringLiteral("LedFunction"), kCpSection, lonMarkObject, n.LedFunction, &n.gLedFunctionFound);
        });
        f.step(6, [&] { library(s.gSplScr).QorSplashProgressBarValue(75); });
        f.step(7, [&] {
            rev2::FetchCp(QStringLiteral("EmergencyState"), kCpSection, lonMarkObject, n.EmergencyState,
                          &n.gEmergencyStateFound);
        });
        f.step(8, [&] { library(s.gSplScr).QorSplashProgressBarValue(75); });
    });
}

void CheckCp()
{
    // Without the CP (the INI file lacks it, which was reported when it was bound) there is nothing
    // to probe, and a local INI problem is no reason to ask the device for anything.
    if (!node().LocationLabel) {
        // The framework's CheckCp is not reached on this path, so the trace line is issued here.
        if (traceHook())
            traceHook()(QStringLiteral("[M_PlugIn] Public Sub CheckCp()"));
        return;
    }
    // The probe reads into a local: the record keeps its location until the real read succeeds.
    int32_t probed = 0;
    framework::CheckCp(node().LocationLabel, probed, 2);
}

void ReadSettings(int16_t StatusText)
{
    NodeBinding &n = node();
    CpMirrorRecord &record = CpMirrorVar();
    rev2::ReadSettings(StatusText, [] { fennick::CheckCp(); }, [&](auto &f) {
        UnreadFields &unread = plugIn().unreadFields;
        if (n.LocationLabel) {
            // Becomes true only on the step's last line. An error anywhere before it leaves the
            // field marked as unread.
            bool read = false;
            f.step(3, [&] {
                // Has to stand before the value is fetched: HexStringToString relies on groups of
                // two hex digits and a separator.
                RawValueFormat hex(n.LocationLabel, QStringLiteral("RAW_HEX"));
                const QString text = object(n.LocationLabel).get(kCpValue).toString();
                record.Location = HexStringToString(text, kNul);
                read = true;
            });
            // The mark is tied to the field's address in the shared record; WriteSettings asks
            // with the same address.
            read ? unread.markKnown(&record.Location) : unread.markUnread(&record.Location);
        }
        f.step(4, [&] { dialogProgress(50); });
        if (n.gLedFunctionFound.isTrue()) {
            bool read = false;
            f.step(5, [&] {
                RawValueFormat raw(n.LedFunction);
                QString text = object(n.LedFunction).get(kCpValue).toString();
                // Two bytes cover the field's whole range, 0 to 65535.
                int16_t bytes = 2;
                record.LedFunction = library(plugIn().gStrUtl).QorTabStringToDec(text, bytes);
                read = true;
            });
            read ? unread.markKnown(&record.LedFunction) : unread.markUnread(&record.LedFunction);
        }
        f.step(6, [&] { dialogProgress(100); });
    }, {6, 6});
}

CpWriteResults WriteSettings()
{
    NodeBinding &n = node();
    const CpMirrorRecord &record = CpMirrorVar();
    return rev2::WriteSettings({}, [&](auto &f, CpWriteResults &written) {
        if (n.LocationLabel) {
            // A location the device could not be read for would overwrite its own label.
            CpWrite result = plugIn().unreadFields.isUnread(&record.Location) ? CpWrite::LeftOut : CpWrite::Failed;
            // The result begins as Failed and turns to Written only after the put has returned, so
            // an error that ends the step early is noted as a failure.
            if (result != CpWrite::LeftOut)
                f.step([&] {
                    RawValueFormat hex(n.LocationLabel, QStringLiteral("RAW_HEX"));
                    object(n.LocationLabel).put(kCpValue, Variant(StringToHexTabString(record.Location, kNul)));
                    result = CpWrite::Written;
                });
            written.note(result, QStringLiteral("LocationLabel"));
        }
        f.step([&] { dialogProgress(50); });
        if (n.gLedFunctionFound.isTrue())
            written.note(rev2::WriteCp(n.LedFunction, record.LedFunction, 2), QStringLiteral("LedFunction"));
        f.step([&] { dialogProgress(100); });
    });
}

QString StringToHexTabString(const QString &Text, const QString &Suffix)
{
    QString out;
    for (QChar c : Text) {
        QString character(c);
        out += library(plugIn().gStrUtl).QorCharToHex(character) + QLatin1Char('\t');
    }
    // Only the hex digits are lowered; the suffix is added unchanged. "Jo" gives "4a", TAB, "6f",
    // TAB and then the suffix, while an empty text gives the suffix alone.
    return out.toLower() + Suffix;
}

QString HexStringToString(const QString &HexText, const QString &Terminator)
{
    QString out;
    // Groups start at 0, 3, 6 and so on: two digits and one separator, which is skipped without
    // being checked.
    for (qsizetype p = 0; p < HexText.size(); p += 3) {
        // The terminator is compared with the raw text, not with the decoded character. With kNul,
        // a group "00" does not end the scan: it becomes a character of code 0, and what follows
        // is kept as well.
        if (HexText.mid(p, 1) == Terminator)
            break;
        QString pair = HexText.mid(p, 2);
        out += library(plugIn().gStrUtl).QorHexToChar(pair);
    }
    return out;
}

} // namespace fennick
