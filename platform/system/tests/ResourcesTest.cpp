/*
 * Checks the string table, the lookup of resources by number and the decoding of pictures, against
 * compiled-in data and against files written to temporary folders. The helpers build the input:
 * images become file bytes, several icons are joined into one, and the bytes go into a folder
 * named after the resource type. A ResourceSet pointed at the root then looks them up. Nothing
 * found shows as an empty optional, a null image or a VbError, depending on the call, and the
 * tests pin which.
 */
#include "system/Pictures.h"
#include "system/Resources.h"
#include "system/StringTable.h"

#include "automation/VbError.h"
#include "OutprocTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;
using namespace qor::sys;
using outproc_test::loadedImagePlugIns;

namespace {
// A 1 x 1 GIF with one red pixel.
const QByteArray kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                      "D\x01\x00;",
                      35);

QByteArray encoded(const QList<QImage> &images, const char *format)
{
    // The writer appends to this array through the buffer, so the result is complete only after
    // the last write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    for (const QImage &image : images)
        EXPECT_TRUE(writer.write(image)) << qPrintable(writer.errorString());
    return bytes;
}

// An icon file holding several sizes: the single-size files Qt writes, joined under one directory.
QByteArray iconOf(const QList<QImage> &images)
{
    QByteArray header("\0\0\1\0", 4), entries, data;
    header.append(char(images.size())).append('\0');
    // Image data starts after the 6-byte header and one 16-byte directory entry per image: with
    // two images the first body is at 6 + 2 * 16 = 38.
    qint32 offset = 6 + 16 * images.size();
    for (const QImage &image : images) {
        const QByteArray single = encoded({image}, "ico");
        // A single-size file is 6 bytes of header, 16 of directory entry and then the image, hence
        // the body from byte 22.
        QByteArray entry = single.mid(6, 16);
        const QByteArray body = single.mid(22);
        // The last four bytes of an entry give the position of its image, low byte first. The
        // copied value fits a file with one image, so it is replaced: 38 becomes 26 00 00 00 in
        // hex.
        for (int i = 0; i < 4; ++i)
            entry[12 + i] = char((offset >> (8 * i)) & 0xFF);
        entries += entry;
        data += body;
        offset += qint32(body.size());
    }
    return header + entries + data;
}

QImage filled(int size, QColor c)
{
    // A new QImage has undefined pixels until it is filled.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Sections 0 to -2 are the path without its file name; the folder has to exist before the file
    // can be opened.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // in a function returning void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(StringTable, CompiledInTableKeepsEveryCharacterExactly)
{
    // The prefix ":/" makes this a path into Qt's compiled-in resources, so no file on disk is
    // involved.
    const ResourceSet res(QStringLiteral(":/SystemTest"));
    EXPECT_EQ(res.loadString(1374), QStringLiteral("&OK\u00A6Cancel\u00A6&Apply\u00A6Help"));
    EXPECT_EQ(res.loadString(1420),
              QStringLiteral("One or more values read are out of range !\u00B6\u00B6Please check the red marked values."));
    EXPECT_EQ(res.loadString(1015), QStringLiteral("Module:|Procedure:|Line-No.:|Error-No:|Description:"));
    // Blanks at both ends survive, and neither "%1" nor "%%" is interpreted on loading.
    EXPECT_EQ(res.loadString(1525), QStringLiteral("  %1 is 100%% of %2  "));
    // findString answers an unknown number with an empty optional, where loadString raises an
    // error.
    EXPECT_FALSE(res.findString(1000).has_value());
}

TEST(StringTable, MissingEntryRaisesTheDedicatedError)
{
    const ResourceSet res(QStringLiteral(":/SystemTest"));
    // A table without the number and a root that does not exist must end in the same error.
    for (const ResourceSet &r : {res, ResourceSet(QStringLiteral("/nonexistent"))}) {
        try {
            r.loadString(1890);
            // Reached only if loadString returns; without it a missing error would let the test
            // pass.
            ADD_FAILURE() << "no error";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), ErrNo::MissingResourceString);
            EXPECT_NE(e.number(), ErrNo::OutOfMemory);
            EXPECT_NE(e.number(), ErrNo::InvalidPictureOrResource);
            // The description has to carry the number, so that a message tells which string is
            // absent.
            EXPECT_TRUE(e.description().contains(QStringLiteral("1890"))) << qPrintable(e.description());
        }
    }
}

