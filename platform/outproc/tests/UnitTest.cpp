/*
 * Checks the out-of-process layer from start-up switches to service files, mostly by comparing
 * results with literal names, signatures and texts. The D-Bus messages are built locally and
 * handed straight to the conversion functions, so an error travels from VbError to reply and back
 * without being sent. The interface description from applicationInterface() is checked first by
 * itself and then again through the XML generated from it. Two tests change environment variables,
 * which belong to the whole process, so the order of their steps matters.
 */
#include "OutprocTestSupport.h"
#include "outproc/ClassInterface.h"
#include "outproc/DBusErrors.h"
#include "outproc/DBusValues.h"
#include "outproc/NodeDescriptions.h"
#include "outproc/ServiceFile.h"
#include "outproc/StartMode.h"

#include <QDBusMessage>
#include <QXmlStreamReader>

using namespace qor;
using namespace qor::outproc;

// A switch counts with "-" or "/" in front and in any letter case, but not bare or with two
// dashes.
TEST(StartMode, SwitchesAndActivationEnvironment)
{
    struct Case {
        QStringList args;
        StartMode mode;
    } cases[] = {
        {{"prog"}, StartMode::Standalone},
        {{"prog", "-Embedding"}, StartMode::Automation},
        {{"prog", "/Automation"}, StartMode::Automation},
        {{"prog", "-embedding"}, StartMode::Automation},
        {{"prog", "/AUTOMATION", "x"}, StartMode::Automation},
        {{"prog", "Embedding"}, StartMode::Standalone},
        {{"prog", "--Embedding"}, StartMode::Standalone},
        {{"-Embedding"}, StartMode::Standalone}, // the program itself is not an argument
    };
    // An inherited starter variable would turn the Standalone cases into Automation, as the check
    // after the loop shows for a lone program name.
    qunsetenv("DBUS_STARTER_BUS_TYPE");
    for (const auto &c : cases)
        EXPECT_EQ(startModeFromArguments(c.args), c.mode) << c.args.join(' ').toStdString();
    qputenv("DBUS_STARTER_BUS_TYPE", "session");
    EXPECT_EQ(startModeFromArguments({"prog"}), StartMode::Automation);
    qunsetenv("DBUS_STARTER_BUS_TYPE");
}

TEST(ClassInterface, ApplicationMembersInInterfaceOrder)
{
    const InterfaceDef &iface = applicationInterface();
    QStringList names;
    for (const auto &p : iface.properties)
        names << p.name;
    EXPECT_EQ(names.join(','), "Height,LcaVersion,Left,ManufacturerId,ManufacturerName,Minimized,Name,"
                               "NetworkInterfaceName,NetworkName,Remote,Top,Version,Visible,Width");
    // The ids fall as the names rise: 14 properties run from 0x6803000D down to 0x68030000, so
    // inserting or reordering one shows up at an end.
    EXPECT_EQ(iface.properties.front().dispId, 0x6803000D);
    EXPECT_EQ(iface.properties.back().dispId, 0x68030000);
    ASSERT_EQ(iface.methods.size(), 1u);
    EXPECT_EQ(iface.methods[0].dispId, 0x6003000E);
    // D-Bus writes a 32-bit integer as "i", a 16-bit one as "n" and a string as "s".
    EXPECT_STREQ(dbusSignature(iface.methods[0].parameters[0].type), "i");
    EXPECT_STREQ(dbusSignature(iface.methods[0].parameters[1].type), "n");
    EXPECT_STREQ(dbusSignature(iface.methods[0].parameters[2].type), "s");
}

TEST(ClassInterface, BusNames)
{
    const BusNames n = busNamesOf("VarnelArvold.Application");
    EXPECT_EQ(n.busName, "VarnelArvold.Application");
    EXPECT_EQ(n.classPath, "/Application");
    EXPECT_EQ(n.interfaceName, "VarnelArvold._Application");
    // The part after the last dot gives way to "_Application", and hyphens, which D-Bus forbids in
    // interface names, become underscores.
    EXPECT_EQ(busNamesOf("my-lib.sub.My-Class").interfaceName, "my_lib.sub._Application");
    // In turn: empty, a single element, a leading digit, an empty element, a unique connection
    // name, a blank and a slash.
    for (const char *bad : {"", "NoDot", "1x.Application", "a..b", ":1.5", "a.b c", "a.b/c"}) {
        EXPECT_FALSE(isValidClassIdentity(bad)) << bad;
        EXPECT_THROW(busNamesOf(bad), VbError) << bad;
    }
}

