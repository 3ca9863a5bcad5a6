// The five channel records in a parameter file: the layout of a fresh save, reserved texts kept,
// and loads that either take the whole record or leave it as it was.
#include "DumbrelFixture.h"

#include "forms/Labels.h"

#include <QFile>

namespace dumbreltest {

namespace {
// A file that cannot be opened reads as empty, which the size checks of the tests then catch.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// A failed ASSERT leaves only this helper, not the calling test. The file is closed when f goes
// out of scope, so a following load sees all the bytes.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
// Lowest byte first: 10000 is 0x2710 and becomes 10 27 00 00.
QByteArray le32(int32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    return b;
}
} // namespace

class ParameterFileTest : public DumbrelFixture {
protected:
    // The dialog is opened for each test, so the record holds the device's values before the first
    // save.
    void SetUp() override
    {
        DumbrelFixture::SetUp();
        display();
    }
    // The answer must be queued before the call, which asks for the file name while it runs;
    // load() does the same.
    void save(const QString &file)
    {
        dialogs->answerFile(file);
        device().SaveParameters();
    }
    void load(const QString &file)
    {
        dialogs->answerFile(file);
        frmMain().LoadParameters();
    }
    QString file = dir.filePath("receiver.dat");
};

TEST_F(ParameterFileTest, AFreshFileHoldsTheFiveChannelsFromByte200)
{
    save(file);
    const QByteArray bytes = readAll(file);
    ASSERT_EQ(bytes.size(), 269);
    EXPECT_EQ(bytes.left(28), QByteArray("\x16\x00Varnel InfraredChannel\x03\x00" "1.0", 28));
    // Each channel takes 14 bytes: a two-byte text length, zero here for an empty text, and three
    // 32-bit values. Five channels make 70 bytes, which after the 199 bytes before them gives 269.
    const int32_t dim[] = {10000, 20000, 4000, 10199, 0}, timer[] = {6000, 36000, 600, 18000, 0}, group[] = {2, 0, 1, 3, 6};
    QByteArray record;
    for (int k = 0; k < kChannelCount; ++k)
        record += QByteArray(2, '\0') + le32(dim[k]) + le32(timer[k]) + le32(group[k]);
    EXPECT_EQ(bytes.mid(199), record);
}

TEST_F(ParameterFileTest, ARecordLoadsBackWholeWithItsReservedTextsAndIsAnEditToSend)
{
    CpMirrorVar()[1].Reserved = QStringLiteral("kept");
    CpMirrorVar()[4].Reserved = QStringLiteral("é");
    CpMirrorVar()[2].DimSpeed = 12345;
    const CpMirrorRecord saved = CpMirrorVar();
    save(file);
    // The texts add one byte per character, four for the first and one for the accented letter, so
    // they are not stored as UTF-8.
    EXPECT_EQ(readAll(file).size(), 269 + 5);
    // Clearing the record first ensures that the values compared below come from the file.
    CpMirrorVar() = {};
    load(file);
    EXPECT_EQ(CpMirrorVar(), saved);
    // The box shows a whole number while the record still holds 12345, so filling the pages must
    // not write the displayed value back.
    EXPECT_EQ(box(2).text(), "61");
    EXPECT_TRUE(frmMain().changedFlag());
    save(file);
    load(file);
    EXPECT_EQ(CpMirrorVar(), saved) << "a second save writes the texts back unchanged";
}

TEST_F(ParameterFileTest, AFailedReadLeavesTheRecordAndThePagesAsTheyWere)
{
    save(file);
    const QByteArray good = readAll(file);
    QByteArray longText = good;
    longText[199] = char(0xFF); // channel 1's reserved text would run past the end of the file
    longText[200] = char(0xFF);
    // The first cut falls inside the fourth channel (199 + 3 * 14 = 241), so three channels are
    // readable and still must not be taken. The last one ends just before the record.
    const QByteArray damaged[] = {good.left(250), longText, good.left(199)};
    // 400 differs from the 10000 in the file, so even a partly applied load would show.
    CpMirrorVar()[0].DimSpeed = 400;
    const CpMirrorRecord before = CpMirrorVar();
    for (const QByteArray &bytes : damaged) {
        // Without this the messages of earlier rounds would add up and the count of one would
        // fail.
        dialogs->clear();
        writeAll(file, bytes);
        load(file);
        EXPECT_EQ(CpMirrorVar(), before) << bytes.size();
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().front().startsWith("Disc Error : ")) << messages().front().toStdString();
    }
}

TEST_F(ParameterFileTest, AReadOnlyFileLoads)
{
    save(file);
    QFile::setPermissions(file, QFile::ReadOwner);
    CpMirrorVar() = {};
    load(file);
    EXPECT_EQ(CpMirrorVar()[1].SwitchOffTimer, 36000);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

} // namespace dumbreltest
