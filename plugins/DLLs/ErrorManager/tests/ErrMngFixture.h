#pragma once
#include "ErrMngSeams.h"
#include "FakeErrorUi.h"
#include "Qor_ErrMng.h"
#include "ScriptedBoxes.h"

#include "automation/ClassRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A manager created as callers create it, on a fake screen side, with a fixed time of day
// (07.03.01 14:05:09) and a fixed version record, writing into a temporary program folder.
class ErrMngTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kestrom::setErrorUi(&ui);
        kestrom::setNowFunction([this] { return now; });
        kestrom::setVersionFunction([this] { return version; });
        version.major = 6;
        version.minor = 1;
        version.build = 0x10000 + 18;
        version.platformId = 2;
        version.servicePack = QStringLiteral("Service Pack 3");
        mgr = qor::createObject<Qor_ErrMng>(QStringLiteral("Qor_ErrorManager.Qor_ErrMng"));
    }
    void TearDown() override
    {
        mgr.reset();
        kestrom::setErrorUi(nullptr);
        kestrom::setNowFunction({});
        kestrom::setVersionFunction({});
    }

    // Logging into the temporary folder as a plug-in sets it up.
    void configureLog()
    {
        mgr->letQorErrAppPath(dir.path());
        mgr->letQorErrLogFile(QStringLiteral("ARVOLD.LOG"));
        mgr->letQorSaveErrLogFile(qor::VbTrue);
    }
    QByteArray logBytes() const
    {
        QFile f(dir.filePath(QStringLiteral("ARVOLD.LOG")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int16_t onError(int32_t number, int32_t line = 10, const QString &description = QStringLiteral("Overflow"))
    {
        return mgr->QorOnError(line, qor::VbError(number, {}, description), QStringLiteral("M_PlugIn"),
                               QStringLiteral("Main"))
            .toInt16();
    }

    FakeErrorUi ui;
    ScriptedBoxes boxes;
    QDateTime now{QDate(2001, 3, 7), QTime(14, 5, 9)};
    qor::sys::VersionInfo version;
    QTemporaryDir dir;
    std::shared_ptr<Qor_ErrMng> mgr;
};
