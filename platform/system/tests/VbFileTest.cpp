/*
 * Checks file access with Visual Basic's rules: positions counted from 1, file numbers, open modes
 * and numbered errors. The fixture gives each test a fresh folder and reads or sets the file's raw
 * bytes through QFile, independently of VbFile. Written content reaches the file on close, so the
 * tests close a VbFile before comparing bytes. Several tests pin what must stay unchanged when an
 * operation fails or is discarded.
 */
#include "system/AtomicFile.h"
#include "system/FileTable.h"
#include "system/VbFile.h"

#include "automation/VbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

using namespace qor;
using namespace qor::sys;

namespace {
struct VbFileTest : ::testing::Test {
    QTemporaryDir dir;
    // Initialised from dir, which therefore has to be declared first.
    QString path = dir.filePath(QStringLiteral("params.dat"));

    QByteArray bytes() const
    {
        QFile f(path);
        // A missing file also reads as empty, so tests that care check its existence separately.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void setBytes(const QByteArray &b) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    // Runs a call and returns the VbError it raised. If none was raised the result has number 0,
    // so a comparison with an expected error fails instead of passing unnoticed. Other exceptions
    // pass through.
    template <class F>
    static VbError errorOf(F f)
    {
        try {
            f();
        } catch (const VbError &e) {
            return e;
        }
        return VbError(0, {}, QStringLiteral("no error"));
    }
    // A header and a record of 45 values, as a plug-in's parameter file holds them.
    void writeParameters(int32_t first)
    {
        VbFile f(path, FileMode::Binary);
        f.seek(1);
        f.putString(QStringLiteral("Varnel Arvold"));
        f.putString(QStringLiteral("1.0"));
        // Position 200 is byte offset 199. The strings take 2 + 13 and 2 + 3 bytes, 20 in all,
        // which leaves a gap of 179 bytes; 45 values of 4 bytes then end the data at 199 + 180 =
        // 379.
        f.seek(200);
        for (int32_t i = 0; i < 45; ++i)
            f.putInt32(first + i);
        f.close();
    }
};
} // namespace

TEST_F(VbFileTest, BinaryWritesLayoutAndNeverShortens)
{
    writeParameters(-1);
    const QByteArray b = bytes();
    ASSERT_EQ(b.size(), 379);
    // The literal is split because a hex escape takes in all hex digits that follow, so "\x001"
    // would be read as one character.
    EXPECT_EQ(b.left(20), QByteArray("\x0d\x00Varnel Arvold\x03\x00" "1.0", 20));
    // In a new file the bytes skipped by seek are zero.
    EXPECT_EQ(b.mid(20, 179), QByteArray(179, '\0'));
    EXPECT_EQ(b.mid(199, 8), QByteArray("\xff\xff\xff\xff\x00\x00\x00\x00", 8));

    // Over an existing longer file only the written ranges change: the gap keeps its old bytes,
    // and so do the last 1000 - 379 = 621.
    setBytes(QByteArray(1000, '\x55'));
    writeParameters(7);
    const QByteArray over = bytes();
    ASSERT_EQ(over.size(), 1000);
    EXPECT_EQ(over.mid(20, 179), QByteArray(179, '\x55'));
    EXPECT_EQ(over.mid(379), QByteArray(621, '\x55'));

    VbFile r(path, FileMode::BinaryRead);
    r.seek(1);
    EXPECT_EQ(r.getString(), QStringLiteral("Varnel Arvold"));
    EXPECT_EQ(r.getString(), QStringLiteral("1.0"));
    // An explicit seek is needed, as the two strings end at offset 20, well before the record.
    r.seek(200);
    EXPECT_EQ(r.getInt32(), 7);
    EXPECT_EQ(r.getInt32(), 8);
    EXPECT_EQ(r.length(), 1000);
}

TEST_F(VbFileTest, ReadsAreCheckedAgainstTheFileSize)
{
    setBytes(QByteArray("\x10\x00" "abc", 5)); // the length prefix claims 16 bytes, 3 follow
    VbFile f(path, FileMode::BinaryRead);
    const VbError e = errorOf([&] { f.getString(); });
    EXPECT_EQ(e.number(), ErrNo::InputPastEnd);
    EXPECT_TRUE(e.description().contains(path)) << qPrintable(e.description());
    EXPECT_EQ(f.position(), 1); // nothing was consumed
    // Three bytes remain from position 3, one too few for a 32-bit value. The failed read does not
    // move the position, so getBytes(3) still gets all of them.
    f.seek(3);
    EXPECT_EQ(errorOf([&] { f.getInt32(); }).number(), ErrNo::InputPastEnd);
    EXPECT_EQ(f.getBytes(3), QByteArray("abc"));
    EXPECT_TRUE(f.atEnd());
    // Positions start at 1, so 0 is an error and not the start of the file.
    EXPECT_EQ(errorOf([&] { f.seek(0); }).number(), FileErrNo::BadRecordNumber);
}

TEST_F(VbFileTest, OpenFailuresAndWrongModesSayWhatAndWhere)
{
    const VbError missing = errorOf([&] { VbFile f(path, FileMode::BinaryRead); });
    EXPECT_EQ(missing.number(), ErrNo::FileNotFound);
    EXPECT_TRUE(missing.description().startsWith(QStringLiteral("File not found: cannot open for reading '%1'").arg(path)))
        << qPrintable(missing.description());
    // A missing folder is reported as a path error on opening, even in a mode that can create the
    // file.
    EXPECT_EQ(errorOf([&] { VbFile f(dir.filePath(QStringLiteral("no/x.dat")), FileMode::Binary); }).number(),
              ErrNo::PathNotFound);

    setBytes("x");
    // Write permission is likewise checked on opening, before any content is put.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    if (::geteuid() != 0) { // root may write anyway
        EXPECT_EQ(errorOf([&] { VbFile f(path, FileMode::Binary); }).number(), ErrNo::PermissionDenied);
    }
    VbFile r(path, FileMode::BinaryRead);
    const VbError mode = errorOf([&] { r.putInt16(1); });
    EXPECT_EQ(mode.number(), ErrNo::BadFileMode);
    EXPECT_TRUE(mode.description().contains(QStringLiteral("Binary reading"))) << qPrintable(mode.description());
    EXPECT_EQ(errorOf([&] { r.print(QStringLiteral("x")); }).number(), ErrNo::BadFileMode);
    // An object that is still open cannot be opened again, even on the same path.
    EXPECT_EQ(errorOf([&] { r.open(path, FileMode::Input); }).number(), ErrNo::FileAlreadyOpen);
}

