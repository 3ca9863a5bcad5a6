/*
 * Drives a form through RemoteFormsClient over D-Bus and compares the events its handlers record
 * with what the same actions by a user would raise. The fixture sets the environment variable,
 * serves this process's forms and opens a client; RemoteForm then supplies a loaded form whose
 * handlers append to one list, so the order of events can be checked as well as their content.
 * Calls name a form, a control, an array index and sometimes an item, with -1 for no index and an
 * empty control name for the form itself. The last test replaces the served program with one that
 * never replies.
 */
#include "FormsTestSupport.h"

#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Labels.h"
#include "forms/MenuBar.h"
#include "forms/RemoteFormsClient.h"
#include "forms/TabStrip.h"
#include "forms/Toolbar.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

namespace {

// The test process serves its own forms on the session bus and calls them through a second
// connection, as another process would.
class RemoteFormsTest : public FormsTest {
protected:
    // The variable has to be set before serving, which is refused without it. Serving is done once
    // for the process and its result kept in a static, while the variable and the client are
    // renewed for each test. With no session bus the skip leaves remote null and the test body
    // does not run.
    void SetUp() override
    {
        FormsTest::SetUp();
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        qputenv("QOR_FORMS_AUTOMATION", "1");
        static const bool served = serveRemoteForms(QDBusConnection::sessionBus());
        ASSERT_TRUE(served);
        remote = std::make_unique<RemoteFormsClient>(QDBusConnection::sessionBus().baseService(),
                                                     QDBusConnection::connectToBus(QDBusConnection::SessionBus, "remote-forms-test"));
    }
    void TearDown() override { qunsetenv("QOR_FORMS_AUTOMATION"); }

    std::unique_ptr<RemoteFormsClient> remote;
};

// A small form with what a user acts on: two boxes that take digits only, a check box, a button, a
// menu tool, a toolbar with an enabled and a disabled button, and a disabled button.
struct RemoteForm {
    Form form{"frmRemote", [](Form &f) {
                  f.setCaption("Remote");
                  f.add<TextBox>("TextBox", 0).move(100, 100, 1200, 300);
                  f.add<TextBox>("TextBox", 1).move(100, 500, 1200, 300);
                  f.add<CheckBox>("chk").move(100, 900, 1200, 300);
                  f.add<CommandButton>("cmdGo").move(100, 1300, 1200, 300);
                  f.add<CommandButton>("cmdOff").move(100, 1700, 1200, 300);
                  auto &bar = f.add<MenuBar>("ActiveBar");
                  bar.addBand("MainMenu", 1);
                  bar.addBand("MenuFile");
                  bar.addTool("MainMenu", "MainFile", "&File", "MenuFile");
                  bar.addTool("MenuFile", "SaveFile", "&Save");
                  auto &tabs = f.add<TabStrip>("tbs");
                  tabs.move(1500, 100, 2000, 1000);
                  tabs.tabs().add();
                  tabs.tabs().add();
                  auto &tbr = f.add<Toolbar>("tbr");
                  tbr.buttons().add(0, "Registry")->put("Caption", Variant("Registry"));
                  tbr.buttons().add(0, "Exit")->put("Enabled", Variant(false));
              }};
    std::vector<QString> events;
    // Copied into QueryUnload's cancel argument: -1 refuses the unload, 0 lets it go on.
    int16_t cancelClose = 0;

