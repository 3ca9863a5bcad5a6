/*
 * Checks the object tree a host walks, from the server through network, system and subsystem to
 * devices and their CPs and NVs. The tests cover lookup by name and by number, lifetime of objects
 * after a close, injected faults, opening of the database, and the observation log. Members are
 * mostly addressed by number, as a host would, and errorOf turns a raised error into a number to
 * compare. Tests that need the open itself to fail or to be set up differently walk the chain by
 * hand instead of calling openChain.
 */
#include "LnsFixture.h"

using namespace lnstest;

using SessionChainTest = LnsFixture;

TEST_F(SessionChainTest, OpensTheChainAndFindsItemsByNameAndNumber)
{
    EXPECT_FALSE(server->get("IsOpen").toBool().isTrue());
    openChain();
    // Not merely true but -1, the value Visual Basic uses for True.
    EXPECT_TRUE(server->get(8).toBool().isMinusOne());
    EXPECT_TRUE(network->get(8).toBool().isTrue());
    EXPECT_TRUE(system->get(39).toBool().isTrue());
    EXPECT_EQ(network->get(2).toString(), "Net");
    EXPECT_EQ(subsystem->get(7).toString(), "Building");
    // The system's collection also holds nested subsystems, under their full path.
    EXPECT_EQ(item(system->get(9).toObject(), 6, Variant("Building.Floor1"))->get(7).toString(), "Building.Floor1");

    ObjectRef lmos = device()->get(9).toObject()->get("LonMarkObjects").toObject();
    ObjectRef byName = item(lmos, 4, Variant("LampActuator"));
    EXPECT_EQ(item(lmos, 4, Variant(int16_t(2))), byName); // the same object both ways
    // Key 2 found this object, yet its own number is 1: the collection counts from 1, the index
    // from 0.
    EXPECT_EQ(byName->get(22).toInt32(), 1);
    EXPECT_EQ(byName->get(2).toString(), "LampActuator");
    Args a{Variant(int16_t(2))};
    EXPECT_EQ(byName->get(10).toObject()->get("Item", a).toObject()->get(6).toString(), "Level");
    EXPECT_EQ(device()->get(1).toString(), "Dev1");
}

// A host may keep a collection and let go of the LonMark object it came from.
TEST_F(SessionChainTest, CpAndNvCollectionsServeAfterTheirObjectIsGone)
{
    openChain();
    ObjectRef cps, nvs;
    std::weak_ptr<Dispatch> gone;
    {
        // The inner block ends the test's own reference to the object. The weak pointer then shows
        // that neither collection keeps it alive, so the lookups below must work without it.
        ObjectRef lmo = lonMarkObject();
        cps = lmo->get(10).toObject();
        nvs = lmo->get(11).toObject();
        gone = lmo;
    }
    ASSERT_TRUE(gone.expired());
    ObjectRef level = item(cps, 4, Variant(int16_t(2)));
    EXPECT_EQ(level->get(6).toString(), "Level");
    // Looking up by name must return the very object found by number, not a second one for the
    // same CP.
    EXPECT_EQ(item(cps, 4, Variant("Level")), level);
    ObjectRef firstNv = item(nvs, 4, Variant(int16_t(1)));
    EXPECT_EQ(item(nvs, 4, Variant(firstNv->get(1).toString())), firstNv);
    EXPECT_EQ(cps->get(2).toInt32(), int32_t(model->cps(model->deviceObjects(deviceId).at(1).id).size()));
    EXPECT_EQ(errorOf([&] { item(nvs, 4, Variant("Nope")); }), LnsErr::ItemNotFound);
}

TEST_F(SessionChainTest, MissingItemsRaise)
{
    openChain();
    // Fetched before the table, so that the CP and NV cases can fail only at their own lookup.
    ObjectRef lmo = lonMarkObject();
    struct Case {
        const char *what;
        std::function<void()> f;
    } cases[] = {
        {"network", [&] { item(server->get(1).toObject(), 5, Variant("Nope")); }},
        {"system", [&] { item(network->get(1).toObject(), 4, Variant(int16_t(2))); }},
        {"subsystem", [&] { item(system->get(9).toObject(), 6, Variant("Floor1")); }},
        {"device", [&] { device("Dev2"); }},
        {"lonmark object", [&] { lonMarkObject("Lamp"); }},
        {"cp 0", [&] { item(lmo->get(10).toObject(), 4, Variant(int16_t(0))); }},
        {"cp 6", [&] { item(lmo->get(10).toObject(), 4, Variant(int16_t(6))); }},
        {"nv 3", [&] { item(lmo->get(11).toObject(), 4, Variant(int16_t(3))); }},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.f), LnsErr::ItemNotFound) << c.what;
}

