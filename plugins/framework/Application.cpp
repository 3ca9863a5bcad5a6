/*
 * Carries out the host's automation calls in a process that serves one session. The first object
 * prepares the session state behind plugIn(), window properties go to the main dialog, and
 * SendCommand passes its arguments to ValidateCommand. The lifecycle flags in that shared state
 * decide what is still allowed: they admit one command and stop new objects once the session has
 * ended. If the host lets go without having sent a command, lastApplicationReleased ends the
 * session.
 */
#include "Application.h"

#include "M_PlugIn.h"
#include "PlugInSettings.h"
#include "SessionState.h"
#include "StartUp.h"
#include "frmMain.h"

#include "automation/ScopeGuard.h"
#include "outproc/DBusErrors.h"
#include "runtime/Numbers.h"

namespace qor::framework {

namespace {
// The window state of a minimised form; m_rememberedWindowState starts at 0, the normal state.
constexpr int16_t kMinimized = 1;

[[noreturn]] void readOnly()
{
    raiseError(ErrNo::ReadOnlyProperty, plugInSettings().classIdentity(), QStringLiteral("Write not supported. This property is read-only"));
}

// Raises the transport's rejection code instead of a runtime error number, so the host can tell a
// call that was not taken from a command that failed.
[[noreturn]] void refuse(const QString &why)
{
    raiseError(outproc::TransportErr::CallRejected, plugInSettings().classIdentity(), why);
}

// The main dialog for a get: never created just to be asked.
frmMain_Form *existingDialog() { return frmMainLoaded() ? &frmMain() : nullptr; }
// The main dialog for a let: created on first use while the session lasts, never after it ended.
frmMain_Form *dialogForLet() { return plugIn().lifecycle.ended ? nullptr : &frmMain(); }

int32_t twips(float value) { return rt::toInt32(value); }
} // namespace

Application::Application()
{
    M_PlugInState &s = plugIn();
    // Comes first, so that a refused object changes nothing in the session state.
    if (s.lifecycle.ended)
        raiseError(ErrNo::CantCreateObject, plugInSettings().classIdentity(),
                   QStringLiteral("The plug-in's session has ended; the next object is served by a new process of the plug-in."));
    // Objects that join the session need their members too, so this stands before the early
    // return.
    describeMembers();
    // Objects created while the session is open join it; only the first prepares it.
    if (s.lifecycle.prepared)
        return;
    // Set before InitApp runs, so that an object created during the start-up joins the session and
    // does not prepare it again.
    s.lifecycle.prepared = true;
    s.gToolTips = VbTrue;
    s.gLogFileName = plugInSettings().programName + QStringLiteral(".LOG");
    startUpProcedures().InitApp();
}

Application::~Application() = default;

// Left, Top and Width work alike: 0 while there is no dialog, and a let that does nothing once the
// session has ended.
int32_t Application::Height()
{
    frmMain_Form *d = existingDialog();
    return d ? twips(d->height()) : 0;
}
void Application::Height(int32_t lngNewHeight)
{
    if (frmMain_Form *d = dialogForLet())
        d->setHeight(float(lngNewHeight));
}

QString Application::LcaVersion() { return QStringLiteral("1.50"); }
void Application::LcaVersion(const QString &) { readOnly(); }

int32_t Application::Left()
{
    frmMain_Form *d = existingDialog();
    return d ? twips(d->left()) : 0;
}
void Application::Left(int32_t lngNewLeft)
{
    if (frmMain_Form *d = dialogForLet())
        d->setLeft(float(lngNewLeft));
}

QString Application::ManufacturerId() { return plugInSettings().manufacturerId; }
void Application::ManufacturerId(const QString &) { readOnly(); }

QString Application::ManufacturerName() { return plugIn().gManufacturerName; }
void Application::ManufacturerName(const QString &) { readOnly(); }

VbBool Application::Minimized()
{
    frmMain_Form *d = existingDialog();
    return VbBool::fromBool(d && d->windowState() == kMinimized);
}
void Application::Minimized(VbBool blnNewMinimized)
{
    frmMain_Form *d = dialogForLet();
    if (!d)
        return;
    if (blnNewMinimized.isTrue()) {
        // A repeated True must not remember the minimised state, or False could no longer restore
        // the dialog. From state 2, True remembers 2 and sets 1, a second True keeps the 2, and
        // False sets 2 again.
        if (d->windowState() != kMinimized)
            m_rememberedWindowState = d->windowState();
        d->setWindowState(kMinimized);
    } else {
        d->setWindowState(m_rememberedWindowState);
    }
}

QString Application::Name() { return plugInSettings().productName; }
void Application::Name(const QString &) { readOnly(); }

QString Application::NetworkInterfaceName() { return plugIn().gNetworkInterfaceName; }
void Application::NetworkInterfaceName(const QString &strNewNetworkInterfaceName)
{
    plugIn().gNetworkInterfaceName = strNewNetworkInterfaceName;
}

// Always reads as empty; a written value is dropped without the error that the read-only
// properties raise.
QString Application::NetworkName() { return QString(); }
void Application::NetworkName(const QString &) {}

VbBool Application::Remote() { return plugIn().gRemote; }
void Application::Remote(VbBool blnRemote) { plugIn().gRemote = blnRemote; }

int32_t Application::Top()
{
    frmMain_Form *d = existingDialog();
    return d ? twips(d->top()) : 0;
}
void Application::Top(int32_t lngNewTop)
{
    if (frmMain_Form *d = dialogForLet())
        d->setTop(float(lngNewTop));
}

QString Application::Version() { return plugIn().gVersion; }
void Application::Version(const QString &) { readOnly(); }

VbBool Application::Visible()
{
    frmMain_Form *d = existingDialog();
    return VbBool::fromBool(d && d->visible());
}
void Application::Visible(VbBool blnNewVisible)
{
    const M_PlugInState &s = plugIn();
    // After a fatal error neither showing nor hiding has an effect.
    if (s.gFatalError.isTrue())
        return;
    // A True that comes too early is dropped, not kept for later: the host has to set it again
    // once the dialog is filled.
    if (blnNewVisible.isTrue()) {
        // Only a dialog that Display has filled, in a session that still runs, is shown.
        if (s.gMainWindowAllowed.isTrue() && s.lifecycle.dialogFilled && !s.lifecycle.ended)
            frmMain().show();
    } else if (frmMain_Form *d = existingDialog()) {
        // Hiding never creates a dialog, and it still works after the session has ended.
        d->hide();
    }
}

int32_t Application::Width()
{
    frmMain_Form *d = existingDialog();
    return d ? twips(d->width()) : 0;
}
void Application::Width(int32_t lngNewWidth)
{
    if (frmMain_Form *d = dialogForLet())
        d->setWidth(float(lngNewWidth));
}

void Application::SendCommand(int32_t &CommandId, int16_t &ClassId, QString &ObjectName)
{
    // The running command is tested first because commandTaken is set then as well; the other way
    // round, a nested call would be told that the session was already served.
    SessionLifecycle &lc = plugIn().lifecycle;
    // Two commands on the same session state would interleave; a process serves one session.
    if (lc.commandRunning)
        refuse(QStringLiteral("SendCommand is refused while another command of the plug-in is running."));
    if (lc.commandTaken || lc.ended)
        refuse(QStringLiteral("SendCommand is refused: this plug-in process has already served its session."));
    // Not reset in this method, so a command that raises uses up the session too.
    lc.commandTaken = true;
    lc.commandRunning = true;
    // Clears the flag on every way out, also when ValidateCommand raises.
    ScopeGuard done([&] { plugIn().lifecycle.commandRunning = false; });
    ValidateCommand(CommandId, ClassId, ObjectName);
}

void lastApplicationReleased()
{
    // A session that took a command is left alone here, and the test of ended keeps EndApp from
    // running a second time.
    const M_PlugInState &s = plugIn();
    if (s.lifecycle.prepared && !s.lifecycle.commandTaken && !s.lifecycle.ended)
        EndApp();
}

} // namespace qor::framework
