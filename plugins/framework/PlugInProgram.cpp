#include "PlugInProgram.h"

#include "Application.h"
#include "M_PlugIn.h"
#include "M_Resources.h"
#include "MainDialogHooks.h"
#include "SessionLinks.h"
#include "SessionState.h"
#include "StartUp.h"
#include "StartUpSteps.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/ApplicationSetup.h"
#include "forms/Form.h"
#include "forms/Forms.h"
#include "forms/Preparation.h"
#include "forms/RemoteForms.h"
#include "outproc/AutomationServer.h"
#include "outproc/ServiceFile.h"
#include "outproc/StartMode.h"
#include "runtime/App.h"
#include "runtime/TerminationSignals.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>

namespace qor::framework {

namespace {
bool anyWindowOpen()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

outproc::ServerClass applicationClass()
{
    outproc::ServerClass cls;
    cls.classId = plugInSettings().classIdentity();
    // The objects the host holds; the class's own count, as the server keeps a released object
    // until its termination has run.
    static int held = 0;
    cls.initialize = [] {
        auto object = std::make_shared<Application>();
        ++held;
        return std::static_pointer_cast<Dispatch>(object);
    };
    cls.terminate = [](const ObjectRef &) {
        if (--held == 0)
            lastApplicationReleased();
    };
    cls.windowOpen = anyWindowOpen;
    cls.endProcess = [] {
        // A session whose dialog the host hid and left still holds the LNS network open.
        if (!plugIn().lifecycle.ended)
            ignoring([](auto &f) { f.step([] { EndApp(); }); });
        QCoreApplication::exit(0);
    };
    return cls;
}

// The event loops have ended while the session may still run (the system or the desktop asked the
// program to end): the session ends in order while the application object exists, so that no
// window, library object or LNS object is left to the destruction of statics at exit.
void endRemainingSession()
{
    if (!plugIn().lifecycle.ended) {
        // Nobody can be asked any more: what was not sent is given up.
        if (frmMainLoaded())
            frmMain().setChangedFlag(false);
        ignoring([](auto &f) { f.step([] { EndApp(); }); });
    }
    ignoring([](auto &f) { f.step([] { forms::Forms::closeAll(forms::UnloadMode::AppTaskManager); }); });
    // Windows of unloaded forms go when the event loop next runs; it will not run again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void reportStartFailure(const VbError &e)
{
    std::fprintf(stderr, "%s: run-time error %d: %s\n", qPrintable(App::exeName()), int(e.number()), qPrintable(e.description()));
}

// Started by hand, the program makes the bus able to start it for a host, as an installed program
// registers its class when it runs. Without the file a host starts it by path, so a failure is
// told and the install flow goes on.
void installOwnServiceFile()
{
    try {
        outproc::installServiceFile(plugInSettings().classIdentity(), QCoreApplication::applicationFilePath());
    } catch (const VbError &e) {
        std::fprintf(stderr, "%s: the D-Bus service file was not installed: %s\n", qPrintable(App::exeName()),
                     qPrintable(e.description()));
    }
}
} // namespace

int runPlugInProgram(int argc, char **argv, PlugInSettings settings, std::shared_ptr<MainDialogHooks> hooks)
{
    forms::prepareFontsInBackground();
    forms::drawThroughTheDisplayConnection();
    QApplication app(argc, argv);
    forms::installApplicationStyle();
    forms::paintFillsOnOneWorker();
    // What runs on other cores ends before the application object and the libraries go, also when
    // the program ends before any window used it.
    struct BackgroundWorkJoined {
        ~BackgroundWorkJoined()
        {
            forms::waitForPreparation();
            discardPrefetchedResPictures();
        }
    } backgroundWorkJoined;
    QApplication::setQuitOnLastWindowClosed(false);
    // Asked to end by the system: every event loop ends, modal ones included, and the program
    // after them, in order.
    rt::handleTerminationSignals([](int) { QCoreApplication::exit(0); });
    App::setArguments(argc, argv);
    App::setPath(QCoreApplication::applicationDirPath());
    App::setExeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    App::setTitle(settings.programName);
    App::setVersion(settings.majorVersion, settings.minorVersion, settings.build);
    installPlugIn(std::move(settings));
    installMainDialogHooks(std::move(hooks));
    sessionLinks().showAbout = [](int16_t formType) { startUpProcedures().ShowAbout(formType); };
    outproc::detectStartMode();
    if (App::startMode() != StartMode::Automation) {
        installOwnServiceFile();
        // Under test the hand start's windows are reached through the remote way in too, on the
        // program's own connection (it serves no class).
        if (forms::remoteFormsRequested())
            forms::serveRemoteForms(QDBusConnection::sessionBus());
    }
    // A host connects after the libraries are made and shows the splash at once. The bus is
    // reached now: the splash, made first, would otherwise wait for the font configuration that
    // is still being read on another core, and the connection's round trips fill that wait.
    if (App::startMode() == StartMode::Automation) {
        startup::prefetchSplashPicture();
        outproc::AutomationServer::servingBus();
    }
    int code = 0;
    try {
        startUpProcedures().Main();
        if (App::startMode() == StartMode::Automation) {
            outproc::AutomationServer server(applicationClass());
            server.serveAlso(QLatin1String(forms::RemoteFormsPath), forms::remoteFormsNode());
            server.start();
            code = app.exec();
            endRemainingSession();
        }
    } catch (const VbError &e) {
        reportStartFailure(e);
        code = 1;
    }
    endRemainingSession();
    return code;
}

} // namespace qor::framework
