/*
 * Opens the server, network, subsystem and device in turn, each step using globals the previous
 * one filled, down to the "Actuator" object.
 */
#include "FrameworkFixture.h"

#include "M_LcaSupport.h"

namespace fwtest {

ObjectRef FrameworkFixture::openActuator()
{
    M_PlugInState &s = plugIn();
    // Later calls in a session return the object already open.
    if (!s.gLonMarkObject) {
        LcaOpenServer(VbFalse);
        EXPECT_TRUE(LcaOpenNetwork("Net").isTrue());
        EXPECT_TRUE(LcaFindSubsystem(s.gSubsystems, "Floor", s.gSubsystem, s.gAppDevices).isTrue());
        s.gAppDevice = itemOf(s.gAppDevices, 8, Variant("Dev1"));
        s.gLonMarkObjects = s.gAppDevice->get(9).toObject()->get("LonMarkObjects").toObject();
        s.gLonMarkObject = itemOf(s.gLonMarkObjects, 4, Variant("Actuator"));
    }
    return s.gLonMarkObject;
}

} // namespace fwtest
