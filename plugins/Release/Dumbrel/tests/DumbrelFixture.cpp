/*
 * Builds the plug-in description that the tests run Dumbrel from, and finds the demo device's
 * values for them. The description gives the settings, device, INI path and hooks, plus callbacks
 * that reset the program's globals. The lookups go from an object's name to its rows in the
 * network model, so they read the model and not the mirror record.
 */
#include "DumbrelFixture.h"

#include "DemoReceiver.h"
#include "DumbrelSettings.h"

#include "DialogFlags.h"

namespace dumbreltest {

namespace {
// Numbers up to kChannelCount name a channel, so 3 gives IrChannel3; any higher number gives the
// preset object.
QString objectName(int n) { return n <= kChannelCount ? QStringLiteral("IrChannel%1").arg(n) : QStringLiteral("IrPreset"); }
} // namespace

plugintest::DemoPlugIn dumbrelUnderTest()
{
    plugintest::DemoPlugIn p;
    p.settings = dumbrelSettings();
    p.device = plugintest::unitTestDevice(dumbrelsupport::demoDevice(), QStringLiteral(DUMBREL_SOURCE_DIR "/Dumbrel.xif"),
                                          QStringLiteral("Receiver"));
    p.iniPath = QStringLiteral(DUMBREL_SOURCE_DIR "/Dumbrel.ini");
    // The record and these flags are globals that outlive a dialog, so values left by one test
    // would reach the next.
    p.clearRecord = [] {
        CpMirrorVar() = {};
        gOnLine = gDisplayBusy = gFillingControls = VbFalse;
    };
    p.releaseCps = [] {
        releaseCps();
        gChannelRow() = {};
    };
    p.hooks = [] { return std::make_shared<DumbrelDevice>(); };
    return p;
}

lns::CpRow DumbrelFixture::deviceCp(int channel, const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        if (o.name == objectName(channel))
            for (const auto &c : model->cps(o.id))
                if (c.name == name)
                    return c;
    // The failure is recorded without ending the test, and the caller goes on with an empty row.
    ADD_FAILURE() << "no CP " << name.toStdString() << " of channel " << channel;
    return {};
}

int64_t DumbrelFixture::commandNvId(int n)
{
    // Takes the object's first NV whatever its name, so the command NV has to come first in the
    // model's order.
    for (const auto &o : model->deviceObjects(deviceId))
        if (o.name == objectName(n))
            for (const auto &v : model->nvs(o.id))
                return v.id;
    ADD_FAILURE() << "no command NV of object " << n;
    return 0;
}

} // namespace dumbreltest
