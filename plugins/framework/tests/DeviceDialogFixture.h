#pragma once
#include "DemoNetwork.h"
#include "RecordingSplash.h"

#include "MainDialogLink.h"
#include "SessionState.h"
#include "frmLNS.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"
#include "lns/ObjectServer.h"
#include "runtime/App.h"
#include "runtime/Clock.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// A device plug-in's dialog in-process on its demo device, for the device's tests: the demo network
// the device's test support builds in a temporary folder, the session it opens, a recording splash
// window, the error manager's answers scripted (`answer`; the errors reported in `reported`), the
// message seam scripted, a manual clock and the program folder in the temporary folder. Closing
// the dialog (which ends the session) and the device's own close end each test.
namespace plugintest {

class DeviceDialogFixture : public ::testing::Test {
protected:
    // Builds the network with `create` (given the database path) and opens the session with `open`;
    // `close` ends what `open` began.
    void start(const std::function<DemoNetwork(const QString &)> &create, const std::function<bool()> &open,
               std::function<void()> close)
    {
        application();
        ASSERT_TRUE(dir.isValid());
        network = create(dir.filePath("demo.qlns"));
        model = network.model.get();
        deviceId = network.deviceIds.front();
        m_close = std::move(close);
        ASSERT_TRUE(open());
        using namespace qor;
        qor::framework::plugIn().gSplScr = splash;
        setErrorHandler([this](int32_t, const VbError &e, const QString &, const QString &) {
            reported.push_back(e.number());
            return answer;
        });
        lns::ObjectServer::keepObservationLogs(true);
        QApplication::setQuitOnLastWindowClosed(false);
        const QString programFolder = dir.filePath("program");
        QDir().mkpath(programFolder);
        App::setPath(programFolder);
        dialogs = std::make_shared<forms::ScriptedDialogs>();
        forms::installDialogs(dialogs);
        clock = std::make_unique<rt::ScopedManualClock>();
    }

    void TearDown() override
    {
        using namespace qor;
        using namespace qor::framework;
        if (frmMainLoaded()) {
            frmMain().setChangedFlag(false);
            frmMain().setEnabled(true);
            // Closing runs EndApp, which ends the session.
            frmMain().unload();
        }
        clock.reset();
        forms::installDialogs(nullptr);
        App::reset();
        setErrorHandler({});
        setMainDialog(nullptr);
        if (m_close)
            m_close();
    }

    // Display, as the command handling calls it once the block is found.
    qor::framework::frmMain_Form &display()
    {
        qor::framework::frmMain().Display();
        return qor::framework::frmMain();
    }
    qor::forms::TextBox &box(int16_t i) { return qor::framework::frmMain().TextBox(i); }

    // The device's first CP or NV of that name, in any of its objects.
    qor::lns::CpRow deviceCp(const QString &name)
    {
        for (const auto &o : model->deviceObjects(deviceId))
            for (const auto &c : model->cps(o.id))
                if (c.name == name)
                    return c;
        ADD_FAILURE() << "no CP " << name.toStdString();
        return {};
    }
    int64_t deviceNvId(const QString &name)
    {
        for (const auto &o : model->deviceObjects(deviceId))
            for (const auto &n : model->nvs(o.id))
                if (n.name == name)
                    return n.id;
        ADD_FAILURE() << "no network variable " << name.toStdString();
        return 0;
    }
    // Journal details of one kind ("download", "call-39", ...), oldest first.
    QStringList journalKinds(const QString &kind)
    {
        QStringList out;
        for (const auto &row : model->journalRows())
            if (row.kind == kind)
                out << row.detail;
        return out;
    }
    // The observation log of the object server from entry `from` on.
    QStringList serverLog(qsizetype from = 0) const
    {
        return dynamic_cast<qor::lns::ObjectServer &>(*qor::framework::frmLNS().lns()).observationLog().mid(from);
    }
    // The message boxes shown so far, line breaks as "|".
    QStringList messages() const
    {
        QStringList out;
        for (const auto &d : dialogs->shown())
            if (d.kind == "MsgBox")
                out << QString(d.text).replace("\r\n", "|");
        return out;
    }
    QStringList splashProgress() const
    {
        return splash->setsOf("QorSplashProgressBarValue").replaceInStrings("QorSplashProgressBarValue=", "");
    }
    void refuse(const QString &kind, int64_t objectId, const QString &member, const QString &access, int times = 1)
    {
        model->addFault(qor::lns::FaultRow{0, kind, objectId, member, access, 70, times});
    }

    QTemporaryDir dir;
    DemoNetwork network;
    int64_t deviceId = 0;
    qor::lns::NetworkModel *model = nullptr;
    std::shared_ptr<RecordingSplash> splash = std::make_shared<RecordingSplash>();
    std::shared_ptr<qor::forms::ScriptedDialogs> dialogs;
    std::unique_ptr<qor::rt::ScopedManualClock> clock;
    std::vector<int32_t> reported;
    int answer = 2;

private:
    static void application()
    {
        static int argc = 1;
        static char name[] = "plug-in tests";
        static char *argv[] = {name, nullptr};
        // Never destroyed: Qt's own globals go first at exit.
        static QApplication *instance = new QApplication(argc, argv);
        (void)instance;
    }

    std::function<void()> m_close;
};

} // namespace plugintest
