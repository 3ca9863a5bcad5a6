#pragma once
#include "CpSetTransfer.h"
#include "MainDialogHooks.h"
#include "TransferSupport.h"

#include <QStringList>
#include <cstdint>
#include <vector>

// The dialog flows of the light controllers: opening the dialog on a configuration request,
// retrieving the parameters again, sending them and reading them back, and the live lamp state.
// Every light-controller plug-in runs them; what differs between the devices is data.
namespace qor::framework {

struct LightController {
    // The lamp network variable: its item in the LonMark object's NV collection, its tag.
    int16_t lampNvItem = 0;
    int16_t lampTag = 1000;
    // Display puts the device's member 7 to 4 when the device's state can be read.
    bool setsDeviceMode = false;
    // The text boxes of the lamp's state ("On"/"Off") and level (percent, one decimal).
    int16_t lampStateBox = 0;
    int16_t lampLevelBox = 0;
    // A lamp value that cannot be read shows "Off" and 0.0; otherwise the boxes keep their texts.
    bool unreadableLampShowsOff = false;
};

// The hooks of a light controller's device code: the flows are the framework's, the device
// supplies its CP set's transfers (its FetchCPs, ReadSettings, WriteSettings) and its pages.
class LightControllerHooks : public MainDialogHooks {
public:
    explicit LightControllerHooks(LightController controller) : m_controller(controller) {}

    // Splash status, caption, CPs bound, lamp monitored, CPs read, pages filled, dialog shown.
    void Display() final;
    // Asks first when values were edited; reads every CP again and refills the pages.
    void ReadParameters() final;
    // Sends the record inside the system's mode bracket, reads it back, refills the pages and
    // names the CPs that did not take what was sent (they stay edits to send), then the CPs left
    // out because their values were not read.
    void WriteParameters() final;
    // The handler of the monitored NVs' updates (frmLNS): the lamp's state and level.
    void lns_OnNetworkVariableUpdate(int32_t Tag);

    // Binds the CP objects of gLonMarkObject.
    virtual void FetchCPs() = 0;
    // Reads every CP into the record; the names of the CPs that were not read (their fields are
    // unread then).
    virtual QStringList ReadSettings() = 0;
    // Writes every CP from the record whose field is not unread; what became of each CP.
    virtual CpWriteResults WriteSettings() = 0;
    // After the read-back of a send: the CPs that do not hold what the last WriteSettings sent,
    // its failed CPs among them; the CPs it left out are not among them.
    virtual QStringList cpsNotHolding(const CpWriteResults &written) = 0;

    const LightController &controller() const { return m_controller; }

protected:
    // The end of SetGeneralControls: the interface message once when the lamp could not be
    // monitored, and the pages as filled count as unchanged (Apply disabled).
    static void endOfFill();

private:
    LightController m_controller;
};

// A light controller whose CPs are one table (CpSetTransfer.h): binding, reading, writing, the
// check after a send and the release at the end all run over the device's set.
class CpSetLightController : public LightControllerHooks {
public:
    using LightControllerHooks::LightControllerHooks;

    // The device's CP table over its record and its CP objects.
    virtual CpSet cpSet() = 0;

    void FetchCPs() override;
    QStringList ReadSettings() override;
    // Remembers what it sent, for cpsNotHolding.
    CpWriteResults WriteSettings() override;
    QStringList cpsNotHolding(const CpWriteResults &written) override;
    void ReleaseCps() override;

private:
    std::vector<int32_t> m_sent;
};

} // namespace qor::framework