TEST(DBusValues, CoercionKeepsTheAutomationRules)
{
    EXPECT_EQ(toDBus(Variant(int32_t(4000)), ValueType::Long).metaType(), QMetaType::fromType<int>());
    // Booleans travel as 16-bit -1 and 0, not as the D-Bus boolean type; reading accepts both
    // forms.
    EXPECT_EQ(toDBus(Variant(true), ValueType::Boolean).value<short>(), -1);
    EXPECT_EQ(toDBus(Variant(false), ValueType::Boolean).value<short>(), 0);
    EXPECT_EQ(coerce(fromDBus(QVariant::fromValue(true)), ValueType::Boolean).toBool(), VbTrue);
    EXPECT_EQ(coerce(fromDBus(QVariant::fromValue<short>(-1)), ValueType::Boolean).toBool(), VbTrue);
    // A half goes to the even neighbour under Automation rounding, so 2.5 gives 2; rounding halves
    // up would give 3.
    EXPECT_EQ(coerce(fromDBus(QVariant::fromValue(QStringLiteral("2.5"))), ValueType::Long).toInt32(), 2);
    EXPECT_EQ(coerce(fromDBus(QVariant::fromValue<qlonglong>(7)), ValueType::Integer).toInt16(), 7);
    // 40000 is above the 16-bit maximum of 32767. FAIL() is reached only if nothing was thrown,
    // and ends the test there.
    try {
        coerce(fromDBus(QVariant::fromValue<int>(40000)), ValueType::Integer);
        FAIL();
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrNo::Overflow);
    }
    try {
        coerce(fromDBus(QVariant::fromValue(QStringLiteral("tall"))), ValueType::Long);
        FAIL();
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrNo::TypeMismatch);
    }
}

TEST(DBusErrors, RunTimeErrorsRoundTrip)
{
    const QDBusMessage call = QDBusMessage::createMethodCall("a.b", "/a", "a.b", "M");
    const VbError e(ErrNo::ReadOnlyProperty, "VarnelArvold.Application", "Write not supported. This property is read-only");
    const QDBusMessage reply = errorReply(call, e);
    // The error name holds the number as 32-bit hexadecimal, the message the same bits as signed
    // decimal: 0x80044E22 is -2147201502.
    EXPECT_EQ(reply.errorName(), "qor.Automation.Error.E80044E22");
    EXPECT_TRUE(reply.errorMessage().contains("-2147201502"));
    EXPECT_TRUE(reply.errorMessage().contains("VarnelArvold.Application"));
    EXPECT_TRUE(reply.errorMessage().contains("Write not supported. This property is read-only"));
    const VbError back = errorFromReply(reply);
    EXPECT_EQ(back.number(), e.number());
    EXPECT_EQ(back.source(), e.source());
    EXPECT_EQ(back.description(), e.description());

    // Quotes and colons inside the source or description must not be taken for the separators of
    // the message text.
    const VbError quoted = errorFromReply(errorReply(call, VbError(7, "a \"q\": b", "x: y")));
    EXPECT_EQ(quoted.source(), "a \"q\": b");
    EXPECT_EQ(quoted.description(), "x: y");

    // A message of another form: the number survives.
    const VbError fromName = errorFromReply(call.createErrorReply(errorName(5), "text"), "Src");
    // The plain text holds neither number nor source, so 5 comes from the error name and "Src"
    // from the caller's fallback.
    EXPECT_EQ(fromName.number(), 5);
    EXPECT_EQ(fromName.source(), "Src");

    // Errors raised by the bus or its libraries have no run-time number in their name, so they are
    // mapped by name, and their text is kept in the description.
    struct Case {
        const char *name;
        int32_t number;
    } foreign[] = {
        {"org.freedesktop.DBus.Error.UnknownProperty", ErrNo::NotSupported},
        {"org.freedesktop.DBus.Error.ServiceUnknown", ErrNo::CantCreateObject},
        {"org.freedesktop.DBus.Error.Spawn.ChildExited", ErrNo::CantCreateObject},
        {"org.freedesktop.DBus.Error.UnknownObject", TransportErr::ObjectDisconnected},
        {"org.freedesktop.DBus.Error.NoReply", TransportErr::RemoteCallFailed},
    };
    for (const auto &c : foreign) {
        const VbError f = errorFromReply(call.createErrorReply(c.name, "why"));
        EXPECT_EQ(f.number(), c.number) << c.name;
        EXPECT_TRUE(f.description().contains("why"));
    }
}

