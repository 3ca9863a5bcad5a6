/*
 * Exercises Registry on a file in a temporary folder: what the create, set and delete calls write,
 * what the read calls get back, and what is refused. Several tests compare the whole file's bytes,
 * which fixes the written form, its order and its CRLF line ends. Reading back often goes through
 * a second Registry on the same path, which has the file as its source. Later tests cover the
 * saving itself: a failing rename, leftovers of killed saves, a symbolic link and two processes at
 * once.
 */
#include "system/AtomicFile.h"
#include "system/Registry.h"

#include "automation/VbError.h"
#include "runtime/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qor;
using namespace qor::sys;

namespace {
const QString kPlugIns = QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins");

// The order of the members matters: path is made from dir and reg from path. On destruction dir
// goes last and takes the files with it.
struct RegistryTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("machine.reg"));
    Registry reg{path};

    QByteArray fileBytes() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // WriteOnly alone truncates in Qt, so each text replaces the last one completely.
    void writeFile(const QByteArray &bytes) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The description of the run-time error the call raises ("" when it raises none).
    template <class F>
    static QString errorOf(F f)
    {
        try {
            f();
        } catch (const VbError &e) {
            // Number first, then text, so a test can check for "75 " or "5 " with startsWith.
            return QStringLiteral("%1 %2").arg(e.number()).arg(e.description());
        }
        return {};
    }
};
} // namespace

TEST_F(RegistryTest, PlugInEntryRoundTripKeepsWriteOrderAndFileForm)
{
    const QString key = kPlugIns + QStringLiteral("\\VarnelArvold");
    const QList<QPair<QString, QString>> entry = {
        {"", "VarnelArvold.Application"}, {"Name", "Light Controller"}, {"Description", "Two channels"},
        {"Scope", "4"}, {"ManufacturerName", "Varnel"}, {"Version", "1.2"}, {"LcaVersion", "1.50"}};
    // The key is opened anew for each value: createKey on an existing key returns it and leaves
    // its values in place.
    for (const auto &[name, data] : entry) {
        RegistryKey k = reg.createKey(key);
        k.setString(name, data);
        k.close();
    }

    // Each key on the way down gets a header line of its own, and the value with the empty name is
    // written as @.
    EXPECT_EQ(fileBytes(), QByteArray("REGEDIT4\r\n"
                                      "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n"
                                      "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\LonWorks]\r\n"
                                      "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\LonWorks\\LCA]\r\n"
                                      "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\LonWorks\\LCA\\Plug-Ins]\r\n"
                                      "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\VarnelArvold]\r\n"
                                      "@=\"VarnelArvold.Application\"\r\n"
                                      "\"Name\"=\"Light Controller\"\r\n"
                                      "\"Description\"=\"Two channels\"\r\n"
                                      "\"Scope\"=\"4\"\r\n"
                                      "\"ManufacturerName\"=\"Varnel\"\r\n"
                                      "\"Version\"=\"1.2\"\r\n"
                                      "\"LcaVersion\"=\"1.50\"\r\n"));

    // Read back through another object, names without regard to case, and enumerate.
    Registry again(path);
    EXPECT_EQ(again.readString(key, QString()), QStringLiteral("VarnelArvold.Application"));
    // The root may be written out or left off; both forms name the same key.
    EXPECT_EQ(again.readString(QStringLiteral("HKEY_LOCAL_MACHINE\\software\\lonworks\\lca\\plug-ins\\varnelarvold"),
                               QStringLiteral("version")),
              QStringLiteral("1.2"));
    EXPECT_EQ(again.subKeyNames(kPlugIns), QStringList{QStringLiteral("VarnelArvold")});
    const auto tree = again.readTree(QStringLiteral("SOFTWARE\\LonWorks"));
    ASSERT_TRUE(tree.has_value());
    // From LonWorks down: LCA, Plug-Ins, VarnelArvold, which holds the seven values.
    EXPECT_EQ(tree->children.at(0).children.at(0).children.at(0).values.size(), 7u);
    EXPECT_FALSE(again.readTree(QStringLiteral("SOFTWARE\\Nothing")).has_value());
    const auto values = again.values(key);
    ASSERT_EQ(values.size(), 7u);
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].name, entry[int(i)].first);
        EXPECT_EQ(values[i].data, entry[int(i)].second);
    }

    // Writing the same entry again changes nothing.
    const QByteArray before = fileBytes();
    // The existing value keeps its spelling "Name"; if "name" were taken over, the bytes would
    // differ.
    reg.createKey(key).setString(QStringLiteral("name"), QStringLiteral("Light Controller"));
    EXPECT_EQ(fileBytes(), before);

    EXPECT_TRUE(reg.deleteValue(key, QStringLiteral("Scope")));
    EXPECT_FALSE(reg.readString(key, QStringLiteral("Scope")).has_value());
    // Deleting a key takes the keys below it along, while its parents stay.
    EXPECT_TRUE(reg.deleteKey(kPlugIns));
    EXPECT_FALSE(reg.keyExists(key));
    EXPECT_TRUE(reg.keyExists(QStringLiteral("SOFTWARE\\LonWorks")));
}