TEST_F(SessionChainTest, UnknownMembersRaise438)
{
    openChain();
    // An unknown number and an unknown name must raise the same error.
    EXPECT_EQ(errorOf([&] { system->get(4711); }), ErrNo::NotSupported);
    EXPECT_EQ(errorOf([&] { device()->get("Colour"); }), ErrNo::NotSupported);
    EXPECT_EQ(errorOf([&] { cp(1)->put(6, Variant("x")); }), ErrNo::NotSupported); // the name is read-only
}

TEST_F(SessionChainTest, SystemOpenFailingOnceThenSucceeding)
{
    model->addFault(FaultRow{0, "system", 0, "55", "call", int32_t(0x80040001), 1});
    // openChain is not used here: it calls 55 itself and would meet the single armed fault outside
    // errorOf.
    server->call(13);
    network = item(server->get(1).toObject(), 5, Variant("Net"));
    network->call(16);
    system = item(network->get(1).toObject(), 4, Variant(int16_t(1)));
    ObjectRef sub = system->get(8).toObject();
    EXPECT_EQ(errorOf([&] { system->call(55); }), int32_t(0x80040001));
    // Clearing this reference must work after the failed open and must not stop the second
    // attempt.
    sub->putRef(9, ObjectRef());
    EXPECT_EQ(errorOf([&] { system->call(55); }), 0);
    EXPECT_NE(system->get(9).toObject(), nullptr);
    EXPECT_TRUE(server->observationLog().contains("system.55 call "));
}

TEST_F(SessionChainTest, RemoteAccessHasNoSystemSubObject)
{
    // Both settings are made before the server is opened.
    server->put(9, Variant(true));
    server->put(11, Variant(int16_t(16)));
    server->call(13);
    model->addNetworkInterface("Internet");
    EXPECT_NE(item(server->get(6).toObject(), 3, Variant("Internet")), nullptr);
    // Interface names are matched with regard to case.
    EXPECT_EQ(errorOf([&] { item(server->get(6).toObject(), 3, Variant("internet")); }), LnsErr::ItemNotFound);
    network = item(server->get(1).toObject(), 5, Variant("Net"));
    network->call(16);
    system = item(network->get(1).toObject(), 4, Variant(int16_t(1)));
    // Only the fact that it fails is checked, not the error number.
    EXPECT_NE(errorOf([&] { system->get(8); }), 0);
}

TEST_F(SessionChainTest, ObjectsOfAClosedServerFailCleanly)
{
    openChain();
    ObjectRef keptCp = cp(2);
    ObjectRef keptNv = nv(1);
    ObjectRef keptTemplate = device()->get(16).toObject();
    system->call(56);
    // Closing the system is enough to end the objects below it; the network and the server are
    // still open at this point.
    EXPECT_EQ(errorOf([&] { keptCp->get(5); }), LnsErr::ObjectClosed);
    network->call(15);
    server->call("Close");
    for (const ObjectRef &o : {keptCp, keptNv, keptTemplate, subsystem, system})
        EXPECT_EQ(errorOf([&] { o->get(o == keptNv ? 20 : o == keptTemplate ? 12 : o == subsystem ? 7 : o == system ? 39 : 5); }),
                  LnsErr::ObjectClosed);
    // Reopening does not revive objects of the old session.
    server->call(13);
    EXPECT_EQ(errorOf([&] { keptCp->get(5); }), LnsErr::ObjectClosed);
}

