/*
 * Drives the functions that open and close the chain from the object server down to a subsystem,
 * against the network database of the fixture. The functions leave the opened objects in the
 * plug-in state, so the tests look there for what is set or released. Which members were called,
 * and in what order, is read from the server's observation log, cleared just before the step of
 * interest. Failures come from fault rows put in the database through the fixture's second
 * connection.
 */
#include "FrameworkFixture.h"
#include "M_LcaSupport.h"

#include "lns/LnsError.h"

using namespace fwtest;

using LcaSessionTest = FrameworkFixture;

TEST_F(LcaSessionTest, OpensTheChainAndClosesItInReverse)
{
    M_PlugInState &s = plugIn();
    EXPECT_TRUE(LcaOpenServer(VbFalse).isTrue());
    ASSERT_NE(s.gNetworks, nullptr);
    EXPECT_TRUE(LcaOpenNetwork("Net").isTrue());
    EXPECT_EQ(s.gNetwork->get(2).toString(), "Net");
    EXPECT_NE(s.gSubsystems, nullptr);
    EXPECT_TRUE(LcaFindSubsystem(s.gSubsystems, "Floor", s.gSubsystem, s.gAppDevices).isTrue());
    EXPECT_EQ(s.gSubsystem->get(7).toString(), "Floor");
    // These references keep both objects alive past the release, so the closes logged below come
    // from explicit calls and not from destruction.
    ObjectRef network = s.gNetwork, system = s.gSystem;

    server().clearObservationLog();
    LcaCloseSessionChain();
    for (const ObjectRef *o : {&s.gNetworks, &s.gNetwork, &s.gSystems, &s.gSystem, &s.gSubsystems, &s.gSubsystem,
                               &s.gAppDevices})
        EXPECT_EQ(*o, nullptr);
    EXPECT_NE(s.gObjectServer, nullptr); // EndApp releases the server itself
    EXPECT_FALSE(s.gObjectServer->get("IsOpen").toBool().isTrue());
    // The innermost object closes first: system, then network, then server.
    EXPECT_EQ(serverLog(), QStringList({"system.56 call ", "network.15 call ", "server.close call "}));
}

TEST_F(LcaSessionTest, ReopeningAnOpenServerClosesItFirst)
{
    LcaOpenServer(VbFalse);
    server().clearObservationLog();
    LcaOpenServer(VbFalse);
    // The close (member 12) has to come before the new open (member 13), with the put between them
    // made on the closed server.
    EXPECT_EQ(serverLog(), QStringList({"server.12 call ", "server.5 put False", "server.13 call "}));
}

TEST_F(LcaSessionTest, RemoteAccessKindDependsOnTheExactInterfaceName)
{
    model->addNetworkInterface("Internet");
    model->addNetworkInterface("internet");
    // The comparison is case-sensitive: "internet" gets the same kind as "LON1", although it too
    // is registered as an interface.
    struct Case {
        QString name;
        QString kind;
    } cases[] = {{"Internet", "server.11 put 16"}, {"internet", "server.11 put 32"}, {"LON1", "server.11 put 32"}};
    for (const Case &c : cases) {
        plugIn().gNetworkInterfaceName = c.name;
        server().clearObservationLog();
        EXPECT_TRUE(LcaOpenServer(VbTrue).isTrue()); // an unknown interface is passed over
        EXPECT_TRUE(serverLog().contains(c.kind)) << serverLog().join('|').toStdString();
        EXPECT_TRUE(serverLog().contains("server.9 put True"));
        EXPECT_NE(plugIn().gNetworks, nullptr);
    }
    plugIn().gRemote = VbTrue;
    EXPECT_TRUE(LcaOpenNetwork("Net").isTrue()); // remote access has no system sub-object to read
}

TEST_F(LcaSessionTest, AServerThatCannotOpenShowsUpAsANetworkThatCannotOpen)
{
    model->addFault(lns::FaultRow{0, "server", 0, "13", "any", 72, -1});
    // The open reports success although member 13 failed. The failure shows only in the missing
    // networks collection, which LcaOpenNetwork then turns into its own False.
    EXPECT_TRUE(LcaOpenServer(VbFalse).isTrue());
    EXPECT_EQ(plugIn().gNetworks, nullptr);
    EXPECT_FALSE(LcaOpenNetwork("Net").isTrue());
    EXPECT_EQ(plugIn().gNetwork, nullptr);
}

TEST_F(LcaSessionTest, TheFirstSystemOpenMayFailOnce)
{
    // The last field limits how often the fault strikes. With 1, the first open fails and the
    // second passes, which gives the two logged calls.
    model->addFault(lns::FaultRow{0, "system", 0, "55", "call", int32_t(0x80040001), 1});
    LcaOpenServer(VbFalse);
    EXPECT_TRUE(LcaOpenNetwork("Net").isTrue());
    EXPECT_NE(plugIn().gSubsystems, nullptr);
    EXPECT_EQ(serverLog().filter("system.55 call").size(), 2);
}

