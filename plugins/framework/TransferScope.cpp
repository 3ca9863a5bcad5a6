// The main dialog around a transfer, and what a send says and leaves when the device did not take
// every value.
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

void ReportFailedCpWrites(const QStringList &cpNames)
{
    if (cpNames.isEmpty())
        return;
    skippingFailures([&](auto &f) {
        // The warning stands also when the object cannot tell its name.
        QString name;
        f.step([&] { name = object(plugIn().gLonMarkObject).get(kLonMarkObjectName).toString(); });
        f.step([&] {
            const QString text = fillPlaceHolders(gLoadResString(1518, 1), {Variant(name), Variant(cpNames.join(", "))});
            forms::msgBox(text, forms::MsgBoxStyle::Exclamation, frmMain().caption());
        });
    });
}

void FailedCpWrites::reportAfterReadBack() const
{
    if (m_names.isEmpty())
        return;
    markEdited();
    ReportFailedCpWrites(m_names);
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
