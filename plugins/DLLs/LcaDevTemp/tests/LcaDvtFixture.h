/*
 * Builds the surroundings the device-template tests run in: a network database in a temporary
 * folder, an object server opened on the same file, and the library object under test. SetUp
 * creates the network through the test's own model, then walks from the server down to the
 * template collection that add() passes to the library. Dialogs are scripted and recorded, so a
 * test queues its answers first, calls add(), and then inspects the recorded boxes, the file
 * requests and the template names.
 */
#pragma once
#include "Qor_LcaDvt.h"

#include "automation/ClassRegistry.h"
#include "forms/Dialogs.h"
#include "forms/Forms.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"
#include "lns/ObjectServer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lcadvttest {

using namespace qor;
namespace MsgBoxResult = qor::forms::MsgBoxResult;

inline QString testXif(const char *name) { return QStringLiteral(QOR_LCADVT_TEST_DATA "/") + QLatin1String(name); }

struct Shown {
    QString prompt;
    int32_t style;
    QString title;
    int16_t pointer; // the screen's mouse pointer while it was shown
};

// Scripted dialogs that also keep the open-file requests whole and the message boxes with the
// mouse pointer they were shown under.
class RecordingDialogs : public forms::ScriptedDialogs {
public:
    // The pointer is read before the base class answers, so the record shows the state at the
    // moment the box appears.
    int16_t messageBox(const forms::MessageBoxRequest &r) override
    {
        boxes.push_back({r.text, r.style, r.title, forms::Screen::mousePointer()});
        return ScriptedDialogs::messageBox(r);
    }
    forms::FileDialogAnswer fileDialog(const forms::FileDialogRequest &r) override
    {
        files.push_back(r);
        return ScriptedDialogs::fileDialog(r);
    }
    std::vector<Shown> boxes;
    std::vector<forms::FileDialogRequest> files;
};

// An open LNS project with an empty template collection, and scripted dialogs: a message box
// answers OK unless scripted otherwise, an open-file dialog is cancelled unless scripted.
class LcaDvtFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt allows one QApplication at a time and keeps using argc and argv, so all of these are
        // static: the first test creates them and later tests share them.
        static int argc = 1;
        static char name[] = "LcaDevTemp_tests";
        static char *argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        ASSERT_TRUE(dir.isValid());
        dbPath = dir.filePath(QStringLiteral("net.qlns"));
        // The network has to be in the file before the server below looks it up by the name "Net".
        db = std::make_unique<lns::NetworkDb>(dbPath, lns::NetworkDb::OpenMode::Create);
        model = std::make_unique<lns::NetworkModel>(*db);
        model->createNetwork(QStringLiteral("Net"), QStringLiteral("Sys"), {QStringLiteral("Building")});
        systemId = *model->systemByNumber(*model->findNetwork(QStringLiteral("Net")), 1);

        server = std::make_shared<lns::ObjectServer>(dbPath);
        server->call(13);
        Args net{Variant("Net")};
        ObjectRef network = server->get(1).toObject()->get(5, net).toObject();
        network->call(16);
        Args first{Variant(int16_t(1))};
        ObjectRef system = network->get(1).toObject()->get(4, first).toObject();
        system->call(55);
        collection = system->get(10).toObject()->get(QStringLiteral("DeviceTemplates")).toObject();

        forms::installDialogs(dialogs);
        dvt = createObject<Qor_LcaDvt>(QStringLiteral("Qor_LcaDevTemp.Qor_LcaDvt"));
    }
    void TearDown() override { forms::installDialogs(nullptr); }

    VbBool add(const QString &name, const QString &xif)
    {
        // The library takes both texts by non-const reference; local copies let it change them
        // without touching the test's own values.
        QString n = name, x = xif;
        return dvt->QorLcaAddDeviceTemplate(collection, n, x, deviceTemplate);
    }
    QStringList templateNames()
    {
        QStringList names;
        // Reads through the test's own model rather than the collection given to the library, so
        // the result is an independent look at the project.
        for (const auto &t : model->templates(systemId))
            names << t.name;
        return names;
    }
    void failImportWith(int32_t error)
    {
        // Makes member 26 of a template fail with the given error, which lets a test reach import
        // errors that its XIF file would not cause.
        model->addFault(lns::FaultRow{0, QStringLiteral("template"), 0, QStringLiteral("26"), QStringLiteral("any"), error, 1});
    }

    // Members are destroyed in reverse order, so the folder goes last, after the server, the model
    // and the database whose file lies in it; likewise the model goes before the database it
    // refers to.
    QTemporaryDir dir;
    QString dbPath;
    std::unique_ptr<lns::NetworkDb> db;
    std::unique_ptr<lns::NetworkModel> model;
    int64_t systemId = 0;
    std::shared_ptr<lns::ObjectServer> server;
    ObjectRef collection, deviceTemplate;
    std::shared_ptr<Qor_LcaDvt> dvt;

    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    // A reference into the object held by dialogs, so dialogs has to be declared first and must
    // not be pointed at another object later.
    std::vector<Shown> &shown = dialogs->boxes;
};

} // namespace lcadvttest