TEST(NodeDescriptions, ObjectListsMembersInOrderWithTypes)
{
    const QString xml = introspectObject(busNamesOf("VarnelArvold.Application"), applicationInterface());
    QXmlStreamReader r(xml);
    QStringList members;
    QString iface;
    // The interface name stays in force until the next interface element starts, so members of
    // other interfaces are left out. Nested arg elements are skipped because only property and
    // method elements are collected.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("interface"))
            iface = r.attributes().value("name").toString();
        if (r.isStartElement() && iface == "VarnelArvold._Application"
            && (r.name() == QLatin1String("property") || r.name() == QLatin1String("method")))
            members << r.attributes().value("name").toString() + ':' + r.attributes().value("type").toString();
    }
    // The loop also ends at malformed XML, so without this check a cut-off document would show up
    // only as missing members.
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    // 14 properties and one method; a method element has no type attribute, hence the empty text
    // after "SendCommand:".
    EXPECT_EQ(members.size(), 15);
    EXPECT_EQ(members.first(), "Height:i");
    EXPECT_EQ(members[5], "Minimized:n");
    EXPECT_EQ(members.last(), "SendCommand:");
    EXPECT_TRUE(xml.contains("<arg name=\"ClassId\" type=\"n\" direction=\"in\"/>"));
    EXPECT_TRUE(xml.contains("qor.Automation.Object"));
}

TEST(ServiceFile, TextQuotesTheProgramAndRejectsBadInput)
{
    EXPECT_EQ(serviceFileText("VarnelArvold.Application", "/opt/qor/Arvold"),
              "[D-BUS Service]\nName=VarnelArvold.Application\nExec='/opt/qor/Arvold' -Embedding\n");
    // A single quote inside a quoted word closes the quotes, adds an escaped quote and opens them
    // again: it's becomes 'it'\''s'.
    EXPECT_EQ(serviceFileText("A.B", "/my progs/it's", {"--class", "A.B"}),
              "[D-BUS Service]\nName=A.B\nExec='/my progs/it'\\''s' -Embedding '--class' 'A.B'\n");
    EXPECT_THROW(serviceFileText("A.B", "relative/prog"), VbError);
    // A line break in the path or an argument would start a new line in the file, and so could add
    // a group or a second Exec key.
    EXPECT_THROW(serviceFileText("A.B", "/x\n[D-BUS Service]"), VbError);
    EXPECT_THROW(serviceFileText("NoDot", "/x"), VbError);
    EXPECT_THROW(serviceFileText("A.B", "/x", {"a\nExec=/bin/sh"}), VbError);
}

TEST(ServiceFile, InstallAndRemoveInTheUserFolder)
{
    outproc_test::app();
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // Points the per-user data folder at a temporary one, so that installing and removing leave
    // the real user's services alone.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    EXPECT_EQ(userServicesFolder(), home.filePath("dbus-1/services"));
    const QString path = installServiceFile("QorTest.Install", "/opt/qor/Prog");
    EXPECT_EQ(path, home.filePath("dbus-1/services/QorTest.Install.service"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Name=QorTest.Install"));
    EXPECT_TRUE(removeServiceFile("QorTest.Install"));
    EXPECT_FALSE(QFile::exists(path));
    // Removing a file that is already gone reports False and does not throw.
    EXPECT_FALSE(removeServiceFile("QorTest.Install"));
    qputenv("XDG_DATA_HOME", saved);
}