    // The handlers capture this, so a RemoteForm has to stay where it was built for as long as its
    // form can raise events.
    RemoteForm()
    {
        form.array("TextBox").forEach([this](Control &c) {
            c.KeyPress = [](int16_t, int16_t &key) {
                if (key != 8 && (key < '0' || key > '9'))
                    key = 0;
            };
            c.Change = [this](int16_t i) { events.push_back(QString("change %1 %2").arg(i).arg(box(i).text())); };
            c.LostFocus = [this](int16_t i) { events.push_back(QString("lost %1").arg(i)); };
        });
        form.control("chk").Click = [this](int16_t) { events.push_back("chk"); };
        form.control("cmdGo").Click = [this](int16_t) { events.push_back("go"); };
        form.control("cmdOff").setEnabled(false);
        form.ctl<MenuBar>("ActiveBar").ToolClick = [this](MenuTool &t) { events.push_back("tool " + t.name()); };
        form.ctl<Toolbar>("tbr").ButtonClick = [this](ToolbarButton &b) { events.push_back("button " + b.key()); };
        form.control("tbs").Click = [this](int16_t) {
            events.push_back(QString("tab %1").arg(form.ctl<TabStrip>("tbs").selectedItem()->index()));
        };
        form.QueryUnload = [this](int16_t &cancel, int16_t mode) {
            events.push_back(QString("query %1").arg(mode));
            cancel = cancelClose;
        };
        form.show();
    }
    // A test may have unloaded the form already. Unloading in the destructor's body matters
    // because events and cancelClose are declared after form and so are destroyed before it, while
    // QueryUnload still uses them.
    ~RemoteForm()
    {
        if (form.isLoaded())
            form.unload();
    }
    TextBox &box(int16_t i) { return form.ctl<TextBox>("TextBox", i); }
};

} // namespace

TEST_F(RemoteFormsTest, NothingIsServedWithoutTheVariable)
{
    // SetUp has set the variable and served the forms already, so this shows that the variable is
    // consulted again at the time of the call.
    qunsetenv("QOR_FORMS_AUTOMATION");
    EXPECT_EQ(remoteFormsNode(), nullptr);
    EXPECT_FALSE(serveRemoteForms(QDBusConnection::sessionBus()));
}

TEST_F(RemoteFormsTest, ListsTheFormsAndReadsPropertiesByName)
{
    RemoteForm f;
    f.box(1).setText("42");
    EXPECT_TRUE(remote->shown("frmRemote"));
    EXPECT_EQ(remote->get("frmRemote", "", -1, "Caption").toString(), "Remote");
    EXPECT_EQ(remote->text("frmRemote", "TextBox", 1), "42");
    EXPECT_EQ(remote->get("frmRemote", "cmdOff", -1, "Enabled").toBool(), false);
    // Three failures stay apart: an unknown property, a missing array element and a form that is
    // not loaded each give their own error number.
    EXPECT_EQ(errorOf([&] { remote->get("frmRemote", "TextBox", 1, "NoSuchProperty"); }), ErrNo::NotSupported);
    EXPECT_EQ(errorOf([&] { remote->get("frmRemote", "TextBox", 7, "Text"); }), kNoSuchArrayElement);
    EXPECT_EQ(errorOf([&] { remote->get("frmNotLoaded", "", -1, "Caption"); }), ErrNo::InvalidCall);
}

TEST_F(RemoteFormsTest, TypingClickingAndChoosingRaiseTheUsersEvents)
{
    RemoteForm f;
    // The text is typed key by key: 1 gives "change 0 1", a is zeroed by KeyPress and changes
    // nothing, and 5 gives "change 0 15".
    remote->setText("frmRemote", "TextBox", 0, "1a5");
    remote->click("frmRemote", "cmdGo");
    remote->setValue("frmRemote", "chk", -1, 1);
    remote->click("frmRemote", "ActiveBar", -1, "SaveFile");
    remote->click("frmRemote", "tbs", -1, "2");
    remote->click("frmRemote", "tbr", -1, "Registry");
    // The key filter discarded the letter; leaving the box for the button raised LostFocus first.
    EXPECT_EQ(f.events, (std::vector<QString>{"change 0 1", "change 0 15", "lost 0", "go", "chk", "tool SaveFile", "tab 2",
                                              "button Registry"}));
    EXPECT_EQ(f.form.ctl<CheckBox>("chk").value(), 1);

    f.events.clear();
    // An empty text clears the "15" in a single change, so the recorded entry ends in a space.
    remote->setText("frmRemote", "TextBox", 0, "");
    remote->setText("frmRemote", "TextBox", 1, "7");
    EXPECT_EQ(f.events, (std::vector<QString>{"change 0 ", "lost 0", "change 1 7"}));
}

