#include "automation/ClassRegistry.h"
#include "automation/Dispatch.h"

#include "../../runtime/tests/RuntimeTestSupport.h"

#include <gtest/gtest.h>

using namespace qor;

using rt::test::errorOf;

namespace {

class Counter : public DispatchObject {
public:
    Counter()
    {
        // The lambdas capture this, so they work on the instance that registered them.
        addProperty(1, "Count", [this](Args &) { return Variant(m_count); },
                    [this](Args &, const Variant &v) { m_count = v.toInt32(); });
        addMethod(2, "Bump", [this](Args &a) {
            m_count += a.empty() ? 1 : a[0].toInt32();
            // Without an argument there is no element to write back to, so the guard is needed
            // here as well.
            if (!a.empty())
                a[0] = Variant(int32_t(0)); // by reference: written back
            return Variant(m_count);
        });
        // No setter is given, which is what makes a later put fail with 438.
        addProperty(3, "ReadOnly", [](Args &) { return Variant("r"); });
    }
    QString typeName() const override { return "Counter"; }
    int32_t m_count = 0;
};
} // namespace

TEST(DispatchTest, MembersByIdAndByNameWithoutRegardToCase)
{
    Counter c;
    c.put("count", Variant(int32_t(5)));
    EXPECT_EQ(c.get(1).toInt32(), 5);
    Args args{Variant(int32_t(3))};
    // The count goes from 5 to 8 with the argument 3, which comes back as 0; the call without
    // arguments below then adds 1 and gives 9.
    EXPECT_EQ(c.call("BUMP", args).toInt32(), 8);
    EXPECT_EQ(args[0].toInt32(), 0);
    EXPECT_EQ(c.call(2).toInt32(), 9);
}

TEST(DispatchTest, ANameAddedTwiceNamesTheLaterMemberAlsoWhenAddedAfterALookUp)
{
    ScriptObject o;
    o.defineProperty(0, "Item", Variant("default"));
    o.defineProperty(4, "item", Variant("by number"));
    // This look-up has to come before the next definitions: it shows that members added after
    // names were first resolved are still found.
    EXPECT_EQ(o.get("ITEM").toString(), "by number");
    // Members added after the names were first looked up are found, and win in turn.
    o.defineProperty(9, "Item", Variant("latest"));
    o.defineProperty(10, "Count", Variant(int32_t(2)));
    EXPECT_EQ(o.get("Item").toString(), "latest");
    EXPECT_EQ(o.memberId("count"), std::optional<DispId>(10));
    // Asking for the id of an unknown name is no error, unlike using that name in get().
    EXPECT_EQ(o.memberId("Nope"), std::nullopt);
}

TEST(DispatchTest, UnknownMembersAndMissingAccessRaise438)
{
    Counter c;
    EXPECT_EQ(errorOf([&] { c.get("Nope"); }), ErrNo::NotSupported);
    EXPECT_EQ(errorOf([&] { c.get(99); }), ErrNo::NotSupported);
    EXPECT_EQ(errorOf([&] { c.put("ReadOnly", Variant("w")); }), ErrNo::NotSupported);
    EXPECT_EQ(errorOf([&] { c.item(Variant(1)); }), ErrNo::NotSupported);
}

TEST(ScriptObjectTest, HoldsValuesLogsAccessesAndFailsOnRequest)
{
    auto o = std::make_shared<ScriptObject>("Device");
    o->defineProperty(7, "Name", Variant("Lamp"));
    o->defineMethod(8, "Close", [](Args &) { return Variant(); });
    o->put("Name", Variant("Hall"));
    EXPECT_EQ(o->get(7).toString(), "Hall");
    // Armed by id but triggered by a call by name, and used up by one call: the second Close
    // succeeds.
    o->failNext(8, 4020);
    EXPECT_EQ(errorOf([&] { o->call("Close"); }), 4020);
    EXPECT_EQ(errorOf([&] { o->call("Close"); }), 0);
    // The failed call is logged too, and access by id 7 appears under the member's name.
    EXPECT_EQ(o->log(), (QStringList{"put Name=Hall", "get Name", "call Close()", "call Close()"}));
    EXPECT_EQ(Variant(o).typeName(), "Device");
}

TEST(ClassRegistryTest, CreatesByRegisteredNameAndRejectsUnknownNames)
{
    ClassRegistry::instance().registerClass("Test_Lib.Counter", [] { return std::make_shared<Counter>(); });
    auto c = createObject<Counter>("test_lib.counter");
    // Must be an ASSERT, since the next line dereferences the pointer.
    ASSERT_TRUE(c);
    EXPECT_EQ(c->typeName(), "Counter");
    // c is still alive here, so a new object cannot have the same address by chance.
    EXPECT_NE(createObject<Counter>("Test_Lib.Counter"), c); // a new object each time
    EXPECT_EQ(errorOf([] { createObject<Counter>("No_Such_Lib.Thing"); }), ErrNo::CantCreateObject);
    EXPECT_EQ(errorOf([] { createObject<Counter>("../evil.Thing"); }), ErrNo::CantCreateObject);
    // The name is registered, but the object is not of the requested class, which gives 13 instead
    // of 429.
    EXPECT_EQ(errorOf([] { createObject<ScriptObject>("Test_Lib.Counter"); }), ErrNo::TypeMismatch);
    // The registry is shared by the whole process, so the entry is removed to keep it from
    // reaching other tests.
    ClassRegistry::instance().unregisterClass("Test_Lib.Counter");
}
