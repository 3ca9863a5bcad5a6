// The network node's dialog flows: opening the dialog on a configuration request with the pages of
// the device's template, retrieving the parameters again, sending them with their read-back, and
// switching pages.
#include "FennickDevice.h"

#include "CpMirror.h"
#include "CpTransfer.h"
#include "Layouts.h"

#include "CpAccessRev2.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "Rev2Flows.h"
#include "frmLNS.h"
#include "frmLonWorksInfo.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/ImageList.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"
#include "forms/TabStrip.h"

#include "Qor_SplScr.h"

namespace fennick {

using namespace qor;
using namespace qor::framework;

namespace {
constexpr DispId kLonMarkObjectNvs = 11, kNvValue = 20, kSystemCall79 = 79;
constexpr float kShownPage = 210;
// While a transfer runs the status panel stands beside the progress bar; afterwards it is as wide
// as the dialog less 60 twips. ReadSettings and WriteSettings write the status texts.
constexpr TransferScope::Layout kTransferLayout{2550, 60, false};
constexpr int16_t kActive = 4, kRestore = 5;

// The selected tab's zero-based position, as tbs_Click last saw it.
int16_t &selectedTab()
{
    static int16_t tab = 0;
    return tab;
}

// A tab at the end of the strip whose page is fraTabStrip(page): the page's Tag is the tab's
// zero-based position.
void addTab(const QString &key, const QString &tag, int16_t page)
{
    forms::TabStrip &strip = frmMain().tbs();
    // A key already used raises 35602.
    auto tab = strip.tabs().add(strip.tabs().count() + 1, key);
    tab->tag = tag;
    tab->changed();
    frmMain().fraTabStrip(page).setTag(QString::number(strip.tabs().count() - 1));
}

// The dialog and the information window take picture n of ImgSmallIcons as their icon.
void useIcon(int n)
{
    auto &icons = frmMain().ctl<forms::ImageList>(QStringLiteral("ImgSmallIcons"));
    forms::PictureRef picture = icons.pictureOf(Variant(int32_t(n)));
    frmMain().setIcon(picture);
    frmMain().lonWorksInfo().setIcon(picture);
}

// The short dialog of the templates without the LED page.
void shortLayout(float pageHeight)
{
    frmMain_Form &form = frmMain();
    form.tbs().setHeight(kShortStripHeight);
    for (int16_t i = 0; i < 3; ++i)
        form.fraTabStrip(i).setHeight(pageHeight);
    form.setHeight(kShortDialogHeight);
    placeButtons(form, kShortButtonsTop);
}

// The emergency NVs: the state (item 6) monitored with tag 1, the command (item 5) probed; Active
// and Restore are usable only when the command NV can be read.
void bindEmergencyNvs()
{
    M_PlugInState &s = plugIn();
    ObjectRef nvs = object(s.gLonMarkObject).get(kLonMarkObjectNvs).toObject();
    Args state{Variant(kEmergencyStateItem)}, command{Variant(kEmergencyCommandItem)};
    s.gMonitoredNv = object(nvs).get(QStringLiteral("Item"), state).toObject();
    rev2::ActivateBoundUpdate(s.gMonitoredNv, 1, VbTrue);
    node().gEmergencyCommandNv = object(nvs).get(QStringLiteral("Item"), command).toObject();
    const bool readable = skippingFailures<bool>([&](auto &g) {
        g.step([&] {
            object(node().gEmergencyCommandNv).get(kNvValue);
            g.result = true;
        });
    });
    if (!readable) {
        frmMain().CommandButton(kRestore).setEnabled(false);
        frmMain().CommandButton(kActive).setEnabled(false);
    }
}
} // namespace

void placeButtons(frmMain_Form &form, float top)
{
    // The menu bar takes its height from the top of the dialog here, so the buttons stand a little
    // higher than the strip's top to stay clear of the status bar; the progress bar stands in the
    // status bar's row, beside the narrowed panel.
    const float lefts[] = {100, 1170, 2250, 3360};
    for (int16_t i = 0; i < 4; ++i)
        form.CommandButton(i).move(lefts[i], top - 150, 950, 340);
    form.ProgressBar().move(2595, form.height() - 1100, 1800, 270);
}

void FennickDevice::Display()
{
    traced(frmMainProcedure("Display", "Public Sub Display()"), [&](auto &f) {
        M_PlugInState &s = plugIn();
        NodeBinding &n = node();
        beginDisplay(f);
        f.step(3, [&] { FetchCPs(); });
        f.step(4, [&] { rev2::hideProgressBar(); });
        // The pages in tab order: LED functions, emergency state, location; the design sizes
        // serve while the LED page is there.
        const bool led = n.gLedFunctionFound.isTrue(), emergency = n.gEmergencyStateFound.isTrue();
        if (led)
            f.step(5, [&] {
                addTab(QStringLiteral("LedFunction"), QStringLiteral("1002/1003"), 0);
                useIcon(3);
            });
        if (emergency) {
            f.step(6, [&] { addTab(QStringLiteral("EmergencyState"), QStringLiteral("1004/1005"), 1); });
            if (!led)
                f.step(6, [&] {
                    shortLayout(kEmergencyPageHeight);
                    useIcon(2);
                });
            frmLNS().lns_OnNetworkVariableUpdate = [this](int32_t, const QString &, const ObjectRef &) {
                lns_OnNetworkVariableUpdate();
            };
            f.step(6, [&] { bindEmergencyNvs(); });
        }
        f.step(7, [&] { addTab(QStringLiteral("Location"), QStringLiteral("1000/1001"), 2); });
        if (!led && !emergency)
            f.step(7, [&] {
                shortLayout(kLocationOnlyPageHeight);
                useIcon(1);
            });
        f.step(8, [&] { ShowTab(0, int32_t(kShownPage)); });
        f.step(9, [&] { rev2::localiseDialog(); });
        f.step(10, [&] { fennick::ReadSettings(1); });
        f.step(11, [&] { library(s.gSplScr).QorSplashProgressBarValue(100); });
        f.step(12, [&] { SetGeneralControls(); });
        f.step(13, [&] { object(s.gSystem).call(kSystemCall79, Args{Variant(int16_t(0))}); });
        f.step(14, [&] { library(s.gSplScr).QorSplashHide(); });
        f.step(14, [&] { frmMain().show(); });
    });
}

void FennickDevice::ReadParameters()
{
    // The node has no value check, and it is read without being asked first.
    constexpr RetrieveSteps kSteps{RetrieveSteps::Check::None, false, true};
    RetrieveParameters(*this, kSteps, kTransferLayout, [] { fennick::ReadSettings(1); });
}

void FennickDevice::WriteParameters()
{
    rev2::WriteParameters(*this,
                          {.gates = {},
                           .writeSettings = [] { return fennick::WriteSettings(); },
                           .readBack = [] { fennick::ReadSettings(2); },
                           .statements = {1, 2, 3, 4, 5}},
                          kTransferLayout);
}

void FennickDevice::ShowTab(int16_t TabIndex, int32_t LeftPos)
{
    frmMain().array(QStringLiteral("fraTabStrip")).forEach([&](forms::Control &page) {
        bool ok = false;
        const bool shown = page.tag().toInt(&ok) == TabIndex && ok;
        page.setLeft(shown ? float(LeftPos) : -20000);
        page.setEnabled(shown);
    });
}

void FennickDevice::tbs_Click()
{
    traced(frmMainProcedure("tbs_Click", "Private Sub tbs_Click()"), [&](auto &f) {
        f.step(1, [&] {
            forms::Tab *selected = frmMain().tbs().selectedItem();
            selectedTab() = int16_t(selected ? selected->index() - 1 : 0);
        });
        f.step(2, [&] { ShowTab(selectedTab(), int32_t(kShownPage)); });
    });
}

void FennickDevice::CommandButton_Click(int16_t Index)
{
    if (Index != kActive && Index != kRestore) {
        frmMain().CommandButton_Click(Index);
        return;
    }
    if (traceHook())
        traceHook()(QStringLiteral("[frmMain] Private Sub CommandButton_Click(Index As Integer)"));
    // The emergency commands; a command the device does not take is said, never passed over.
    const QString value = Index == kActive ? QStringLiteral("2\t2") : QStringLiteral("0\t0");
    const bool sent = skippingFailures<bool>([&](auto &g) {
        g.step([&] {
            object(node().gEmergencyCommandNv).put(24, Variant(QStringLiteral("RAW")));
            object(node().gEmergencyCommandNv).put(kNvValue, Variant(value));
            g.result = true;
        });
    });
    if (sent)
        return;
    const QString text = fillPlaceHolders(gLoadResString(1206, 1), {Variant(gLoadResString(int16_t(1199 + Index), 1))});
    frmMain().setStatusText(text);
    forms::msgBox(text, forms::MsgBoxStyle::Exclamation, frmMain().caption());
}

} // namespace fennick