TEST_F(RemoteFormsTest, WhatAUserCannotReachIsRefused)
{
    RemoteForm f;
    EXPECT_EQ(errorOf([&] { remote->click("frmRemote", "cmdOff"); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorOf([&] { remote->click("frmRemote", "ActiveBar", -1, "NoSuchTool"); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorOf([&] { remote->click("frmRemote", "tbs", -1, "second"); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorOf([&] { remote->click("frmRemote", "tbr", -1, "Exit"); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorOf([&] { remote->click("frmRemote", "tbr", -1, "NoSuchButton"); }), ErrNo::InvalidCall);
    // A plain button has no items, so naming one is an error and not ignored.
    EXPECT_EQ(errorOf([&] { remote->click("frmRemote", "cmdGo", -1, "1"); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorOf([&] { remote->setText("frmRemote", "chk", -1, "1"); }), ErrNo::NotSupported);
    // One character over the limit refuses the whole text; nothing is cut to fit.
    EXPECT_EQ(errorOf([&] { remote->setText("frmRemote", "TextBox", 0, QString(kRemoteTextMax + 1, u'1')); }), ErrNo::InvalidCall);
    // None of the refused calls may have raised an event on the way.
    EXPECT_TRUE(f.events.empty());
    f.form.setEnabled(false);
    EXPECT_EQ(errorOf([&] { remote->setText("frmRemote", "TextBox", 0, "1"); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorOf([&] { remote->unload("frmRemote"); }), ErrNo::InvalidCall);
    EXPECT_EQ(f.box(0).text(), "");
    EXPECT_TRUE(f.form.isLoaded());
    f.form.setEnabled(true);
}

TEST_F(RemoteFormsTest, UnloadIsTheCloseBoxAndQueryUnloadMayRefuseIt)
{
    RemoteForm f;
    f.cancelClose = -1;
    EXPECT_FALSE(remote->unload("frmRemote"));
    EXPECT_TRUE(f.form.isLoaded());
    f.cancelClose = 0;
    EXPECT_TRUE(remote->unload("frmRemote"));
    EXPECT_FALSE(f.form.isLoaded());
    EXPECT_EQ(f.events, (std::vector<QString>{"query 0", "query 0"}));
    // An unloaded form is simply not shown, where reading a property of one raises InvalidCall.
    EXPECT_FALSE(remote->shown("frmRemote"));
}

namespace {
// A program that takes every call to its forms and never answers.
class SilentForms : public QDBusVirtualObject {
public:
    int calls = 0;
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override
    {
        // Returning true claims the message as handled, so Qt sends no error reply and the caller
        // waits until its own time-out.
        ++calls;
        return true;
    }
    QString introspect(const QString &) const override { return {}; }
};
} // namespace

TEST_F(RemoteFormsTest, AProgramThatStopsAnsweringCostsOneTimeoutAndIsReportedOnce)
{
    QDBusConnection silentBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "remote-forms-silent");
    SilentForms silent;
    ASSERT_TRUE(silentBus.registerVirtualObject(QLatin1String(RemoteFormsPath), &silent));
    RemoteFormsClient client(silentBus.baseService(), QDBusConnection::connectToBus(QDBusConnection::SessionBus, "remote-forms-test"), 300);
    QStringList reported;
    client.setOnNoAnswer([&](const QString &busName) { reported << busName; });

    QElapsedTimer t;
    t.start();
    EXPECT_THROW(client.shown("frmMain"), VbError);
    EXPECT_GE(t.elapsed(), 250); // about the time-out (timers may fire a little early)
    EXPECT_EQ(reported, QStringList{silentBus.baseService()});
    // Later calls fail at once, without reaching the program.
    t.restart();
    EXPECT_THROW(client.click("frmMain", "cmdGo"), VbError);
    EXPECT_THROW(client.text("frmMain", "TextBox", 0), VbError);
    // Two further calls together take less than one 300 ms time-out, which they could not if
    // either had waited.
    EXPECT_LT(t.elapsed(), 250);
    EXPECT_EQ(silent.calls, 1);
    EXPECT_EQ(reported.size(), 1);
    // The bus holds a plain pointer to silent, which goes out of scope at the end of this test.
    silentBus.unregisterObject(QLatin1String(RemoteFormsPath));
    QDBusConnection::disconnectFromBus("remote-forms-silent");
}
