/*
 * Exercises a system's collection of device templates through numbered and named members:
 * counting, lookup, adding, importing an interface file, removing, and editing the component
 * applications of one object. SetUp walks from the system object to the collection once, and the
 * tests work from that reference. The fixture starts with one template, so the counts and the
 * refusals follow from what each test adds to it.
 */
#include "LnsFixture.h"

using namespace lnstest;

class TemplateTest : public LnsFixture {
protected:
    void SetUp() override
    {
        LnsFixture::SetUp();
        openChain();
        templates = system->get(10).toObject()->get("DeviceTemplates").toObject();
    }
    ObjectRef templates;
};

TEST_F(TemplateTest, CountItemAndProgramId)
{
    EXPECT_EQ(templates->get(2).toInt16(), 1);
    ObjectRef t = item(templates, 7, Variant(int16_t(1)));
    EXPECT_EQ(t->get("ProgramId").toString(), "80:00:0C:50:3C:03:04:20");
    // Numbers start at 1, so with one template the number 2 is already past the end.
    EXPECT_EQ(errorOf([&] { item(templates, 7, Variant(int16_t(2))); }), LnsErr::ItemNotFound);
}

TEST_F(TemplateTest, CreateImportRemove)
{
    Args create{Variant("Minimal"), Variant(int16_t(1))};
    ObjectRef t = templates->call(4, create).toObject();
    // A name is taken as soon as the template is created, before anything has been imported into
    // it.
    EXPECT_EQ(errorOf([&] { templates->call(4, {Variant("Minimal"), Variant(int16_t(1))}); }), LnsErr::DuplicateName);
    Args path{Variant(testData("minimal.xif"))};
    t->call(26, path);
    EXPECT_EQ(t->get(12).toString(), "80:00:0C:50:3C:03:04:99");
    EXPECT_EQ(templates->get(2).toInt16(), 2);
    Args bad{Variant(testData("noxfb.xif"))};
    // The failed import raises its error but leaves the template itself in the collection, so it
    // has to be removed by name afterwards.
    ObjectRef t2 = templates->call(4, {Variant("Broken"), Variant(int16_t(1))}).toObject();
    EXPECT_EQ(errorOf([&] { t2->call(26, bad); }), LnsErr::XifNoXfb);
    templates->call(5, {Variant("Broken")});
    EXPECT_EQ(errorOf([&] { templates->call(5, {Variant("Broken")}); }), LnsErr::ItemNotFound);
    EXPECT_EQ(errorOf([&] { templates->call(5, {Variant("Lamp")}); }), LnsErr::AccessRefused); // in use by Dev1
    // Lamp and Minimal remain: neither the refused creation nor the refused removal changed the
    // count.
    EXPECT_EQ(templates->get(2).toInt16(), 2);
}

TEST_F(TemplateTest, ComponentApplicationsAreFoundAddedAndUpdatedInPlace)
{
    ObjectRef t = item(templates, 7, Variant(int16_t(1)));
    ObjectRef objects = t->get(15).toObject()->get("LonMarkObjects").toObject();
    // The template has two objects, numbered from 1, so 2 is the last one found and 3 is refused.
    EXPECT_EQ(errorOf([&] { item(objects, 4, Variant(int16_t(3))); }), LnsErr::ItemNotFound);
    ObjectRef apps = item(objects, 4, Variant(int16_t(2)))->get(21).toObject();
    EXPECT_EQ(errorOf([&] { apps->item(Variant("Config")); }), LnsErr::ItemNotFound);
    Args add{Variant("Config"), Variant("VarnelArvold.Application"), Variant(int16_t(28))};
    ObjectRef app = apps->call(5, add).toObject();
    app->put(7, Variant(int32_t(13)));
    app->put(6, Variant(true));
    app->put(5, Variant("Description"));
    app->put(9, Variant("1.2"));
    app->put(10, Variant("M-ID"));
    // The second pass reads back after a put of member 9 on an application that was looked up,
    // which shows that the put updates the stored entry and leaves its other members as they were.
    for (int run = 0; run < 2; ++run) {
        Args key{Variant("Config")};
        ObjectRef again = apps->get("Item", key).toObject();
        EXPECT_EQ(again->get(7).toInt32(), 13);
        EXPECT_TRUE(again->get(6).toBool().isTrue());
        EXPECT_EQ(again->get(2).toString(), "VarnelArvold.Application");
        EXPECT_EQ(again->get(3).toInt16(), 28);
        EXPECT_EQ(again->get(10).toString(), "M-ID");
        again->put(9, Variant("1.2"));
    }
    // The name alone decides: a different second argument does not make the entry a new one.
    EXPECT_EQ(errorOf([&] { apps->call(5, {Variant("Config"), Variant("X"), Variant(int16_t(28))}); }), LnsErr::DuplicateName);
}