TEST_F(RegistryTest, EscapesAndCodePage1252SurviveTheRoundTrip)
{
    // One text with each kind of trouble: a backslash, quotes, a line break, two characters
    // outside ASCII and a zero character in the middle, which must not cut off "end".
    const QString data = QStringLiteral("C:\\a \"b\"\r\nline\u00E9\u20AC") + QChar(0) + QStringLiteral("end");
    reg.createKey(QStringLiteral("SOFTWARE\\X")).setString(QStringLiteral("Na\"me\\"), data);
    // In the file a backslash and a quote get a backslash before them, and CR, LF and NUL become
    // \r, \n and \0, so the value stays on one line.
    EXPECT_TRUE(fileBytes().contains(cp1252::encode(
        QStringLiteral("\"Na\\\"me\\\\\"=\"C:\\\\a \\\"b\\\"\\r\\nline\u00E9\u20AC\\0end\"\r\n"))));
    EXPECT_EQ(Registry(path).readString(QStringLiteral("SOFTWARE\\X"), QStringLiteral("na\"ME\\")), data);

    // Letters beyond ASCII match without regard to case too, in key and value names.
    reg.createKey(QStringLiteral("SOFTWARE\\Caf\u00E9 \u0152uvre \u0160\u0178")).setString(QStringLiteral("\u00C9t\u00E9"), QStringLiteral("1"));
    EXPECT_EQ(Registry(path).readString(QStringLiteral("software\\CAF\u00C9 \u0153UVRE \u0161\u00FF"), QStringLiteral("\u00E9T\u00C9")),
              QStringLiteral("1"));
    reg.createKey(QStringLiteral("software\\caf\u00C9 \u0153uvre \u0161\u00FF"));
    EXPECT_EQ(Registry(path).subKeyNames(QStringLiteral("SOFTWARE")).size(), 2) << "the same key, not a second one";
}

TEST_F(RegistryTest, OtherValuesAndTypesOfTheKeyAreLeftAlone)
{
    // LF line ends, no header for SOFTWARE, a comment and a value continued over two lines: forms
    // that a save would not produce itself.
    writeFile("REGEDIT4\n"
              "; written by hand\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\P]\n"
              "\"Count\"=dword:0000002a\n"
              "\"Blob\"=hex:01,02,\\\n"
              "  03,04\n"
              "\"Name\"=\"old\"\n");
    reg.createKey(QStringLiteral("SOFTWARE\\P")).setString(QStringLiteral("Name"), QStringLiteral("new"));
    // The save writes the whole file anew: CRLF ends, the parent key's header added, the comment
    // dropped. Data that is not text is written as it was read, continuation line included, and
    // "Name" keeps its place.
    EXPECT_EQ(fileBytes(), QByteArray("REGEDIT4\r\n"
                                      "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n"
                                      "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\P]\r\n"
                                      "\"Count\"=dword:0000002a\r\n"
                                      "\"Blob\"=hex:01,02,\\\r\n"
                                      "  03,04\r\n"
                                      "\"Name\"=\"new\"\r\n"));
    // readString answers for text values; the dword is there but yields nothing.
    EXPECT_FALSE(reg.readString(QStringLiteral("SOFTWARE\\P"), QStringLiteral("Count")).has_value());
}

// A key path of `depth` one-letter keys below the root, as the file writes it.
QByteArray deepKeyLine(int depth)
{
    return "[HKEY_LOCAL_MACHINE" + QByteArray("\\K").repeated(depth) + "]\r\n";
}

