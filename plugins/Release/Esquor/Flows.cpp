// The light sensor's dialog flows: opening the dialog on a configuration request, retrieving the
// parameters again, sending them and reading them back, filling the pages, the live light level.
#include "EsquorDevice.h"

#include "EsquorRecord.h"
#include "ValueBoxes.h"

#include "CpAccess.h"
#include "LibraryRef.h"
#include "M_LcaSupport.h"
#include "M_PlugIn.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "TransferSupport.h"
#include "ValueEntry.h"
#include "frmLNS.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Colors.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "forms/ProgressBar.h"
#include "runtime/NumberFormats.h"
#include "runtime/Numbers.h"

#include "Qor_IniFil.h"
#include "Qor_SplScr.h"
#include "Qor_StrUtl.h"

namespace esquor {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kDeviceMode = 7, kDeviceProgramId = 12;
constexpr DispId kLonMarkObjectNvs = 11, kNvsItem = 4, kNvValue = 20;
constexpr int32_t kButtonFace = int32_t(0x8000000F), kWindowBackground = int32_t(0x80000005);
// The status line beside the progress bar while a transfer runs, and "Finished !" at its end.
constexpr TransferScope::Layout kTransferLayout{2820, 120, true};

ObjectRef nvItem(int16_t item)
{
    ObjectRef nvs = object(plugIn().gLonMarkObject).get(kLonMarkObjectNvs).toObject();
    Args key{Variant(item)};
    return object(nvs).get(kNvsItem, key).toObject();
}

// The program id of the INI file's second device template.
QString secondTemplateProgramId()
{
    int16_t index = 2;
    QString programId;
    library(plugIn().gIniFil).QorIniReadDvTEntry10(index, programId);
    return programId;
}

void critical(int16_t textId) { forms::msgBox(gLoadResString(textId, 1), forms::MsgBoxStyle::Critical); }

void setBoxEnabled(int16_t index, bool on)
{
    forms::TextBox &box = frmMain().TextBox(index);
    box.setEnabled(on);
    box.setBackColor(on ? kWindowBackground : kButtonFace);
}

bool boxHasText(int16_t index) { return !frmMain().TextBox(index).text().isEmpty(); }
} // namespace

void EsquorDevice::Display()
{
    traced(frmMainProcedure("Display", "Public Sub Display()"), [&](auto &f) {
        M_PlugInState &s = plugIn();
        SensorSession &sensorSession = sensor();
        beginDisplay(f);
        f.step(3, [&] {
            if (LcaGetState(s.gAppDevice) != -1)
                object(s.gAppDevice).put(kDeviceMode, Variant(int16_t(4)));
        });
        f.step(4, [&] {
            mainDialogValues().gAdvancedMode = VbFalse;
            ShowAdvancedFrames();
        });
        f.step(5, [&] { FetchCPs(); });
        f.step(6, [&] { s.gMonitoredNv = nvItem(kLightLevelNvItem); });
        f.step(7, [&] {
            if (sensorSession.gReflectionCpFound.isTrue()) {
                const QString deviceId = object(s.gAppDevice).get(kDeviceProgramId).toString();
                sensorSession.layout = chooseLayout(true, deviceId, secondTemplateProgramId());
            } else {
                sensorSession.nv2 = nvItem(kReflectionNvItem);
                sensorSession.nv3 = nvItem(kFactoryNvItem);
                sensorSession.layout = Layout::SiteCalibration;
            }
            applyLayout(sensorSession.layout);
        });
        f.step(8, [&] {
            frmLNS().lns_OnNetworkVariableUpdate = [this](int32_t tag, const QString &, const ObjectRef &) {
                lns_OnNetworkVariableUpdate(tag);
            };
            VbBool ok = VbTrue;
            ActivateBoundUpdate(s.gMonitoredNv, kLightLevelTag, ok, VbTrue);
            mainDialogValues().gInterfaceError = VbBool::fromBool(!ok.isTrue());
        });
        f.step(9, [&] { ReadSettings(); });
        f.step(10, [&] {
            frmMain().ProgressBar().setValue(0);
            frmMain().setStatusText(gLoadResString(1517, 1));
            library(s.gSplScr).QorSplashProgressBarValue(100);
            library(s.gSplScr).QorSplashHide();
        });
        // Shown first, then filled: the first paint's check runs on the filled pages all the same,
        // as painting waits for the event loop.
        f.step(11, [&] { frmMain().show(); });
        f.step(12, [&] { SetGeneralControls(); });
    });
}

