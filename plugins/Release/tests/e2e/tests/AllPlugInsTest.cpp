// Every plug-in program in one project, as a host meets them across processes: one demo network
// with the demo device of each program folder, each program registered in the project through the
// real network tool (command 50), then each one's dialog opened in turn through "qor-nettool
// configure", read through the remote way into its forms, closed, and its process seen to end.
#include "DemoProject.h"

#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"

#include <QDBusConnection>
#include <QDir>

#include <map>
#include <set>

using namespace plugintest;
using namespace outproc_test;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kMain = QStringLiteral("frmMain");
// Text 1800 of a program's string table: the name it registers its component applications under.
constexpr int kRegistrationName = 1800;

// What each program's dialog shows of its demo device's own values (the descriptions choose values
// the templates' defaults do not have): value boxes by index and their texts. A program folder
// with a demo device but no row here fails, so that a new program says what its dialog shows.
const std::map<QString, QList<QPair<int16_t, QString>>> kShown{
    {"Arvold", {{0, "80"}, {1, "-100"}, {2, "15"}}},
    {"Belrix", {{0, "0.8"}, {1, "2"}, {2, "30"}, {3, "0.5"}, {4, "3"}}},
    {"Cordane", {{0, "80"}, {1, "6"}, {2, "20"}, {9, "1200"}, {11, "-25"}, {12, "90"}, {15, "10"}}},
    {"Dumbrel", {{0, "75"}, {5, "20"}}},
    {"Esquor", {{0, "15"}, {1, "5"}, {2, "120"}, {3, "350"}}},
    {"Fennick", {{0, "Hall 2"}}},
    {"Gorvath", {{0, "50"}, {2, "10"}}},
    {"Hemlar", {{0, "10"}, {1, "3"}}},
};

class AllPlugIns : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_GE(devices.size(), 2u) << "the program folders describe too few demo devices";
        ASSERT_EQ(project.create(), "");
    }

    static QString programFolder(const DeviceDescription &d) { return QStringLiteral(RELEASE_SOURCE_DIR "/") + d.program; }

    // Command 50 of every program, one after the other, as a host installs them in its project.
    void registerAll()
    {
        for (auto &s : project.sessions()) {
            SCOPED_TRACE(s->device().program.toStdString());
            const ToolResult r = s->nettool({"register", s->device().classId, QLatin1String(kDemoNetwork), "--program",
                                             PlugInProcess::program(s->device().program)});
            EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
            EXPECT_TRUE(r.out.contains("SendCommand returned")) << r.out.toStdString();
            EXPECT_TRUE(s->waitForProgramEnd()) << "the program went on after registering";
            EXPECT_TRUE(s->messages().isEmpty()) << s->messages().join('\n').toStdString();
        }
    }

    // The component applications of that name, by "template/template object" that carries them.
    static std::map<QString, qor::lns::ComponentAppRow> registrations(qor::lns::NetworkModel &m, const QString &name)
    {
        std::map<QString, qor::lns::ComponentAppRow> apps;
        const int64_t system = *m.systemByNumber(*m.findNetwork(QLatin1String(kDemoNetwork)), 1);
        for (const auto &t : m.templates(system))
            for (const auto &o : m.templateObjects(t.id))
                if (const auto app = m.findComponentApp(o.id, name))
                    apps[t.name + u'/' + o.name] = *app;
        return apps;
    }

    // What the process `pid` has started that opening a dialog does not need: the image format
    // plug-ins it loaded (each menu bar asks the style for an icon whose reading would load them
    // all) and Qt's pool threads beyond one (the raster engine shares a tall fill out among the
    // pool's threads).
    static QStringList unneededStarts(qint64 pid)
    {
        QStringList found = loadedImagePlugIns(pid);
        if (const int pooled = threadsNamed(pid, "Thread (pooled)"); pooled > 1)
            found << QStringLiteral("%1 pool threads").arg(pooled);
        return found;
    }

    std::vector<DeviceDescription> devices = programFolderDevices(QStringLiteral(RELEASE_SOURCE_DIR));
    DemoProject project{devices};
};

} // namespace

TEST_F(AllPlugIns, EachProgramRegistersInTheOneProjectOnItsOwnTemplateThenOpensItsDialogFilledAndEnds)
{
    registerAll();

    // What a host finds in the project: each program's component application on its device's
    // template, for its block, started by command 13 on class 28, and on no other demo device's.
    {
        qor::lns::NetworkDb db(project.database(), qor::lns::NetworkDb::OpenMode::Existing);
        qor::lns::NetworkModel model(db);
        std::set<QString> demoTemplates;
        for (const DeviceDescription &d : devices)
            demoTemplates.insert(d.templateName);
        for (const DeviceDescription &d : devices) {
            SCOPED_TRACE(d.program.toStdString());
            const QString name = programText(programFolder(d), kRegistrationName);
            ASSERT_FALSE(name.isEmpty()) << "the program has no text " << kRegistrationName;
            const auto apps = registrations(model, name);
            QStringList where;
            for (const auto &[w, app] : apps) {
                where << w;
                const QString templateName = w.section(u'/', 0, 0);
                EXPECT_TRUE(templateName == d.templateName || !demoTemplates.count(templateName))
                    << "registered on another program's device template: " << w.toStdString();
            }
            const auto own = apps.find(d.templateName + u'/' + d.block);
            ASSERT_NE(own, apps.end()) << "registered only on: " << where.join(", ").toStdString();
            EXPECT_EQ(own->second.progId, d.classId);
            EXPECT_EQ(own->second.commandId, 13);
            EXPECT_EQ(own->second.objectClass, 28);
            EXPECT_TRUE(own->second.enabled);
        }
    }

    // Each dialog in turn, on the one network that holds every device.
    for (auto &s : project.sessions()) {
        const DeviceDescription &d = s->device();
        SCOPED_TRACE(d.program.toStdString());
        const auto shown = kShown.find(d.program);
        ASSERT_NE(shown, kShown.end()) << "say what the dialog shows of the demo device";

        const ToolResult r = s->configure();
        ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
        ASSERT_GT(s->programPid(), 0);
        ASSERT_TRUE(s->forms().shown(kMain));
        EXPECT_EQ(s->forms().get(kMain, "", -1, "Caption").toString(), d.device + " / " + d.block);
        for (const auto &[box, text] : shown->second)
            EXPECT_EQ(s->forms().text(kMain, "TextBox", box), text) << "box " << box;
        EXPECT_FALSE(s->forms().get(kMain, "CommandButton", 2, "Enabled").toBool()) << "a freshly read device has nothing to send";
        EXPECT_TRUE(s->messages().isEmpty()) << s->messages().join('\n').toStdString();
        EXPECT_EQ(unneededStarts(s->programPid()), QStringList());

        // The close box: the program ends with its window.
        EXPECT_TRUE(s->forms().unload(kMain));
        EXPECT_TRUE(s->waitForProgramEnd());
    }
}
