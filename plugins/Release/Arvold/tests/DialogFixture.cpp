/*
 * Sets up the dialog tests on top of the open session: a temporary program folder, scripted
 * message boxes and a manual clock, all in place before the form is used. Teardown closes the form
 * first, while the session and the scripted dialogs still exist, and then takes the rest away.
 */
#include "DialogFixture.h"


#include "forms/Dialogs.h"
#include "runtime/App.h"

#include <QDir>

namespace arvoldtest {

void DialogFixture::SetUp()
{
    ArvoldFixture::SetUp();
    lns::ObjectServer::keepObservationLogs(true);
    QApplication::setQuitOnLastWindowClosed(false);
    programFolder = dir.filePath("program");
    QDir().mkpath(programFolder);
    App::setPath(programFolder);

    arvoldsupport::prepareDialog();
    dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    clock = std::make_unique<rt::ScopedManualClock>();
    frmMain().setLeftButtonProbe([] { return true; });
}

void DialogFixture::TearDown()
{
    if (frmMainLoaded()) {
        // An edit left over from a test must not be pending when the form closes.
        frmMain().setChangedFlag(false);
        // Closing runs EndApp, which ends the session the fixture opened.
        frmMain().unload();
    }
    clock.reset();
    forms::installDialogs(nullptr);
    App::reset();
    ArvoldFixture::TearDown();
}

frmMain_Form &DialogFixture::display()
{
    frmMain().Display();
    return frmMain();
}

int64_t DialogFixture::lampNvId()
{
    for (const auto &o : model->deviceObjects(deviceId))
        for (const auto &n : model->nvs(o.id))
            if (n.name == "nvoLampValue")
                return n.id;
    ADD_FAILURE() << "no lamp network variable";
    return 0;
}

QStringList DialogFixture::messages() const
{
    QStringList out;
    for (const auto &d : dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

QStringList DialogFixture::serverLog(qsizetype from) const
{
    auto &server = dynamic_cast<lns::ObjectServer &>(*frmLNS().lns());
    // Passing an earlier log size as from yields the entries added since.
    return server.observationLog().mid(from);
}

} // namespace arvoldtest
