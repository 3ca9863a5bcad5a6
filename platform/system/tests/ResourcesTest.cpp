#include "system/Pictures.h"
#include "system/Resources.h"
#include "system/StringTable.h"

#include "automation/VbError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;
using namespace qor::sys;

namespace {
// A 1 x 1 GIF with one red pixel.
const QByteArray kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                      "D\x01\x00;",
                      35);

QByteArray encoded(const QList<QImage> &images, const char *format)
{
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
    qint32 offset = 6 + 16 * images.size();
    for (const QImage &image : images) {
        const QByteArray single = encoded({image}, "ico");
        QByteArray entry = single.mid(6, 16);
        const QByteArray body = single.mid(22);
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
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(StringTable, CompiledInTableKeepsEveryCharacterExactly)
{
    const ResourceSet res(QStringLiteral(":/SystemTest"));
    EXPECT_EQ(res.loadString(1374), QStringLiteral("&OK\u00A6Cancel\u00A6&Apply\u00A6Help"));
    EXPECT_EQ(res.loadString(1420),
              QStringLiteral("One or more values read are out of range !\u00B6\u00B6Please check the red marked values."));
    EXPECT_EQ(res.loadString(1015), QStringLiteral("Module:|Procedure:|Line-No.:|Error-No:|Description:"));
    EXPECT_EQ(res.loadString(1525), QStringLiteral("  %1 is 100%% of %2  "));
    EXPECT_FALSE(res.findString(1000).has_value());
}

TEST(StringTable, MissingEntryRaisesTheDedicatedError)
{
    const ResourceSet res(QStringLiteral(":/SystemTest"));
    for (const ResourceSet &r : {res, ResourceSet(QStringLiteral("/nonexistent"))}) {
        try {
            r.loadString(1890);
            ADD_FAILURE() << "no error";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), ErrNo::MissingResourceString);
            EXPECT_NE(e.number(), ErrNo::OutOfMemory);
            EXPECT_NE(e.number(), ErrNo::InvalidPictureOrResource);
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
    const StringTable t = StringTable::parse("# c\n-5\tminus\n7\n8\t\n", QStringLiteral("t.txt"));
    EXPECT_EQ(t.find(-5), QStringLiteral("minus"));
    EXPECT_EQ(t.find(7), QString());
    EXPECT_EQ(t.find(8), QString());
    EXPECT_EQ(t.size(), 3u);
}

TEST(Pictures, FormatComesFromTheContent)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeFile(root + QStringLiteral("/PIC/100.gif"), kGif);
    writeFile(root + QStringLiteral("/PIC/102"), encoded({filled(8, Qt::blue)}, "jpeg"));
    writeFile(root + QStringLiteral("/PIC/103.gif"), "not a picture");
    writeFile(root + QStringLiteral("/ICON/90.ico"), iconOf({filled(16, Qt::red), filled(32, Qt::red)}));

    const ResourceSet res(root);
    const QImage gif = res.picture(100);
    ASSERT_EQ(gif.size(), QSize(1, 1));
    EXPECT_EQ(QColor(gif.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(res.picture(102).size(), QSize(8, 8));
    EXPECT_TRUE(res.picture(103).isNull());
    EXPECT_TRUE(res.picture(101).isNull());
    EXPECT_EQ(res.icon(90).width(), 32);
    EXPECT_EQ(res.icon(90, 16).width(), 16);
    EXPECT_TRUE(res.icon(91).isNull());

    // A GIF under a misleading name still loads; a text file is no picture.
    const QString misnamed = root + QStringLiteral("/logo.jpg");
    writeFile(misnamed, kGif);
    EXPECT_EQ(loadPicture(misnamed).size(), QSize(1, 1));
    EXPECT_TRUE(isPictureFile(misnamed));
    EXPECT_FALSE(isPictureFile(root + QStringLiteral("/PIC/103.gif")));
    EXPECT_FALSE(isPictureFile(root + QStringLiteral("/missing.gif")));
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
