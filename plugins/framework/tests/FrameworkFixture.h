#pragma once
#include "PlugInSettings.h"
#include "SessionState.h"
#include "frmLNS.h"

#include "RaisedError.h"

#include "automation/ErrorFrame.h"
#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"
#include "lns/ObjectServer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// Readable texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace fwtest {

using namespace qor;
using namespace qor::framework;

// What the error handler of the traced procedures was handed.
struct Reported {
    int32_t number;
    QString module, procedure, description;
};

// A test plug-in on a network database in a temporary folder: network "Net" with system "Sys"
// and subsystem "Floor", the template "Dimmer" (LonMark object "Actuator" with the CPs "Level",
// 2 bytes, "Offset", 2 bytes, "Span", 4 bytes, and the NV "nvoState") and the device "Dev1".
// `model` is a connection of its own, as another process would have. The object server is the
// one of frmLNS, as InitApp takes it.
class FrameworkFixture : public ::testing::Test {
public:
    // The tests' one application object, never destroyed: torn down at process exit, it would
    // meet objects whose statics are gone already (the pointing device of real mouse events).
    static void app()
    {
        static int argc = 1;
        static char name[] = "framework_tests";
        static char *argv[] = {name, nullptr};
        static QApplication *instance = new QApplication(argc, argv);
        Q_UNUSED(instance);
    }

protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(dir.isValid());
        dbPath = dir.filePath(QStringLiteral("net.qlns"));
        qputenv(lns::NetworkDb::kPathVariable, dbPath.toLocal8Bit());
        lns::ObjectServer::keepObservationLogs(true);
        db = std::make_unique<lns::NetworkDb>(dbPath, lns::NetworkDb::OpenMode::Create);
        model = std::make_unique<lns::NetworkModel>(*db);
        model->createNetwork("Net", "Sys", {"Floor"});
        systemId = *model->systemByNumber(*model->findNetwork("Net"), 1);
        subsystemId = *model->findSubsystem(systemId, "Floor");
        int64_t templateId = model->createTemplate(systemId, "Dimmer");
        db->transaction([&] {
            model->setTemplateInterface(templateId, "80:00:0C:50:3C:03:04:1A", QString());
            int64_t obj = model->addTemplateObject(templateId, 0, "Actuator");
            model->addTemplateCp(obj, 1, "Level", 2, 1, QByteArray("\x01\x2C", 2));
            model->addTemplateCp(obj, 2, "Offset", 2, 1, QByteArray("\xFF\xF6", 2));
            model->addTemplateCp(obj, 3, "Span", 4, 1, QByteArray("\xFF\xFF\xFF\xFE", 4));
            model->addTemplateNv(obj, 1, "nvoState", 2, "output", QByteArray(2, '\0'));
        });
        deviceId = model->addDevice(subsystemId, "Dev1", templateId);

        resetPlugIn();
        PlugInSettings settings;
        settings.projectName = "VarnelTestor";
        settings.programName = "Testor";
        settings.productName = "Test Controller";
        installPlugIn(settings);
        plugIn().gObjectServer = frmLNS().lns();
        setErrorHandler([this](int32_t, const VbError &e, const QString &module, const QString &procedure) {
            reported.push_back({e.number(), module, procedure, e.description()});
            return answer;
        });
        setTraceHook([this](const QString &trace) { traces << trace; });
    }

    void TearDown() override
    {
        setErrorHandler({});
        setTraceHook({});
        resetPlugIn();
        frmLNS().lns_OnNetworkVariableUpdate = nullptr;
        frmLNS().unload();
        qunsetenv(lns::NetworkDb::kPathVariable);
    }

    lns::ObjectServer &server() { return dynamic_cast<lns::ObjectServer &>(*plugIn().gObjectServer); }
    QStringList serverLog() { return server().observationLog(); }

    ObjectRef itemOf(const ObjectRef &collection, DispId member, const Variant &key)
    {
        Args a{key};
        return collection->get(member, a).toObject();
    }
    // The chain down to the LonMark object "Actuator" of "Dev1", as the command handling opens it.
    ObjectRef openActuator();
    ObjectRef cp(int16_t index) { return itemOf(openActuator()->get(10).toObject(), 4, Variant(index)); }
    QByteArray deviceRaw(const QString &cpName)
    {
        for (const auto &o : model->deviceObjects(deviceId))
            for (const auto &c : model->cps(o.id))
                if (c.name == cpName)
                    return c.raw;
        return {};
    }

    QTemporaryDir dir;
    QString dbPath;
    std::unique_ptr<lns::NetworkDb> db;
    std::unique_ptr<lns::NetworkModel> model;
    int64_t systemId = 0, subsystemId = 0, deviceId = 0;
    std::vector<Reported> reported;
    QStringList traces;
    int answer = 2;
};

} // namespace fwtest
