/*
 * Exercises the file utility through the object that its registered name yields, comparing return
 * values, out-arguments and raised errors with tables of cases. GoogleTest builds a new fixture
 * for each test, so the utility object and the temporary folder are not shared between tests.
 * Scripted dialogs are the exception: they are installed through a free function and must be taken
 * out again when a test ends. Files that the tests write themselves go into the fixture's folder,
 * which QTemporaryDir deletes with the fixture.
 */
#include "Qor_FilUtl.h"
#include "RaisedError.h"

#include "automation/ClassRegistry.h"
#include "forms/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;

namespace {
class FilUtlTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops early cannot leave its scripted
    // dialogs to the next one.
    void TearDown() override { forms::installDialogs(nullptr); }

    // Uses EXPECT_TRUE because ASSERT_TRUE works only in functions that return void. The file is
    // closed when f goes out of scope, so its bytes are flushed before the caller uses the path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    std::shared_ptr<Qor_FilUtl> fil = createObject<Qor_FilUtl>(QStringLiteral("Qor_FileUtility.Qor_FilUtl"));
    QTemporaryDir dir;
};
} // namespace

TEST_F(FilUtlTest, NormalizePathEndsInASlash)
{
    // Only the first pair names its type; the braces after it convert to that type. An empty path
    // becomes the root, and an existing slash is not doubled.
    for (auto [in, out] : {std::pair<QString, QString>{"/data", "/data/"}, {"/data/", "/data/"}, {"", "/"}})
        EXPECT_EQ(fil->QorNormalizePath(in), out);
}

TEST_F(FilUtlTest, AbsolutePathResolvesLeadingParentFolders)
{
    struct Case { const char *base, *relative, *result; };
    // "/a/b" with "../c/x.xif": the ".." takes b off the base, leaving "/a/", and "c/x.xif" is
    // appended. An empty relative path still adds the closing slash.
    const Case cases[] = {
        {"/a/b", "../c/x.xif", "/a/c/x.xif"},
        {"/a/b/", "x.xif", "/a/b/x.xif"},
        {"/a", "../../x", "x"},           // the parents use up the base
        {"/a", "../../../x", "x"},
        {"/a/b", "./x", "/a/b/./x"},      // only leading ".." parts are resolved
        {"/a/b", "x/../y", "/a/b/x/../y"},
        {"/a/b", "", "/a/b/"},
        // A final ".." removes one folder more and the member ends.
        {"/a/b", "..", "/a/"},
        {"/a/b/c", "../..", "/a/"},
        {"/a", "../..", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fil->QorGetAbsolutePath(c.base, c.relative), QString(c.result)) << c.base << " + " << c.relative;
}

TEST_F(FilUtlTest, AbsolutePathNeverRaises)
{
    // Cleared first, so that the check at the end speaks only of the calls in between.
    Err().clear();
    // 40000 characters are more than a 16-bit integer can count (32767). The parts must still be
    // joined, and with the long relative path the leading ".." stays unresolved in the result.
    QString longBase(40000, QChar('a'));
    EXPECT_EQ(fil->QorGetAbsolutePath(longBase, "x"), longBase + "/x");
    QString longRelative = "../" + QString(40000, QChar('b'));
    EXPECT_EQ(fil->QorGetAbsolutePath("/a", longRelative), "/a/" + longRelative);
    EXPECT_FALSE(Err().isSet());
}

TEST_F(FilUtlTest, SplitPathAndMakePath)
{
    struct Split { const char *path, *drive, *dir, *name, *ext; };
    // The extension begins at the first dot of the last part: "name.tar.gz" splits into "name" and
    // ".tar.gz", and ".profile" is all extension.
    const Split splits[] = {
        {"report", "", "", "report", ""},
        {"C:", "C:", "", "", ""},
        {"//server/share/x.txt", "", "//server/share/", "x", ".txt"},
        {"/dir/sub/name.tar.gz", "", "/dir/sub/", "name", ".tar.gz"},
        {"/dir.d/file", "", "/dir.d/", "file", ""},
        {".profile", "", "", "", ".profile"},
    };
    for (const Split &c : splits) {
        // Filled beforehand, so that a part the call left untouched would show up as "x" instead
        // of passing as empty.
        QString drive = "x", folder = "x", name = "x", ext = "x";
        EXPECT_EQ(fil->QorSplitPath(c.path, drive, folder, name, ext), VbTrue);
        EXPECT_EQ(QStringList({drive, folder, name, ext}), QStringList({c.drive, c.dir, c.name, c.ext})) << c.path;
    }
    QString drive, folder, name, ext;
    // The slash is character 32768, one past the largest 16-bit integer, and the split raises
    // Overflow.
    QString deep = QString(32767, QChar('d')) + "/x";
    EXPECT_EQ(raisedError([&] { fil->QorSplitPath(deep, drive, folder, name, ext); }), ErrNo::Overflow);

    struct Make { const char *drive, *dir, *name, *ext, *path; };
    // Colon, slashes and dot are added only where a part lacks them; empty parts add no separator.
    const Make makes[] = {
        {"C", "dir", "name", "txt", "C:/dir/name.txt"},
        {"C:", "/dir/", "name", ".txt", "C:/dir/name.txt"},
        {"", "", "name", ".txt", "name.txt"},
        {"", "/dir/", "", "", "/dir/"},
        {"", "", "", "", ""},
    };
    for (const Make &c : makes) {
        QString path = "old";
        EXPECT_EQ(fil->QorMakePath(path, c.drive, c.dir, c.name, c.ext), VbTrue);
        EXPECT_EQ(path, QString(c.path));
    }
}

TEST_F(FilUtlTest, ExistenceOfFilesFoldersAndPictures)
{
    QString text = write("notes.txt", "plain text");
    QString picturePath = dir.filePath("icon.png");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(picturePath, "PNG"));
    QString disguised = dir.filePath("picture.ico");
    ASSERT_TRUE(QFile::copy(picturePath, disguised)); // the content decides the format, not the name
    QString missing = dir.filePath("missing.ico"), folder = dir.path(), wildcard = dir.filePath("*.txt");

    // A folder and a wildcard count as existing paths but not as files; notes.txt is there for the
    // wildcard to match.
    struct Case { QString path; bool file, path_, picture; };
    for (const Case &c : {Case{text, true, true, false}, {picturePath, true, true, true}, {disguised, true, true, true},
                          {missing, false, false, false}, {folder, false, true, false}, {wildcard, false, true, false}}) {
        QString p = c.path;
        EXPECT_EQ(fil->QorFileExists(p), VbBool::fromBool(c.file)) << p.toStdString();
        EXPECT_EQ(fil->QorPathExist(p), VbBool::fromBool(c.path_)) << p.toStdString();
        EXPECT_EQ(fil->QorIconFileExists(p), VbBool::fromBool(c.picture)) << p.toStdString();
    }
}

