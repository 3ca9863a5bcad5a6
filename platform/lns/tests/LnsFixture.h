#pragma once
#include "lns/LnsError.h"
#include "lns/NetworkModel.h"
#include "lns/ObjectServer.h"
#include "lns/Xif.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace lnstest {

using namespace qor;
using namespace qor::lns;

inline QString testData(const QString &name) { return QStringLiteral(QOR_LNS_TEST_DATA "/") + name; }

// The error number a call raises; 0 when it raises none.
inline int32_t errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

inline ObjectRef item(const ObjectRef &collection, DispId member, const Variant &key)
{
    Args a{key};
    return collection->get(member, a).toObject();
}

// The Qt application object the event loop and the program folder need; made once.
inline QCoreApplication &testApp()
{
    static int argc = 1;
    static char name[] = "lns_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// A network database in a temporary folder: network "Net" (system "Sys", subsystems "Building"
// and "Building.Floor1"), the template "Lamp" from lamp.xif and the device "Dev1" in "Building".
// `model` is a connection of its own, as another process (the network tool, a device) would have.
class LnsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        ObjectServer::keepObservationLogs(true);
        ASSERT_TRUE(dir.isValid());
        dbPath = dir.filePath(QStringLiteral("net.qlns"));
        db = std::make_unique<NetworkDb>(dbPath, NetworkDb::OpenMode::Create);
        model = std::make_unique<NetworkModel>(*db);
        model->createNetwork("Net", "Sys", {"Building", "Building.Floor1"});
        systemId = *model->systemByNumber(*model->findNetwork("Net"), 1);
        subsystemId = *model->findSubsystem(systemId, "Building");
        templateId = model->createTemplate(systemId, "Lamp");
        importXif(*model, systemId, templateId, testData("lamp.xif"));
        deviceId = model->addDevice(subsystemId, "Dev1", templateId);
        server = std::make_shared<ObjectServer>(dbPath);
    }

    // The session chain as the plug-ins open it: server, network, first system, subsystem.
    void openChain()
    {
        server->call(13);
        network = item(server->get(1).toObject(), 5, Variant("Net"));
        network->call(16);
        system = item(network->get(1).toObject(), 4, Variant(int16_t(1)));
        system->call(55);
        subsystem = item(system->get(9).toObject(), 6, Variant("Building"));
    }
    ObjectRef device(const QString &name = "Dev1") { return item(subsystem->get(2).toObject(), 8, Variant(name)); }
    ObjectRef lonMarkObject(const QString &name = "LampActuator")
    {
        return item(device()->get(9).toObject()->get("LonMarkObjects").toObject(), 4, Variant(name));
    }
    ObjectRef cp(int16_t n, const QString &object = "LampActuator") { return item(lonMarkObject(object)->get(10).toObject(), 4, Variant(n)); }
    ObjectRef nv(int16_t n, const QString &object = "LampActuator") { return item(lonMarkObject(object)->get(11).toObject(), 4, Variant(n)); }
    QStringList journalKinds()
    {
        QStringList kinds;
        for (const JournalRow &j : model->journalRows())
            kinds << j.kind + ' ' + j.object + ' ' + j.detail;
        return kinds;
    }

    QTemporaryDir dir;
    QString dbPath;
    std::unique_ptr<NetworkDb> db;
    std::unique_ptr<NetworkModel> model;
    int64_t systemId = 0, subsystemId = 0, templateId = 0, deviceId = 0;
    std::shared_ptr<ObjectServer> server;
    ObjectRef network, system, subsystem;
};

} // namespace lnstest
