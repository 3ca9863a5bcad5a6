// The main dialog around a transfer, what a send says and leaves when the device did not take
// every value or could not be read for some, and the mark of values that were not read.
#include "TransferSupport.h"

#include "M_LcaSupport.h"
#include "M_Resources.h"
#include "SessionState.h"
#include "frmMain.h"

#include "SkippingFailures.h"
#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"

namespace qor::framework {

namespace {
constexpr int16_t kHourglass = 11, kDefaultPointer = 0;
constexpr int32_t kInvalidColour = 255; // red
constexpr DispId kLonMarkObjectName = 2;

void setStatusWidth(float width)
{
    frmMain().StatusBar().panels()[1].put(QStringLiteral("Width"), Variant(double(width)));
}
} // namespace

void TransferScope::hourglass()
{
    m_active = true;
    frmMain().setMousePointer(kHourglass);
}

void TransferScope::show(const QString &status)
{
    m_active = true;
    frmMain_Form &form = frmMain();
    form.setStatusText(status);
    form.ProgressBar().setVisible(true);
    setStatusWidth(m_layout.narrowStatusWidth);
    form.setEnabled(false);
}

void TransferScope::end()
{
    if (!m_active)
        return;
    m_active = false;
    skippingFailures([&](auto &f) {
        frmMain_Form &form = frmMain();
        f.step([&] { form.setMousePointer(kDefaultPointer); });
        if (m_layout.finishedText)
            f.step([&] { form.setStatusText(gLoadResString(1517, 1)); });
        f.step([&] { setStatusWidth(form.width() - m_layout.statusMargin); });
        f.step([&] { form.ProgressBar().setVisible(false); });
        if (m_layout.finishedText)
            f.step([&] { form.ProgressBar().setValue(0); });
        f.step([&] { form.setEnabled(true); });
    });
}

namespace {
// Names the CPs once, in text `textId` with the LonMark object's name, as a warning over the dialog.
void reportCps(int16_t textId, const QStringList &cpNames)
{
    if (cpNames.isEmpty())
        return;
    skippingFailures([&](auto &f) {
        // The warning stands also when the object cannot tell its name.
        QString name;
        f.step([&] { name = object(plugIn().gLonMarkObject).get(kLonMarkObjectName).toString(); });
        f.step([&] {
            const QString text = fillPlaceHolders(gLoadResString(textId, 1), {Variant(name), Variant(cpNames.join(", "))});
            forms::msgBox(text, forms::MsgBoxStyle::Exclamation, frmMain().caption());
        });
    });
}
} // namespace

void ReportFailedCpWrites(const QStringList &cpNames) { reportCps(1518, cpNames); }

void ReportLeftOutCps(const QStringList &cpNames) { reportCps(1519, cpNames); }

void CpWriteResults::reportAfterReadBack() const
{
    if (!m_failed.isEmpty())
        markEdited();
    ReportFailedCpWrites(m_failed);
    ReportLeftOutCps(m_leftOut);
}

void showUnreadMark(forms::Control &control, bool unread, bool invalid, int32_t normalColour)
{
    if (unread)
        control.setForeColor(kInvalidColour);
    else if (control.foreColor() == kInvalidColour && !invalid)
        control.setForeColor(normalColour);
}

bool retrieveConfirmed()
{
    if (!frmMain().changedFlag())
        return true;
    using namespace forms::MsgBoxStyle;
    const QString name = object(plugIn().gLonMarkObject).get(kLonMarkObjectName).toString();
    const QString text = fillPlaceHolders(gLoadResString(1428, 1), {Variant(name)});
    return forms::msgBox(text, YesNo | Question | DefaultButton2, frmMain().caption()) == forms::MsgBoxResult::Yes;
}

void refreshDevice()
{
    constexpr DispId kDeviceCall38 = 38;
    if (LcaGetState(plugIn().gAppDevice) != -1)
        object(plugIn().gAppDevice).call(kDeviceCall38, Args{Variant(int16_t(1))});
}

void markEdited()
{
    frmMain().setChangedFlag(true);
    frmMain().CommandButton(2).setEnabled(true);
}

} // namespace qor::framework