TEST_F(FilUtlTest, FileExtensionAndFullPath)
{
    struct Case { QString file, ext; };
    // Here the last dot counts, unlike in QorSplitPath: "/tmp/a.tar.gz" gives ".gz", not
    // ".tar.gz".
    for (const Case &c : {Case{"", ""}, {"/tmp/x.xif", ".xif"}, {"/tmp/a.tar.gz", ".gz"}, {"/tmp/noext", ""},
                          {"/tmp/a.b/c", ""}, {"rel.txt", ".txt"}}) {
        QString file = c.file;
        EXPECT_EQ(fil->QorGetFileExt(file), c.ext) << c.file.toStdString();
    }
    // A relative path is taken from the current folder, and an empty one stays empty instead of
    // becoming that folder.
    QString relative = "sub/x.txt", empty, absolute = "/a/./b/../c";
    EXPECT_EQ(fil->QorGetFullPath(relative), QDir::currentPath() + "/sub/x.txt");
    EXPECT_EQ(fil->QorGetFullPath(absolute), "/a/c");
    EXPECT_EQ(fil->QorGetFullPath(empty), "");
}

TEST_F(FilUtlTest, TempFileKeepsAThreeCharacterPrefixOrTakesTheLibrarysName)
{
    struct Case { QString prefix, used; };
    // Only a prefix of exactly three characters is kept; the others are replaced by "Qor", in the
    // caller's variable as well.
    for (const Case &c : {Case{"Res", "Res"}, {"", "Qor"}, {"ab", "Qor"}, {"abcd", "Qor"}}) {
        QString prefix = c.prefix;
        // The call creates the empty file and does not just propose a name, so the test has to
        // delete it.
        QString path = fil->QorGetTempFile(&prefix);
        EXPECT_EQ(prefix, c.used);
        ASSERT_FALSE(path.isEmpty());
        QFileInfo info(path);
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(info.size(), 0);
        EXPECT_TRUE(info.fileName().startsWith(c.used));
        EXPECT_FALSE(path.contains(QChar(0)));
        QFile::remove(path);
    }
    QString path = fil->QorGetTempFile();
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Qor"));
    QFile::remove(path);
}

TEST_F(FilUtlTest, BrowseForFolderReturnsTheChoiceOrNothing)
{
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    QString title = "Choose", display = "before";
    int32_t owner = 0;
    QorBif flags = BIF_RETURNONLYFSDIRS;

    // The answer has to be set before the call that shows the dialog. On cancel the result is
    // empty and display keeps its old text.
    dialogs->answerCancel();
    EXPECT_EQ(fil->QorBrowseForFolder(owner, title, flags, &display), "");
    EXPECT_EQ(display, "before");
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->last().kind, "Folder");
    EXPECT_EQ(dialogs->last().title, "Choose");
    EXPECT_EQ(dialogs->last().flags, 1);

    dialogs->answerFile("/srv/data");
    EXPECT_EQ(fil->QorBrowseForFolder(owner, title, flags, &display), "/srv/data");
    EXPECT_EQ(display, "data");
    // The root has no last folder name, so display receives the path itself.
    dialogs->answerFile("/");
    EXPECT_EQ(fil->QorBrowseForFolder(owner, title, flags, &display), "/");
    EXPECT_EQ(display, "/");
    dialogs->answerFile("/srv/data");
    EXPECT_EQ(fil->QorBrowseForFolder(owner, title, flags), "/srv/data");
}