TEST_F(RegistryTest, DamagedFileNamesTheLineAndIsNeverRewritten)
{
    const struct {
        QByteArray text;
        const char *expected;
    } cases[] = {
        {"[HKEY_LOCAL_MACHINE\\A]\r\n", "line 1: the file does not begin with the header REGEDIT4"},
        {"REGEDIT4\r\n\r\n\"a\"=\"b\"\r\n", "line 3: a value stands before the first key"},
        {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A\r\n", "line 2: the key name has no closing \"]\""},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n", "line 2: the key 'HKEY_CURRENT_USER\\A' is not below"},
        {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"a\"=\"b\r\n", "line 3: a quoted text has no closing quote"},
        {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"a\"=\"\\q\"\r\n", "line 3: unknown escape \"\\q\""},
        {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"a\"=dword:12\r\n", "line 3: the value's data is neither"},
        {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"a\"=hex:01,\\\r\n", "line 3: the file ends inside a value"},
        {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\ngarbage\r\n", "line 3: the line is neither a key"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A\\\\B]\n", "line 2: the key 'HKEY_LOCAL_MACHINE\\A\\\\B' has an empty part"},
        {"REGEDIT4\r\n" + deepKeyLine(kMaxKeyDepth) + deepKeyLine(kMaxKeyDepth + 1), "line 3: the key is deeper than 512 keys"},
        {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"a\"=\"" + QByteArray(kMaxLineLength, 'x') + "\"\r\n",
         "line 3: the line is longer than 65536 characters"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(200).toStdString());
        writeFile(c.text);
        // The new key has nothing to do with the damage: the existing file is read before anything
        // is written, and error 75 comes instead of a save.
        const QString error = errorOf([&] { reg.createKey(QStringLiteral("SOFTWARE\\New")); });
        EXPECT_TRUE(error.startsWith(QStringLiteral("75 The registry file '%1' is damaged at ").arg(path))) << qPrintable(error);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.expected))) << qPrintable(error);
        // A read meets an error too, rather than reporting the value as absent.
        EXPECT_FALSE(errorOf([&] { reg.readString(QStringLiteral("A"), QStringLiteral("a")); }).isEmpty());
        EXPECT_EQ(fileBytes(), c.text);
    }
}

// The deepest key the file may hold is written and read back; a tree far deeper than that, built
// in memory, is destroyed without running out of stack.
TEST_F(RegistryTest, DeepTreesAreWrittenReadAndDestroyed)
{
    // 511 times "K\" and a last "K" make 512 keys, exactly the limit.
    const QString deepest = QStringLiteral("K\\").repeated(kMaxKeyDepth - 1) + QStringLiteral("K");
    reg.createKey(deepest).setString(QStringLiteral("Name"), QStringLiteral("bottom"));
    EXPECT_EQ(Registry(path).readString(deepest, QStringLiteral("name")), QStringLiteral("bottom"));

    // Built with childOrNew directly, which is not held to the depth limit that createKey
    // enforces.
    auto chain = std::make_unique<RegKey>(QStringLiteral("top"));
    RegKey *key = chain.get();
    for (int i = 0; i < 100000; ++i)
        key = &key->childOrNew(QStringLiteral("K"));
    // Destroying the children by nested destructor calls would need at least 100000 stack frames
    // here.
    chain.reset();
}

