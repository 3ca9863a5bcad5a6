/*
 * Describes the demo push button for the test harness and gives the tests raw access to both ends,
 * the device in the model and the rows in the dialog. CPs and command NVs are found by walking the
 * device's objects to a button's block; button indexes count from 0 and block names from 1. The
 * record, rows and flags are global and outlive a test, so the description carries functions that
 * clear them.
 */
#include "GorvathFixture.h"

#include "GorvathSettings.h"

#include "DialogFlags.h"

#include "forms/Buttons.h"
#include "forms/ListView.h"

namespace gorvathtest {

namespace {
QString blockName(int button) { return QStringLiteral("PushButton%1").arg(button + 1); }
} // namespace

plugintest::DemoPlugIn gorvathUnderTest()
{
    plugintest::DemoPlugIn p;
    p.settings = gorvathSettings();
    p.device = gorvathsupport::demoDevice();
    p.device.xif = QStringLiteral(GORVATH_SOURCE_DIR "/Gorvath.xif");
    p.device.cps.clear(); // the template's own values
    p.system = QStringLiteral("System");
    p.iniPath = QStringLiteral(GORVATH_SOURCE_DIR "/Gorvath.ini");
    p.clearRecord = [] {
        CpMirrorVar() = {};
        gButtonRow() = {};
        gOnLine = gDisplayBusy = gFillingControls = VbFalse;
    };
    p.releaseCps = [] {
        releaseCps();
        gButtonRow() = {};
    };
    p.hooks = [] { return std::make_shared<GorvathDevice>(); };
    return p;
}

forms::CheckBox &GorvathFixture::toggle(int16_t i) { return frmMain().ctl<forms::CheckBox>("ctrCheckBox", i); }

QStringList GorvathFixture::row(int i) const
{
    const auto &r = gButtonRow()[size_t(i)];
    return r ? QStringList{r->subItem(2), r->subItem(3)} : QStringList{};
}

lns::CpRow GorvathFixture::deviceCp(int button, const QString &name)
{
    for (const auto &o : model->deviceObjects(deviceId))
        if (o.name == blockName(button))
            for (const auto &c : model->cps(o.id))
                if (c.name == name)
                    return c;
    // ADD_FAILURE marks the test as failed but does not stop it, so an empty row is still
    // returned.
    ADD_FAILURE() << "no CP " << name.toStdString();
    return {};
}

int64_t GorvathFixture::commandNvId(int button)
{
    for (const auto &o : model->deviceObjects(deviceId))
        if (o.name == blockName(button))
            for (const auto &n : model->nvs(o.id))
                if (n.name.startsWith("nvoSetting"))
                    return n.id;
    ADD_FAILURE() << "no command NV";
    return 0;
}

void GorvathFixture::setDeviceValues(const std::array<int32_t, 6> &raw)
{
    // Place n belongs to button n / 3 and CP n % 3, so place 4 is the second button's
    // SwitchOffTimer. Two-byte CPs are stored high byte first, 36000 as 8c a0, and ToggleSwitch
    // gets the low byte alone.
    for (int n = 0; n < 6; ++n) {
        const int button = n / 3;
        const Cp c = Cp(n % 3);
        QByteArray bytes;
        if (c != ToggleSwitch)
            bytes.append(char(raw[size_t(n)] >> 8));
        bytes.append(char(raw[size_t(n)] & 0xFF));
        setDeviceRaw(button, cpName(c), bytes);
    }
}

QStringList GorvathFixture::cpWrites(qint64 from)
{
    QStringList out;
    for (const auto &row : model->journalRows(from))
        if (row.kind == "cp-write")
            out << row.object.section('/', 2) + ' ' + row.detail;
    return out;
}

} // namespace gorvathtest
