/*
 * Follows a network variable from a change made over the second database connection to the update
 * handler of frmLNS. ActivateBoundUpdate starts the monitoring under a tag and
 * DeactivateBoundUpdate ends it. Updates are delivered by the event loop, so a test has to wait
 * with waitForUpdates after each change. The handler set up here records tag and value as one
 * text, which is what the tests compare.
 */
#include "CpAccess.h"
#include "FrameworkFixture.h"

#include "forms/Dialogs.h"
#include "forms/ScriptedDialogs.h"
#include "lns/LnsError.h"

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace fwtest;

class NvMonitoringTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        frmLNS().lns_OnNetworkVariableUpdate = [this](int32_t tag, const QString &value, const ObjectRef &) {
            updates << QString("%1:%2").arg(tag).arg(value);
        };
        nv = itemOf(openActuator()->get(11).toObject(), 4, Variant(int16_t(1)));
        // The template has a single variable, so the loop ends with its id.
        for (const auto &o : model->deviceObjects(deviceId))
            for (const auto &n : model->nvs(o.id))
                nvId = n.id;
    }
    // Another process changes the variable; the updates arrive through the event loop.
    void deviceSends(const QByteArray &raw) { model->setNvRaw(nvId, raw, "device"); }
    // Returns as soon as the count is reached, or silently when the time is up, so the caller has
    // to check what arrived.
    void waitForUpdates(qsizetype count, int ms = 2000)
    {
        QElapsedTimer t;
        t.start();
        while (updates.size() < count && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    ObjectRef nv;
    int64_t nvId = 0;
    QStringList updates;
};

TEST_F(NvMonitoringTest, UpdatesArriveWithTheTagUntilDeactivated)
{
    server().clearObservationLog();
    VbBool ok = VbTrue;
    ActivateBoundUpdate(nv, 1000, ok, VbTrue);
    EXPECT_TRUE(ok.isMinusOne());
    QStringList log = serverLog().filter(QRegularExpression("^(nv|system)\\."));
    // The tag is put last, after the other settings of the variable are made.
    EXPECT_EQ(log, QStringList({"system.5 put 0", "nv.31 put True", "nv.41 put True", "nv.42 put True", "nv.24 put \"RAW\"",
                                "nv.31 put False", "nv.30 put 1000"}));

    deviceSends(QByteArray("\x00\x64", 2));
    waitForUpdates(1);
    // The value arrives as text with one decimal number for each byte, separated by a tab: 00 64
    // becomes "0" and "100".
    EXPECT_EQ(updates, QStringList({"1000:0\t100"}));

    DeactivateBoundUpdate(nv);
    deviceSends(QByteArray("\x00\x65", 2));
    // The second update must not come, so this wait runs its full 300 ms.
    waitForUpdates(2, 300);
    EXPECT_EQ(updates.size(), 1);
}

TEST_F(NvMonitoringTest, AnErrorEscapingTheUpdateHandlerIsReportedAndTheNextUpdateArrives)
{
    // The error is shown in a message box. A scripted one answers at once, where a real one would
    // wait for a user.
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    frmLNS().lns_OnNetworkVariableUpdate = [this](int32_t tag, const QString &value, const ObjectRef &) {
        updates << QString("%1:%2").arg(tag).arg(value);
        // Only the first update fails, so the arrival of the second shows that monitoring went on.
        if (updates.size() == 1)
            raiseError(ErrNo::ObjectNotSet);
    };
    VbBool ok = VbTrue;
    ActivateBoundUpdate(nv, 1000, ok, VbTrue);
    deviceSends(QByteArray("\x00\x64", 2));
    waitForUpdates(1);
    deviceSends(QByteArray("\x00\x65", 2));
    waitForUpdates(2);
    EXPECT_EQ(updates, QStringList({"1000:0\t100", "1000:0\t101"}));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->last().text, "Run-time error '91':\n\nObject variable or With block variable not set");
    DeactivateBoundUpdate(nv);
    // The installed dialogs are global and would otherwise stay for the tests that follow.
    forms::installDialogs(nullptr);
}

TEST_F(NvMonitoringTest, ARefusedModeProbeClearsOkAndMonitoringStillStarts)
{
    // The fault strikes once, at the put to the system that begins each activation. The second
    // activation below therefore passes it.
    model->addFault(lns::FaultRow{0, "system", 0, "5", "put", 70, 1});
    VbBool ok = VbTrue;
    ActivateBoundUpdate(nv, 1000, ok, VbFalse);
    EXPECT_FALSE(ok.isTrue());
    EXPECT_TRUE(serverLog().contains("nv.30 put 1000"));

    // 1 is neither True (-1) nor False (0), so an assignment of either would show.
    VbBool untouched = VbBool(int16_t(1)); // left as it was when the probe passes
    ActivateBoundUpdate(nv, 1000, untouched, VbFalse);
    EXPECT_EQ(untouched.value, 1);
}

TEST_F(NvMonitoringTest, DeactivatingNothingDoesNothing)
{
    ObjectRef none;
    server().clearObservationLog();
    DeactivateBoundUpdate(none);
    EXPECT_TRUE(serverLog().isEmpty());
}
