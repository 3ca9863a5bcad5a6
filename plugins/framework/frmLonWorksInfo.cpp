/*
 * Builds and fills a small window with four names of the open LNS session, and holds the main
 * dialog's methods that create and show it. The controls are laid out from a table at design time;
 * the names are fetched from the session objects in the plug-in state each time the window loads.
 * Those objects must therefore be set before it is shown.
 */
#include "frmLonWorksInfo.h"

#include "LibraryRef.h"
#include "M_Resources.h"
#include "Qor_WinUtl.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Colors.h"
#include "forms/Frame.h"
#include "forms/Labels.h"
#include "SkippingFailures.h"

namespace qor::framework {

namespace {
struct Row {
    const char *label;
    const char *labelTag;
    const char *box;
    const char *boxTag;
    float top;
};
// Form_Load finds the boxes again by the names given here, so a box renamed in the table must be
// renamed there too.
constexpr Row kRows[] = {
    {"lblNetwork", "1350", "txtNetwork", "/1354", 300},
    {"lblSubsystem", "1351", "txtSubsystem", "/1355", 750},
    {"lblAppDevice", "1352", "txtAppDevice", "/1356", 1200},
    {"lblLonMarkObject", "1353", "txtLonMarkObject", "/1357", 1650},
};

// `member` is the dispatch id of the name in the object's own class, so it differs from caller to
// caller.
QString nameOf(const ObjectRef &obj, DispId member) { return object(obj).get(member).toString(); }
} // namespace

frmLonWorksInfo_Form::frmLonWorksInfo_Form() : Form(QStringLiteral("frmLonWorksInfo")) {}

void frmLonWorksInfo_Form::design()
{
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setTag(QStringLiteral("1358"));
    move(0, 0, 4560, 2640);
    // Disabled, so that the names can take neither the focus nor a selection.
    auto &frame = add<forms::Frame>(QStringLiteral("fraInfo"));
    frame.setBorderStyle(0);
    frame.move(0, -60, 4515, 2115);
    frame.setEnabled(false);
    for (const Row &row : kRows) {
        // Made a child of the frame, so that the frame's disabled state covers it and its position
        // counts from the frame's corner.
        auto &label = add<forms::Label>(QString::fromLatin1(row.label), -1, &frame);
        label.move(180, row.top + 45, 1200, 195);
        label.setTag(QString::fromLatin1(row.labelTag));
        auto &box = add<forms::TextBox>(QString::fromLatin1(row.box), -1, &frame);
        box.move(1380, row.top, 3000, 285);
        box.setTag(QString::fromLatin1(row.boxTag));
        box.setLocked(true);
        box.setBackColor(forms::SysColor::ButtonFace);
    }
    // Placed on the form and not in the disabled frame, or it could not be clicked. The frame ends
    // at -60 + 2115 = 2055, just above the button's top at 2100.
    auto &close = add<forms::CommandButton>(QStringLiteral("Button"), 0);
    close.move(3180, 2100, 1215, 385);
    close.setTag(QStringLiteral("1359"));
    close.setDefault(true);
    close.Click = [this](int16_t index) { Button_Click(index); };
    Load = [this] { Form_Load(); };
}

void frmLonWorksInfo_Form::Form_Load()
{
    // No handler of its own: a failure reaches ShowInfo, whose statement loaded the window.
    gLoadResStringsToForm(*this);
    // The form is not owned through this pointer: the empty deleter keeps its release from
    // destroying the window. It must not be kept beyond the window's life.
    ObjectRef self = std::static_pointer_cast<Dispatch>(std::shared_ptr<Form>(this, [](Form *) {}));
    library(plugIn().gWinUtl).QorFormCenter(self);
    const M_PlugInState &s = plugIn();
    // Filled after the resource texts, so that nothing that call writes can replace a name.
    ctl<forms::TextBox>(QStringLiteral("txtNetwork")).setText(nameOf(s.gNetwork, 2));
    ctl<forms::TextBox>(QStringLiteral("txtSubsystem")).setText(nameOf(s.gSubsystem, 7));
    ctl<forms::TextBox>(QStringLiteral("txtAppDevice")).setText(nameOf(s.gAppDevice, 1));
    ctl<forms::TextBox>(QStringLiteral("txtLonMarkObject")).setText(nameOf(s.gLonMarkObject, 2));
}

// Unloading instead of hiding makes the next show run Form_Load again and read the names afresh.
void frmLonWorksInfo_Form::Button_Click(int16_t) { unload(); }

frmLonWorksInfo_Form &frmMain_Form::lonWorksInfo()
{
    // Created on first use and then kept by the main dialog, so later calls get the same window
    // object.
    if (!m_info)
        m_info = std::make_shared<frmLonWorksInfo_Form>();
    return *m_info;
}

void frmMain_Form::ShowInfo()
{
    traced({QStringLiteral("frmMain"), QStringLiteral("ShowInfo"), QStringLiteral("[frmMain] Private Sub ShowInfo()")},
           [&](auto &f) {
               // Called for its side effect: it makes sure that m_info exists, which the next two
               // steps use directly.
               f.step(1, [&] { lonWorksInfo(); });
               f.step(2, [&] { m_info->setCaption(QStringLiteral("Lonworks\u00AE-Info")); });
               f.step(3, [&] { m_info->show(0, this); });
           });
}

} // namespace qor::framework