TEST_F(VbFileTest, ANewFileComesIntoBeingOnlyWhenItsContentIsWritten)
{
    for (FileMode mode : {FileMode::Binary, FileMode::Output}) {
        // Names the mode in failure messages, since both modes run through the same checks.
        SCOPED_TRACE(int(mode));
        VbFile f(path, mode);
        EXPECT_FALSE(QFile::exists(path)) << "nothing before the close";
        f.close();
        EXPECT_TRUE(QFile::exists(path)) << "an empty new file once closed";
        EXPECT_EQ(bytes(), QByteArray());
        QFile::remove(path);
    }

    // A close that cannot replace the file: no empty file is left under the name.
    setRenameFunctionForTests([](const char *, const char *) {
        // The error code set here is what close() must turn into DeviceIoError.
        errno = EIO;
        return -1;
    });
    VbFile failing(path, FileMode::Binary);
    failing.putInt32(7);
    EXPECT_EQ(errorOf([&] { failing.close(); }).number(), ErrNo::DeviceIoError);
    // Takes the replacement out again, so that later closes are not made to fail by it.
    setRenameFunctionForTests({});
    EXPECT_FALSE(QFile::exists(path));
    // Listing hidden files as well shows that no temporary file is left behind either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(VbFileTest, DiscardLeavesTheFileAsItWas)
{
    VbFile fresh(path, FileMode::Binary);
    fresh.putInt32(1);
    // Discard closes the object and drops what was put, so the new file never appears.
    fresh.discard();
    EXPECT_FALSE(fresh.isOpen());
    EXPECT_FALSE(QFile::exists(path));

    setBytes("old");
    VbFile old(path, FileMode::Binary);
    old.putString(QStringLiteral("new content"));
    old.discard();
    old.close(); // nothing left to write
    EXPECT_EQ(bytes(), QByteArray("old"));
}

TEST_F(VbFileTest, TextModes)
{
    const QString log = dir.filePath(QStringLiteral("Arvold.LOG"));
    // The first Append creates the file and the second adds to its end. Text is stored in the
    // Windows-1252 code page, with the euro sign as the single byte 80 hex, and print ends a line
    // with CR LF.
    for (const QString &entry : {QStringLiteral("first \u00E9"), QStringLiteral("second \u20AC")}) {
        VbFile a(log, FileMode::Append);
        a.print(entry);
        a.close();
    }
    QFile lf(log);
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    EXPECT_EQ(lf.readAll(), QByteArray("first \xE9\r\nsecond \x80\r\n"));

    setBytes("old content that must go");
    // Output starts from nothing: closing without a print replaces the old content with an empty
    // file.
    VbFile out(path, FileMode::Output);
    out.close();
    EXPECT_EQ(bytes(), QByteArray());

    // CR LF, LF and a lone CR all end a line, and the last line needs no ending. CR LF counts
    // once, so no empty line appears between "a" and "b".
    setBytes("a\r\nb\nc\rd");
    VbFile in(path, FileMode::Input);
    QStringList lines;
    while (!in.atEnd())
        lines << in.lineInput();
    EXPECT_EQ(lines, (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(errorOf([&] { in.lineInput(); }).number(), ErrNo::InputPastEnd);
}

TEST_F(VbFileTest, FileNumbers)
{
    FileTable table;
    const int n = table.freeFile();
    EXPECT_EQ(n, 1);
    // The file stays open in the table, so number 1 is taken and the next free one is 2.
    table.open(n, path, FileMode::Binary).putInt16(5);
    EXPECT_EQ(table.freeFile(), 2);
    EXPECT_EQ(errorOf([&] { table.open(n, path, FileMode::Input); }).number(), ErrNo::FileAlreadyOpen);
    EXPECT_EQ(errorOf([&] { table.open(0, path, FileMode::Input); }).number(), ErrNo::BadFileNameOrNumber);
    // Closing the table's files writes their content, here 5 as two bytes, low byte first, and
    // releases their numbers.
    table.closeAll();
    EXPECT_EQ(bytes(), QByteArray("\x05\x00", 2));
    EXPECT_EQ(errorOf([&] { table.file(n); }).number(), ErrNo::BadFileNameOrNumber);
    table.close(n); // closing a free number does nothing
}