TEST(StringTable, DamagedTableNamesTheLine)
{
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"1 a\nx b\n", "line 2: the line does not begin with a number"},
        {"1 a\r\n\r\n1 b\r\n", "line 3: the number 1 was given at line 1 already"},
        {"40000 a\n", "line 1: the number 40000 is outside"},
        {"12a\n", "line 1: the number is not followed by a TAB or a blank"},
    };
    for (const auto &c : cases) {
        try {
            StringTable::parse(c.text, QStringLiteral("t.txt"));
            ADD_FAILURE() << c.text;
        } catch (const VbError &e) {
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.expected))) << qPrintable(e.description());
        }
    }
    // The comment line adds nothing, a negative number is valid, and a number with no text after
    // it, with or without a TAB, is an entry with empty text. That makes three entries.
    const StringTable t = StringTable::parse("# c\n-5\tminus\n7\n8\t\n", QStringLiteral("t.txt"));
    EXPECT_EQ(t.find(-5), QStringLiteral("minus"));
    EXPECT_EQ(t.find(7), QString());
    EXPECT_EQ(t.find(8), QString());
    EXPECT_EQ(t.size(), 3u);
}

TEST(CustomResources, ANumberNamesItsFileWithAnyExtensionOrNoneTheFirstByNameWhenSeveral)
{
    // Every file holds its own name as content, so the bytes returned tell which file was picked.
    QTemporaryDir dir;
    for (const char *name : {"100.png", "1000.gif", "101.b", "101.a", "12x", "7.gif", "7", "8.", "A9.gif"})
        writeFile(dir.path() + QStringLiteral("/PIC/") + QLatin1String(name), name);
    const ResourceSet res(dir.path());
    // The whole name before the dot must equal the number: 100 does not match "1000.gif", 12 does
    // not match "12x" and 9 does not match "A9.gif". Among several matches the name that sorts
    // first wins, so 101 gives "101.a" and 7 gives "7" ahead of "7.gif".
    const struct {
        int id;
        const char *file; // nullptr: none
    } cases[] = {{100, "100.png"}, {1000, "1000.gif"}, {101, "101.a"}, {12, nullptr}, {7, "7"}, {8, "8."}, {9, nullptr}, {5, nullptr}};
    for (const auto &c : cases) {
        const std::optional<QByteArray> bytes = res.customResource(QStringLiteral("PIC"), c.id);
        if (c.file)
            EXPECT_EQ(bytes.value_or("(none)"), QByteArray(c.file)) << c.id;
        else
            EXPECT_FALSE(bytes.has_value()) << c.id;
    }
    EXPECT_FALSE(res.customResource(QStringLiteral("ICON"), 100).has_value()) << "no such folder";
}