TEST_F(SessionChainTest, MissingOrForeignDatabasesGiveClearErrors)
{
    auto missing = std::make_shared<ObjectServer>(dir.filePath("none.qlns"));
    // Creating the server object with a bad path succeeds; the error comes with the open.
    EXPECT_EQ(errorOf([&] { missing->call(13); }), LnsErr::DatabaseError);
    EXPECT_FALSE(missing->get(8).toBool().isTrue());
    EXPECT_FALSE(QFile::exists(dir.filePath("none.qlns"))); // never a silently new database

    QFile junk(dir.filePath("junk.qlns"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is no database at all, just text that is long enough to be read as a header....");
    junk.close();
    EXPECT_EQ(errorOf([&] { NetworkDb(junk.fileName(), NetworkDb::OpenMode::Existing); }), LnsErr::DatabaseError);

    model->setSetting("x", "y"); // any write: then pretend another schema version
    // Changed by plain SQL, past the model, to imitate a file with another schema.
    db->prepare("UPDATE meta SET value = '99' WHERE key = 'schema'").run();
    try {
        NetworkDb other(dbPath, NetworkDb::OpenMode::Existing);
        FAIL() << "a database of another schema version was opened";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), LnsErr::DatabaseError);
        EXPECT_TRUE(e.description().contains("schema version '99'")) << e.description().toStdString();
    }
    EXPECT_EQ(errorOf([&] { NetworkDb(dbPath, NetworkDb::OpenMode::Create); }), LnsErr::DatabaseError);
}

TEST_F(SessionChainTest, DefaultDatabaseFollowsTheEnvironment)
{
    qputenv(NetworkDb::kPathVariable, dbPath.toLocal8Bit());
    EXPECT_EQ(NetworkDb::defaultPath(), dbPath);
    // Removed again, because the variable belongs to the whole process and would affect later
    // tests. Without it only the end of the path is compared, as the folder before it depends on
    // the user.
    qunsetenv(NetworkDb::kPathVariable);
    EXPECT_TRUE(NetworkDb::defaultPath().endsWith("/qor/lns/network.qlns"));
}

TEST_F(SessionChainTest, FaultsFailOnceNTimesOrAlwaysPerAccess)
{
    openChain();
    // The count 2 makes the first two puts fail and lets the third through; -1 in the next row
    // never runs out.
    model->addFault(FaultRow{0, "system", 0, "5", "put", 70, 2});
    // The fault is armed for "state" and met by reading "State", so member names match without
    // regard to case.
    model->addFault(FaultRow{0, "device", deviceId, "state", "get", 71, -1});
    EXPECT_EQ(errorOf([&] { system->get(5); }), 0); // the get is not refused
    EXPECT_EQ(errorOf([&] { system->put(5, Variant(int16_t(0))); }), 70);
    EXPECT_EQ(errorOf([&] { system->put(5, Variant(int16_t(0))); }), 70);
    EXPECT_EQ(errorOf([&] { system->put(5, Variant(int16_t(1))); }), 0);
    // Shows that the third put took effect and did not merely return without an error.
    EXPECT_EQ(system->get(5).toInt16(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(errorOf([&] { device()->get("State"); }), 71);
    model->clearFaults();
    EXPECT_EQ(device()->get("State").toInt16(), 4);
}

TEST_F(SessionChainTest, ServerOpenCanBeMadeToFail)
{
    model->addFault(FaultRow{0, "server", 0, "13", "any", 72, 1});
    EXPECT_EQ(errorOf([&] { server->call(13); }), 72);
    // A failed open must leave the server closed, so that a second attempt starts afresh.
    EXPECT_FALSE(server->get("IsOpen").toBool().isTrue());
    EXPECT_NE(errorOf([&] { server->get(1); }), 0);
    server->call(13);
    EXPECT_TRUE(server->get("IsOpen").toBool().isTrue());
}

// A program keeps no observation log; a test that asks gets the latest lines, at most the bound.
TEST_F(SessionChainTest, TheObservationLogIsKeptOnlyWhenAskedAndBounded)
{
    // SetUp has already turned the logs on, so they are turned off before the chain is opened.
    ObjectServer::keepObservationLogs(false);
    openChain();
    EXPECT_TRUE(server->observationLog().isEmpty());

    ObjectServer::keepObservationLogs(true);
    // The "<=" makes one put more than the log holds, and the call below adds another line. With a
    // bound of 10 that would be puts 0 to 10 and one call, 12 lines, so puts 0 and 1 drop out and
    // put 2 comes first.
    for (qsizetype i = 0; i <= ObjectServer::kObservationLogMax; ++i)
        server->put(11, Variant(int16_t(i)));
    system->call(55);
    const QStringList &log = server->observationLog();
    EXPECT_EQ(log.size(), ObjectServer::kObservationLogMax);
    EXPECT_EQ(log.first(), "server.11 put 2"); // the two oldest lines have gone
    EXPECT_EQ(log.last(), "system.55 call ");
}