TEST_F(LcaSessionTest, FailuresCloseAndReleaseWhatWasOpened)
{
    // Two failures use up the single retry, so the second case fails after the network was opened,
    // while the first never finds a network to open.
    struct Case {
        const char *what;
        QString network;
        int systemOpenFailures;
    } cases[] = {{"unknown network", "Nowhere", 0}, {"system fails twice", "Net", 2}};
    for (const Case &c : cases) {
        model->clearFaults();
        if (c.systemOpenFailures)
            model->addFault(lns::FaultRow{0, "system", 0, "55", "call", int32_t(0x80040001), c.systemOpenFailures});
        LcaOpenServer(VbFalse);
        EXPECT_FALSE(LcaOpenNetwork(c.network).isTrue()) << c.what;
        M_PlugInState &s = plugIn();
        for (const ObjectRef *o : {&s.gNetwork, &s.gSystems, &s.gSystem, &s.gSubsystems})
            EXPECT_EQ(*o, nullptr) << c.what;
        auto networkId = *model->findNetwork("Net");
        Args a{Variant(QString("Net"))};
        // The plug-in state has let go of the network by now, so it is fetched anew from the
        // collection to read whether it is still open.
        EXPECT_FALSE(s.gNetworks->get(5, a).toObject()->get(8).toBool().isTrue()) << c.what << ": network left open";
        (void)networkId;
    }
}

TEST_F(LcaSessionTest, OpenNetworkWithoutNetworksDoesNothing)
{
    // No server was opened here, so the networks collection is still null after the reset in
    // SetUp.
    EXPECT_FALSE(LcaOpenNetwork("Net").isTrue());
    EXPECT_TRUE(serverLog().isEmpty());
}

TEST_F(LcaSessionTest, FindSubsystemFailures)
{
    M_PlugInState &s = plugIn();
    // Real objects as start values make it visible whether the call leaves the outputs alone or
    // sets them to null.
    ObjectRef none, sub = std::make_shared<ScriptObject>(), devs = std::make_shared<ScriptObject>();
    EXPECT_FALSE(LcaFindSubsystem(none, "Floor", sub, devs).isTrue());
    EXPECT_NE(sub, nullptr); // untouched without a collection
    LcaOpenServer(VbFalse);
    LcaOpenNetwork("Net");
    EXPECT_FALSE(LcaFindSubsystem(s.gSubsystems, "Cellar", sub, devs).isTrue());
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(devs, nullptr);
}

TEST_F(LcaSessionTest, CloseServerWithoutServerDoesNothing)
{
    LcaOpenServer(VbFalse);
    LcaOpenNetwork("Net");
    M_PlugInState &s = plugIn();
    ObjectRef none;
    server().clearObservationLog();
    // The first argument alone decides: with a null server the open objects behind the other
    // arguments are neither closed nor released.
    LcaCloseServer(none, s.gNetworks, s.gNetwork, s.gSystems, s.gSystem, s.gSubsystems, s.gSubsystem, s.gAppDevices,
                   s.gAppDevice, s.gLonMarkObjects, s.gLonMarkObject);
    EXPECT_NE(s.gNetwork, nullptr);
    EXPECT_NE(s.gSystem, nullptr);
    EXPECT_TRUE(serverLog().isEmpty());
}

TEST_F(LcaSessionTest, ARefusedCloseGoesToTheCaller)
{
    LcaOpenServer(VbFalse);
    LcaOpenNetwork("Net");
    model->addFault(lns::FaultRow{0, "system", 0, "56", "call", 73, 1});
    // The refusal comes out with its own number, so a caller of the closing chain must be ready
    // for an error.
    EXPECT_EQ(raisedError([] { LcaCloseSessionChain(); }), 73);
}

TEST_F(LcaSessionTest, GetStateReadsTheStateOrGivesMinusOne)
{
    openActuator();
    M_PlugInState &s = plugIn();
    EXPECT_EQ(LcaGetState(s.gAppDevice), 4);
    EXPECT_EQ(LcaGetState(nullptr), -1);
    model->addFault(lns::FaultRow{0, "device", deviceId, "state", "get", 71, -1});
    // Starting from a cleared error state, an error set afterwards could only come from
    // LcaGetState.
    Err().clear();
    EXPECT_EQ(LcaGetState(s.gAppDevice), -1);
    EXPECT_FALSE(Err().isSet()); // the caller's error state is left alone
}