TEST(Pictures, FormatComesFromTheContent)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeFile(root + QStringLiteral("/PIC/100.gif"), kGif);
    // Neither the missing extension here nor the ".gif" on the text file below may influence the
    // decoding.
    writeFile(root + QStringLiteral("/PIC/102"), encoded({filled(8, Qt::blue)}, "jpeg"));
    writeFile(root + QStringLiteral("/PIC/103.gif"), "not a picture");
    writeFile(root + QStringLiteral("/ICON/90.ico"), iconOf({filled(16, Qt::red), filled(32, Qt::red)}));

    const ResourceSet res(root);
    const QImage gif = res.picture(100);
    // Stops the test on a wrong size, since reading a pixel outside an image is not valid.
    ASSERT_EQ(gif.size(), QSize(1, 1));
    EXPECT_EQ(QColor(gif.pixel(0, 0)), QColor(Qt::red));
    // JPEG does not keep exact pixel values, so the size is what can be compared.
    EXPECT_EQ(res.picture(102).size(), QSize(8, 8));
    // Undecodable bytes (103) and an absent number (101) both give a null image here, without an
    // error.
    EXPECT_TRUE(res.picture(103).isNull());
    EXPECT_TRUE(res.picture(101).isNull());
    // The size from the header alone, as the picture reads: none for bytes that are no picture.
    EXPECT_EQ(pictureSizeFromBytes(*res.customResource(QStringLiteral("PIC"), 100)), QSize(1, 1));
    EXPECT_EQ(pictureSizeFromBytes(*res.customResource(QStringLiteral("PIC"), 102)), QSize(8, 8));
    EXPECT_FALSE(pictureSizeFromBytes(*res.customResource(QStringLiteral("PIC"), 103)).isValid());
    // Without a requested width the 32-pixel image comes back from a file holding 16 and 32;
    // asking for 16 selects the other.
    EXPECT_EQ(res.icon(90).width(), 32);
    EXPECT_EQ(res.icon(90, 16).width(), 16);
    EXPECT_TRUE(res.icon(91).isNull());

    // A GIF under a misleading name still loads; a text file is no picture.
    const QString misnamed = root + QStringLiteral("/logo.jpg");
    writeFile(misnamed, kGif);
    EXPECT_EQ(loadPicture(misnamed).size(), QSize(1, 1));
    EXPECT_TRUE(isPictureFile(misnamed));
    // isPictureFile answers false both for a file that is no picture and for one that is absent.
    EXPECT_FALSE(isPictureFile(root + QStringLiteral("/PIC/103.gif")));
    EXPECT_FALSE(isPictureFile(root + QStringLiteral("/missing.gif")));
    // loadPicture, unlike ResourceSet::picture, raises an error, and its number separates an
    // unreadable picture from a missing file.
    for (const auto &[path, number] : {std::pair{root + QStringLiteral("/PIC/103.gif"), kInvalidPicture},
                                       std::pair{root + QStringLiteral("/missing.gif"), ErrNo::FileNotFound}}) {
        try {
            loadPicture(path);
            ADD_FAILURE() << qPrintable(path);
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), number);
        }
    }
}

TEST(Pictures, BuiltInFormatsAreDecodedWithoutAskingThePlugIns)
{
    // Written out here: an image writer would load every plug-in itself. A 2 x 1 PNG (red, blue)
    // and a 1 x 2 BMP (green).
    const QByteArray png("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
                         "\x00\x01\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63"
                         "\xf8\xcf\x00\x04\xff\x01\x07\x00\x01\xff\xe2\x23\x9e\x59\x00\x00\x00\x00\x49\x45\x4e\x44"
                         "\xae\x42\x60\x82",
                         70);
    // The length is passed explicitly because the data contains zero bytes, at which a plain C
    // string would end.
    const QByteArray bmp("\x42\x4d\x3e\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00"
                         "\x02\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x08\x00\x00\x00\x13\x0b\x00\x00\x13\x0b"
                         "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00",
                         62);
    // A test runs in a process of its own: no plug-in is loaded yet.
    ASSERT_TRUE(loadedImagePlugIns(QCoreApplication::applicationPid()).isEmpty());
    // Order matters from here on: both built-in formats are decoded before the plug-in list is
    // read again, because the unknown bytes and the GIF further down may load plug-ins.
    const QImage fromPng = pictureFromBytes(png);
    ASSERT_EQ(fromPng.size(), QSize(2, 1));
    EXPECT_EQ(QColor(fromPng.pixel(1, 0)), QColor(Qt::blue));
    const QImage fromBmp = pictureFromBytes(bmp);
    ASSERT_EQ(fromBmp.size(), QSize(1, 2));
    EXPECT_EQ(QColor(fromBmp.pixel(0, 1)), QColor(Qt::green));
    EXPECT_EQ(loadedImagePlugIns(QCoreApplication::applicationPid()), QStringList()) << "built-in formats need no plug-in";
    // Bytes of no known kind are still offered to every reader.
    EXPECT_TRUE(pictureFromBytes("neither picture nor signature").isNull());
    EXPECT_EQ(pictureFromBytes(kGif).size(), QSize(1, 1));
}