TEST_F(RegistryTest, RefusesWhatTheFileCannotHold)
{
    const QString key = QStringLiteral("SOFTWARE\\P");
    reg.createKey(key);
    const QByteArray before = fileBytes();
    const QString tooDeep = QStringLiteral("K\\").repeated(kMaxKeyDepth) + QStringLiteral("K");
    const QString tooLong = QStringLiteral("SOFTWARE\\") + QString(kMaxLineLength, u'k');
    // A backslash at the end, at the start or doubled leaves an empty part in the path; tooDeep
    // has 513 keys, one over the limit.
    for (const QString &bad : {QStringLiteral("SOFTWARE\\"), QStringLiteral("\\SOFTWARE"), QStringLiteral("A\\\\B"), tooDeep, tooLong})
        EXPECT_TRUE(errorOf([&] { reg.createKey(bad); }).startsWith(QStringLiteral("5 "))) << qPrintable(bad.left(40));
    // Escaping doubles a "\": the line would be too long although the text alone is not.
    EXPECT_TRUE(errorOf([&] { reg.setString(key, QStringLiteral("N"), QString(kMaxLineLength / 2, u'\\')); })
                    .startsWith(QStringLiteral("5 ")));
    EXPECT_TRUE(errorOf([&] { reg.setString(key, QStringLiteral("N"), QStringLiteral("\u4E2D")); })
                    .contains(QStringLiteral("code page 1252")));
    // setString does not create the key; createKey has to come first.
    EXPECT_TRUE(errorOf([&] { reg.setString(QStringLiteral("SOFTWARE\\Missing"), QStringLiteral("N"), QStringLiteral("x")); })
                    .contains(QStringLiteral("does not exist")));
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(RegistryTest, FailedRenameLeavesTheOldFileAndNoTemporaryFile)
{
    const QString key = QStringLiteral("SOFTWARE\\P");
    reg.createKey(key).setString(QStringLiteral("Name"), QStringLiteral("old"));
    const QByteArray before = fileBytes();

    // Takes the place of rename(2) and fails the way it does, with -1 and errno set, at the step
    // that would have put the new content in place.
    setRenameFunctionForTests([](const char *, const char *) {
        errno = EIO;
        return -1;
    });
    const QString error = errorOf([&] { reg.setString(key, QStringLiteral("Name"), QStringLiteral("new")); });
    // Taken out before the checks, since the replacement is not tied to reg and would stay in
    // force for later tests in the process.
    setRenameFunctionForTests({});

    EXPECT_TRUE(error.startsWith(QStringLiteral("57 "))) << qPrintable(error);
    EXPECT_EQ(fileBytes(), before);
    // Hidden files are listed too, because the temporary name starts with a dot. The lock file is
    // expected to stay.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("machine.reg"), QStringLiteral("machine.reg.lock")}));
    EXPECT_EQ(reg.readString(key, QStringLiteral("Name")), QStringLiteral("old"));
}

// A save killed between its temporary file and the rename leaves the temporary file unlocked; the
// next save removes it, and leaves alone a live writer's locked one and every name not of ours.
TEST_F(RegistryTest, NextSaveRemovesTemporaryFilesOfKilledSaves)
{
    const QString key = QStringLiteral("SOFTWARE\\P");
    reg.createKey(key);
    // A temporary name is a dot, the file's name, eight hex digits in either case and ".tmp". The
    // kept names each break one part of that, apart from the locked one.
    const QStringList stale{".machine.reg.0123abcd.tmp", ".machine.reg.FFFFFFFF.tmp"};
    const QStringList kept{".machine.reg.deadbeef.tmp", // locked by a live writer
                           ".machine.reg.0123abc.tmp", ".machine.reg.0123abcz.tmp", ".other.reg.0123abcd.tmp",
                           "machine.reg.0123abcd.tmp", ".machine.reg.0123abcd.tmp.bak"};
    for (const QString &name : stale + kept) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("torn");
    }
    const int live = ::open(QFile::encodeName(dir.filePath(kept[0])).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    // A flock belongs to the open file and not to the process, so the save below finds this one
    // held although it runs in the same process.
    ASSERT_EQ(::flock(live, LOCK_EX | LOCK_NB), 0);

    reg.setString(key, QStringLiteral("Name"), QStringLiteral("new"));
    ::close(live);

    QStringList expected = kept + QStringList{"machine.reg", "machine.reg.lock"};
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(reg.readString(key, QStringLiteral("Name")), QStringLiteral("new"));
}

// A registry file reached through a symbolic link is written through it: the link stays a link and
// the file it points to gets the change.
TEST_F(RegistryTest, ALinkedFileIsWrittenThroughTheLink)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/target.reg");
    Registry(real).createKey(QStringLiteral("SOFTWARE\\P"));
    ASSERT_TRUE(QFile::link(real, path));

    reg.setString(QStringLiteral("SOFTWARE\\P"), QStringLiteral("Name"), QStringLiteral("through"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(Registry(real).readString(QStringLiteral("SOFTWARE\\P"), QStringLiteral("Name")), QStringLiteral("through"));
    // The lock file stands beside the real file, not beside the link. A rename onto the link's own
    // path would replace the link with a plain file.
    EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"target.reg", "target.reg.lock"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"machine.reg"});
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing)
{
    const QString key = QStringLiteral("SOFTWARE\\Shared");
    reg.createKey(key);
    constexpr int kEach = 40;
    // Each process uses a Registry of its own. A save writes the whole file, so a process that had
    // read it before the other's save would wipe out that value unless reading and writing happen
    // under one lock.
    auto writeMany = [&](const char *who) {
        Registry mine(path);
        for (int i = 0; i < kEach; ++i)
            mine.setString(key, QStringLiteral("%1%2").arg(QLatin1String(who)).arg(i), QStringLiteral("v"));
    };
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves by _exit: returning would run the fixture's destructors and delete the
    // folder the parent is still using. An exception becomes exit status 1, which the parent can
    // check.
    if (child == 0) {
        try {
            writeMany("child");
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    writeMany("parent");
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // "child0" to "child39" and "parent0" to "parent39" are distinct names, so 80 values must be
    // there.
    EXPECT_EQ(reg.values(key).size(), size_t(2 * kEach));
}

TEST(RegistryDefaultPath, EnvironmentOverridesTheConfigurationFolder)
{
    qputenv("QOR_REGISTRY_FILE", "/tmp/x/machine.reg");
    EXPECT_EQ(Registry::defaultFilePath(), QStringLiteral("/tmp/x/machine.reg"));
    // Unset before the second check, which needs the fallback path.
    qunsetenv("QOR_REGISTRY_FILE");
    EXPECT_TRUE(Registry::defaultFilePath().endsWith(QStringLiteral("/qor/machine.reg")));
}