void EsquorDevice::ReadParameters()
{
    RetrieveParameters(*this, kFirstRevisionRetrieve, kTransferLayout, [] { esquor::ReadSettings(); });
}

void EsquorDevice::WriteParameters()
{
    qor::framework::WriteParameters(
        *this, kTransferLayout,
        {.modeBracket = sensor().gReflectionCpFound.isTrue(),
         .writeSettings = [] { return esquor::WriteSettings(boxHasText(kFieldCalibrationBox), boxHasText(kFactoryCalibrationBox)); },
         .readBack =
             [this](const CpWriteResults &) {
                 esquor::ReadSettings();
                 SetGeneralControls();
             },
         // What the device did not take stays an edit to send; then the CPs left out because their
         // values were not read are named.
         .report = [](const CpWriteResults &written) { written.reportAfterReadBack(); }});
}

namespace {
// Marks the boxes whose fields the device could not be read for, and takes the mark off the boxes
// whose fields are known again, unless the value shown is outside the box's range. The site
// calibration's field calibration box shows no value: only what is typed into it is sent.
void showUnreadMarks()
{
    const UnreadFields &unread = plugIn().unreadFields;
    const CpMirrorRecord &r = CpMirrorVar();
    const Layout layout = sensor().layout;
    for (int16_t i = 0; i < kValueBoxCount; ++i) {
        const auto b = valueBox(i, layout);
        if (!b || (layout == Layout::SiteCalibration && i == kFieldCalibrationBox))
            continue;
        const int32_t &field = r.values[size_t(b->field)];
        const double shown = double(field) / b->factor;
        const bool invalid = shown < b->entryMin || shown > b->entryMax;
        showUnreadMark(frmMain().TextBox(i), unread.isUnread(&field), invalid, forms::SysColor::ButtonText);
    }
}
} // namespace

void EsquorDevice::SetGeneralControls()
{
    frmMain_Form &form = frmMain();
    const CpMirrorRecord &r = CpMirrorVar();
    const SensorSession &s = sensor();
    const bool reflection = s.gReflectionCpFound.isTrue();
    {
        // Showing a value is no entry of it: the fill makes no unread field known.
        UnreadFields::Filling unreadKept(plugIn().unreadFields);
        m_filling = true;
        struct Done {
            bool &flag;
            ~Done() { flag = false; }
        } done{m_filling};
        form.TextBox(0).setText(numberText(r[MinDeltaLevel] / 2.0));
        form.TextBox(1).setText(numberText(r[MinSendTime] / 10.0));
        form.TextBox(2).setText(numberText(r[MaxSendTime] / 10.0));
        form.TextBox(kFieldCalibrationBox).setText(reflection ? numberText(r[FieldCalibration]) : QString());
        form.TextBox(kReflectionBox).setText(rt::cstr(int64_t(rt::roundHalfEven(r[ReflectionFactor] / 200.0))));
        // A parameter file's factory calibration is not what the box shows: the box is emptied, so
        // that only a value the user types is sent.
        forms::TextBox &factory = form.TextBox(kFactoryCalibrationBox);
        if (!factory.text().isEmpty() && leadingValue(factory.text(), true) != double(r[FactoryCalibration]))
            factory.setText(QString());
    }
    showUnreadMarks();
    MainDialogValues &values = mainDialogValues();
    if (values.gInterfaceError.isTrue())
        critical(1524);
    if (!reflection) {
        const bool nvFailed = s.gNvAccessError.isTrue();
        setBoxEnabled(kReflectionBox, !nvFailed);
        setBoxEnabled(kFactoryCalibrationBox, !nvFailed);
        if (nvFailed && !values.gInterfaceError.isTrue())
            critical(1523);
        values.gInterfaceError = VbFalse;
    }
    form.setChangedFlag(false);
    form.CommandButton(2).setEnabled(false);
}

void EsquorDevice::lns_OnNetworkVariableUpdate(int32_t Tag)
{
    traced({QStringLiteral("frmLNS"), QStringLiteral("lns_OnNetworkVariableUpdate"),
            QStringLiteral("[frmLNS] Private Sub lns_OnNetworkVariableUpdate()")},
           [&](auto &f) {
               if (Tag != kLightLevelTag)
                   return;
               f.step(2, [&] {
                   QString text = object(plugIn().gMonitoredNv).get(kNvValue).toString();
                   int16_t bytes = 2;
                   const int32_t lux = library(plugIn().gStrUtl).QorTabStringToDec(text, bytes);
                   frmMain().ctl<forms::TextBox>(QStringLiteral("txtOpLightValue")).setText(rt::cstr(lux));
               });
           });
}

} // namespace esquor
