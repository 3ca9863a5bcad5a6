// Every plug-in program's folder (plugins/Release/<Program>, a folder with a main.cpp) holds what
// its users, its hosts and the demo meet, and those files agree with each other: its string table,
// its INI file and the XIF/XFB pair of each device template it names, its help page, its demo
// device, the service file the build writes for its class identity, pictures of its dialog, its
// end-to-end tests and its row in the README's table of plug-ins. The cases are the folders found,
// so that a new program is checked without a line added here.
//
// demo/device.conf also stands for the program's row in the cross-process benchmark, which runs
// over every program folder that has one.
#include "DeviceDescription.h"

#include "automation/VbError.h"
#include "lns/Xif.h"
#include "outproc/ServiceFile.h"
#include "system/ProfileReader.h"
#include "system/Resources.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <gtest/gtest.h>

namespace {

const QDir kRelease(QStringLiteral(QOR_RELEASE_DIR));
const QDir kSourceRoot(QStringLiteral(QOR_SOURCE_ROOT));
const QDir kBin(QStringLiteral(QOR_BIN_DIR));

std::vector<std::string> programFolders()
{
    std::vector<std::string> names;
    for (const QString &name : kRelease.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFile::exists(kRelease.filePath(name + QStringLiteral("/main.cpp"))))
            names.push_back(name.toStdString());
    return names;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A device template the INI file names: "<program id>,<name>,<XIF file>".
struct DeviceTemplate {
    QString section, programId, name, xif;
};

// The device templates a program's INI file names, in their order.
std::vector<DeviceTemplate> deviceTemplates(const QString &program)
{
    std::vector<DeviceTemplate> found;
    const QString ini = kRelease.filePath(program + u'/' + program + QStringLiteral(".ini"));
    for (int n = 1;; ++n) {
        const QString section = QStringLiteral("DeviceTemplate_%1").arg(n);
        const QString entry = qor::sys::getProfileString(QStringLiteral("Device Templates 1.0"), section, {}, ini);
        if (entry.isEmpty())
            return found;
        const QStringList fields = entry.split(u',');
        EXPECT_EQ(fields.size(), 3) << ini.toStdString() << ", " << section.toStdString()
                                    << ": not \"<program id>,<name>,<XIF file>\": " << entry.toStdString();
        if (fields.size() == 3)
            found.push_back({section, fields[0], fields[1], fields[2]});
    }
}

class ProgramFolder : public testing::TestWithParam<std::string> {
protected:
    const QString program = QString::fromStdString(GetParam());
    const QDir dir{kRelease.filePath(program)};

    QString path(const QString &file) const { return dir.filePath(file); }

    // Expects the file to be there (and to hold something); the message names it.
    static bool expectFile(const QString &file)
    {
        const bool there = QFileInfo(file).isFile() && QFileInfo(file).size() > 0;
        EXPECT_TRUE(there) << "missing or empty: " << file.toStdString();
        return there;
    }

    std::vector<DeviceTemplate> templates() const { return deviceTemplates(program); }
};

TEST_P(ProgramFolder, StringTableIniFileXifFilesAndHelpPageAreThereAndAgree)
{
    // The program's own texts, read by the platform's string-table rules (a malformed line raises):
    // at least the names its about and install windows show; its splash picture and its icon.
    const QString resources = path(QStringLiteral("resources"));
    if (expectFile(resources + QStringLiteral("/strings.txt"))) {
        const qor::sys::ResourceSet own(resources);
        try {
            for (int id : {1800, 1801, 1830, 1845})
                EXPECT_TRUE(own.findString(id).has_value())
                    << resources.toStdString() << "/strings.txt lacks text " << id;
        } catch (const qor::VbError &e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_FALSE(own.picture(100).isNull()) << "missing: " << resources.toStdString() << "/PIC/100.*";
        EXPECT_FALSE(own.icon(90).isNull()) << "missing: " << resources.toStdString() << "/ICON/90.*";
    }

    // The INI file names one template or more; each template's XIF file (with its XFB) lies beside
    // it and carries the template's program id.
    const QString ini = program + QStringLiteral(".ini");
    ASSERT_TRUE(expectFile(path(ini)));
    const std::vector<DeviceTemplate> all = templates();
    EXPECT_FALSE(all.empty()) << path(ini).toStdString() << " names no device template";
    QStringList programFiles{ini, program + QStringLiteral(".html")};
    for (const DeviceTemplate &t : all) {
        SCOPED_TRACE(t.section.toStdString());
        const QString xfb =
            QString(t.xif).replace(QRegularExpression(QStringLiteral("\\.xif$")), QStringLiteral(".xfb"));
        if (!expectFile(path(t.xif)) || !expectFile(path(xfb)))
            continue;
        programFiles << t.xif << xfb;
        try {
            EXPECT_EQ(qor::lns::parseXif(path(t.xif)).programId.toStdString(), t.programId.toStdString())
                << t.xif.toStdString();
        } catch (const qor::VbError &e) {
            ADD_FAILURE() << t.xif.toStdString() << ": " << e.what();
        }
    }
    expectFile(path(program + QStringLiteral(".html")));

    // The program finds them in its own folder: the build copies them beside it.
    for (const QString &file : programFiles) {
        if (expectFile(kBin.filePath(file))) {
            EXPECT_TRUE(contents(kBin.filePath(file)) == contents(path(file)))
                << kBin.filePath(file).toStdString() << " is not a copy of " << path(file).toStdString();
        }
    }
}

TEST_P(ProgramFolder, DemoDeviceNamesTheProgramATemplateOfItsOwnAndTheClassTheServiceFileStarts)
{
    const QString conf = path(QStringLiteral("demo/device.conf"));
    ASSERT_TRUE(expectFile(conf));
    QString error;
    const plugintest::DeviceDescription demo = plugintest::readDeviceDescription(conf, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(demo.program.toStdString(), program.toStdString()) << conf.toStdString();

    const std::vector<DeviceTemplate> all = templates();
    auto t = std::find_if(all.begin(), all.end(), [&](const DeviceTemplate &d) { return d.xif == demo.xif; });
    if (t == all.end()) {
        ADD_FAILURE() << conf.toStdString() << ": " << demo.xif.toStdString() << " is none of " << program.toStdString()
                      << ".ini's templates";
    } else {
        EXPECT_EQ(demo.templateName.toStdString(), t->name.toStdString())
            << conf.toStdString() << ": the template's name in " << program.toStdString() << ".ini";
    }

    // The session bus starts the program for a host by this file; its name is the class identity.
    const QString service = kBin.filePath(demo.classId + QStringLiteral(".service"));
    if (expectFile(service)) {
        EXPECT_EQ(contents(service).toStdString(),
                  qor::outproc::serviceFileText(demo.classId, kBin.filePath(program)).toStdString());
    }
}

TEST_P(ProgramFolder, HasPicturesOfItsDialogEndToEndTestsAndItsRowInTheReadme)
{
    const QString lower = program.toLower();
    const QDir screens(kSourceRoot.filePath(QStringLiteral("docs/screens")));
    const QStringList firstPage = screens.entryList({lower + QStringLiteral("-page1-*.png")}, QDir::Files);
    EXPECT_FALSE(firstPage.isEmpty()) << "missing: " << screens.filePath(lower).toStdString() << "-page1-*.png";

    expectFile(path(QStringLiteral("e2e/CMakeLists.txt")));
    EXPECT_FALSE(QDir(path(QStringLiteral("e2e/tests"))).entryList({QStringLiteral("*.cpp")}, QDir::Files).isEmpty())
        << "missing: " << path(QStringLiteral("e2e/tests")).toStdString() << "/*.cpp";

    // The README's table of plug-ins: a row with the program and its class identity, whose pictures
    // are there and show its first page.
    QString error;
    const QString classId = plugintest::readDeviceDescription(path(QStringLiteral("demo/device.conf")), &error).classId;
    const QString readme = QString::fromUtf8(contents(kSourceRoot.filePath(QStringLiteral("README.md"))));
    QString row;
    for (const QString &line : readme.split(u'\n'))
        if (line.startsWith(u'|') && line.contains(u'`' + program + u'`') &&
            (classId.isEmpty() || line.contains(u'`' + classId + u'`')))
            row = line;
    ASSERT_FALSE(row.isEmpty()) << "README.md has no table row with `" << program.toStdString() << "` and `"
                                << classId.toStdString() << "`";
    static const QRegularExpression picture(QStringLiteral("\\((docs/screens/[^)]+\\.png)\\)"));
    bool showsFirstPage = false;
    for (const auto &m : picture.globalMatch(row)) {
        expectFile(kSourceRoot.filePath(m.captured(1)));
        showsFirstPage = showsFirstPage ||
                         m.captured(1).startsWith(QStringLiteral("docs/screens/") + lower + QStringLiteral("-page1-"));
    }
    EXPECT_TRUE(showsFirstPage) << "README.md's row of " << program.toStdString()
                                << " shows no picture of its first page";
}

// One project holds every program's devices, and registration finds a device template by its program
// id: two programs sharing one would register on each other's template.
TEST(ProgramFolders, NoTwoDeviceTemplatesShareAProgramId)
{
    std::map<QString, std::string> owner;
    for (const std::string &program : programFolders())
        for (const DeviceTemplate &t : deviceTemplates(QString::fromStdString(program))) {
            const std::string here = program + ".ini " + t.section.toStdString();
            const auto [it, added] = owner.emplace(t.programId, here);
            EXPECT_TRUE(added) << t.programId.toStdString() << " is the program id of " << it->second << " and of "
                               << here;
        }
}

INSTANTIATE_TEST_SUITE_P(Release, ProgramFolder, testing::ValuesIn(programFolders()),
                         [](const testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
