// The class Application as the host uses it: its properties, the read-only error, and the one
// session a plug-in process serves.
#include "SessionFixture.h"

#include "Application.h"
#include "M_PlugIn.h"

#include "automation/ClassRegistry.h"

#include "Qor_AbtWin.h"

using namespace fwtest;

// Calls Application through invoke with dispatch ids where the host's view matters, and through
// its typed members elsewhere. Each test starts with an unprepared session.
class ApplicationTest : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // With this cleared, the first Application a test creates has to prepare the session
        // itself, which the splash calls make visible.
        plugIn().lifecycle.prepared = false;
        plugIn().gAbtWin = createObject<Qor_AbtWin>("Qor_AboutWindow.Qor_AbtWin");
        // The settings are copied, changed in one field and installed as a whole; the read-only
        // test reads this id back.
        PlugInSettings settings = plugInSettings();
        settings.manufacturerId = "80:00:0C";
        installPlugIn(settings);
    }
    // A member call as the host makes it, by dispatch id.
    Variant get(Application &app, DispId id)
    {
        Args none;
        return app.invoke(id, InvokeKind::Get, none);
    }
    void let(Application &app, DispId id, const Variant &v)
    {
        Args value{v};
        app.invoke(id, InvokeKind::Put, value);
    }
    // The arguments go in the order command, class, name. In these tests command 13 with class 28
    // fills the dialog, while the same command with class 27 is refused.
    void send(Application &app, int32_t command, int16_t cls, const QString &name)
    {
        Args args{Variant(command), Variant(cls), Variant(name)};
        app.invoke(0x6003000E, InvokeKind::Method, args);
    }
};

TEST_F(ApplicationTest, TheFirstObjectPreparesTheSessionAndShowsTheSplash)
{
    Application first;
    EXPECT_TRUE(plugIn().gToolTips.isTrue());
    EXPECT_EQ(plugIn().gLogFileName, "Testor.LOG");
    // The whole list is compared, so the progress bar's visibility must be set exactly once, to
    // False.
    EXPECT_EQ(splash->setsOf("QorSplashProgressBarVisible"), QStringList{"QorSplashProgressBarVisible=False"});
    EXPECT_EQ(splash->calls.filter("QorSplashShow").size(), 1);
    EXPECT_EQ(first.Version(), "1.2");
    EXPECT_EQ(first.ManufacturerName(), "Testor Works");

    Application second; // joins the session: no second splash over it
    EXPECT_EQ(splash->calls.filter("QorSplashShow").size(), 1);
    EXPECT_TRUE(reported.empty());
}

TEST_F(ApplicationTest, ReadOnlyPropertiesRaiseTheirErrorAndKeepTheirValue)
{
    Application app;
    // Pairs each dispatch id with the value it must still return after the refused write.
    const struct {
        DispId id;
        const char *value;
    } readOnly[] = {{0x6803000C, "1.50"}, {0x6803000A, "80:00:0C"}, {0x68030009, "Testor Works"}, {0x68030007, "Test Controller"}, {0x68030002, "1.2"}};
    for (const auto &p : readOnly) {
        try {
            // Has to throw; the line after it runs only if the write was accepted.
            let(app, p.id, Variant("Other"));
            ADD_FAILURE() << std::hex << p.id << " accepted a value";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), int32_t(0x80044E22));
            // The same number as a signed 32-bit value: 0x80044E22 is 2147483648 - 282146 below
            // zero, that is -2147201502.
            EXPECT_EQ(e.number(), -2147201502);
            EXPECT_EQ(e.source(), "VarnelTestor.Application");
            EXPECT_EQ(e.description(), "Write not supported. This property is read-only");
        }
        EXPECT_EQ(get(app, p.id).toString(), QString(p.value));
    }
    // Unlike the five properties above, this one takes a write without raising an error.
    let(app, 0x68030005, Variant("AnyNet"));
    EXPECT_EQ(get(app, 0x68030005).toString(), "");
    app.Remote(VbTrue);
    app.NetworkInterfaceName("LON1");
    EXPECT_TRUE(plugIn().gRemote.isTrue());
    EXPECT_EQ(app.NetworkInterfaceName(), "LON1");
}

TEST_F(ApplicationTest, AfterARefusedCommandTheWindowPropertiesCreateNoDialog)
{
    Application app;
    // The refused command leaves no dialog behind. Reading or setting the window properties must
    // not create one as a side effect, and frmMainLoaded can check this because it does not load
    // the form itself.
    send(app, 13, 27, "Net/Sys/Floor/Dev1/Actuator");
    app.Visible(VbTrue);
    EXPECT_FALSE(frmMainLoaded());
    EXPECT_FALSE(app.Visible().isTrue());
    EXPECT_EQ(app.Height(), 0);
    app.Height(3000);
    EXPECT_FALSE(frmMainLoaded());
}

TEST_F(ApplicationTest, AProcessServesOneSession)
{
    Application app;
    // This command uses up the session, so the next one is refused although it goes to the same
    // object.
    send(app, 7, 0, "Net");
    try {
        send(app, 13, 28, "Net/Sys/Floor/Dev1/Actuator");
        ADD_FAILURE() << "a second command was taken";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), int32_t(0x80010001));
        EXPECT_EQ(e.source(), "VarnelTestor.Application");
    }
    // Creating a further object fails as well, with a different error from the refused command.
    try {
        Application late;
        ADD_FAILURE() << "an object was created after the session ended";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrNo::CantCreateObject);
    }
}

TEST_F(ApplicationTest, TheWindowPropertiesActOnTheFilledDialog)
{
    Application app;
    send(app, 13, 28, "Net/Sys/Floor/Dev1/Actuator");
    // An assertion that stops the test, since everything below needs the dialog to be there.
    ASSERT_TRUE(app.Visible().isTrue());
    app.Left(1500);
    EXPECT_EQ(app.Left(), 1500);
    app.Minimized(VbTrue);
    EXPECT_TRUE(app.Minimized().isTrue());
    app.Minimized(VbFalse);
    EXPECT_FALSE(app.Minimized().isTrue());
    // State 0 is the normal window, so leaving the minimized state restores it rather than
    // maximizing it.
    EXPECT_EQ(frmMain().windowState(), 0);
    app.Visible(VbFalse);
    EXPECT_FALSE(app.Visible().isTrue());
    app.Visible(VbTrue);
    EXPECT_TRUE(app.Visible().isTrue());
}

TEST_F(ApplicationTest, ReleasingTheLastObjectWithoutACommandEndsTheSession)
{
    { Application app; }
    // The block above has already destroyed the only object. The test makes the release call
    // itself, and as no command was taken, that ends the session and hides the splash as the last
    // splash call.
    lastApplicationReleased();
    EXPECT_TRUE(plugIn().lifecycle.ended);
    EXPECT_EQ(splash->calls.last(), "QorSplashHide");
}
