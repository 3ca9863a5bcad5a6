// The node's CPs between the device and the record: the RAW_HEX location with its zero bytes, the
// LED function bits, the probe, the templates without the optional CPs, and the parameter file.
#include "FennickFixture.h"

#include "ParameterFile.h"
#include "SessionState.h"

#include "forms/StatusBar.h"
#include "forms/TabStrip.h"
#include "forms/UserInput.h"

#include <QFile>
#include <QtEndian>

namespace fennicktest {

namespace {
// A string of one zero character. It has to be built from a QChar, since an ordinary literal would
// end at the zero.
const QString kNul(QChar(0));
// Latin-1 turns each byte into the character of the same code, and zeros inside the array are
// kept.
QString chars(const QByteArray &bytes) { return QString::fromLatin1(bytes); }

// A file with Fennick's header, `led` at offset 199, then a location of `length` whose bytes are
// `text`.
QByteArray parameterFile(int32_t led, uint16_t length, const QByteArray &text)
{
    QByteArray data;
    // Writes the length as 16 bits, little-endian, then the bytes without a terminator.
    auto putString = [&](const QByteArray &s) {
        char n[2];
        qToLittleEndian(uint16_t(s.size()), n);
        data.append(n, 2).append(s);
    };
    putString("Varnel NodeObject");
    putString("1.0");
    data.append(QByteArray(199 - data.size(), '\0'));
    char le[4];
    qToLittleEndian(led, le);
    data.append(le, 4);
    char n[2];
    // `length` is stored as given and need not match `text`; the damaged-file test uses that to
    // announce more bytes than follow.
    qToLittleEndian(length, n);
    data.append(n, 2).append(text);
    return data;
}
} // namespace

using CpTransfer = FennickFixture;

TEST_F(CpTransfer, TheLocationTravelsAsRawHexTextWithItsZeroBytes)
{
    // Each byte is two hex digits and a tab. The pair "00" is a zero byte of the text and does not
    // end it; only the terminator character itself does.
    const struct {
        QString hex, terminator, decoded;
    } reads[] = {
        {"41\t42\t00\t43\t", kNul, chars(QByteArray("AB\0C", 4))},
        // A terminator where a pair begins ends the text.
        {"41\t42\t" + kNul + "43\t", kNul, "AB"},
        {"", kNul, ""},
    };
    for (const auto &c : reads)
        EXPECT_EQ(HexStringToString(c.hex, c.terminator), c.decoded) << c.hex.toStdString();

    // The suffix is appended as it is, not as a hex pair, so an empty text with a zero suffix
    // gives just that zero. The euro sign shows that the code page counts and not Unicode: U+20AC
    // becomes 80.
    const struct {
        QString text, suffix, hex;
    } writes[] = {
        {"Hall" + kNul, kNul, "48\t61\t6c\t6c\t00\t" + kNul},
        {"abc", "", "61\t62\t63\t"},
        {"", kNul, kNul},
        // Characters go by their ANSI code, the digits in lower case.
        {QString::fromUtf8("é€"), "", "e9\t80\t"},
    };
    for (const auto &c : writes)
        EXPECT_EQ(StringToHexTabString(c.text, c.suffix), c.hex) << c.text.toStdString();
}

TEST_F(CpTransfer, EveryByteOfTheDeviceIsReadAndAnUneditedSendWritesThemBack)
{
    // Bytes after the first zero belong to the label too; bits 15 and 14 of one group both set.
    const QByteArray raw = label(QByteArray("Hall\0x\xE9", 7));
    setDeviceRaw("LocationLabel", raw);
    // 0xC000 sets bits 15 and 14, which the dialog cannot show together. fillGroup unchecks box 14
    // but leaves its bit in the record.
    setDeviceRaw("LedFunction", QByteArray("\xC0\x00", 2));
    frmMain_Form &form = display();
    EXPECT_EQ(CpMirrorVar().Location, QString::fromLatin1(raw));
    EXPECT_EQ(CpMirrorVar().LedFunction, 0xC000);
    // The box shows the text up to the first zero, while the record above holds all the bytes.
    // Filling the box must not write back into the record, or the bytes after the zero would be
    // lost.
    EXPECT_EQ(form.TextBox(0).text(), "Hall");
    EXPECT_EQ(splashProgress(), (QStringList{"55", "75", "75", "100"}));
    EXPECT_EQ(form.StatusBar().panels()[1].get("Text").toString(), "Finished !");
    EXPECT_TRUE(journal("download").isEmpty()) << "a readable device is not asked to download";
    EXPECT_TRUE(reported.empty());

    const qint64 from = lastJournalId();
    device().WriteParameters();
    // "c0 00" proves that bit 14 survived the display, and the label goes out with its hidden
    // bytes.
    EXPECT_EQ(cpWrites(from), (QStringList{"LocationLabel " + QString::fromLatin1(raw.toHex(' ')), "LedFunction c0 00"}));
    const QStringList modes = journal("system-mode", from);
    // Two changes of the mode frame the send: to 1 before the writes, and another one after them.
    ASSERT_EQ(modes.size(), 2);
    EXPECT_TRUE(modes[0].endsWith(" 1"));
    EXPECT_EQ(deviceCp("LocationLabel").raw, raw);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CpTransfer, ATemplateWithoutLedFunctionsNeverTouchesThem)
{
    for (Template kind : {Template::Basic, Template::Emergency}) {
        SCOPED_TRACE(int(kind));
        open(kind);
        setDeviceRaw("LocationLabel", label("Hall"));
        // A marker value put in before the dialog opens; a read or a reset of the field would
        // replace it.
        CpMirrorVar().LedFunction = 0x1234;
        display();
        EXPECT_FALSE(node().gLedFunctionFound.isTrue());
        EXPECT_EQ(CpMirrorVar().LedFunction, 0x1234);
        const qint64 from = lastJournalId();
        device().WriteParameters();
        // A send without the LED CP writes the label alone.
        EXPECT_EQ(cpWrites(from), QStringList{"LocationLabel " + QString::fromLatin1(label("Hall").toHex(' '))});
        EXPECT_TRUE(reported.empty());
    }
}

TEST_F(CpTransfer, TheProbeNeverWritesTheRecordAndAFailedReadKeepsTheLocation)
{
    display();
    // Five characters, unlike the full label a read would store, so a probe that wrote into the
    // record would show.
    CpMirrorVar().Location = "Hall" + kNul;
    fennick::CheckCp();
    EXPECT_EQ(CpMirrorVar().Location, "Hall" + kNul) << "the probe reads into a local";
    EXPECT_TRUE(journal("download").isEmpty());

    // A device that cannot be read is asked to download its CPs; the location stays as it was.
    refuse("cp", deviceCp("LocationLabel").id, "5", "get", -1);
    fennick::ReadSettings(1);
    EXPECT_EQ(CpMirrorVar().Location, "Hall" + kNul);
    // A failed read asks for one download, which the successful probe above did not.
    EXPECT_EQ(journal("download").size(), 1);
    EXPECT_EQ(reported, std::vector<int32_t>{70}) << "the failed read is reported once";
}

TEST_F(CpTransfer, CpsTheDeviceCouldNotBeReadForAreMarkedAndLeftOutUntilEntered)
{
    setDeviceRaw("LocationLabel", label("Hall"));
    // Both reads are refused before the dialog opens, so neither field ever gets a value from the
    // device.
    refuse("cp", deviceCp("LocationLabel").id, "5", "get", -1);
    refuse("cp", deviceCp("LedFunction").id, "5", "get", -1);
    frmMain_Form &form = display();
    // 255 is pure red, as these colours keep red in the lowest byte.
    EXPECT_EQ(form.TextBox(0).foreColor(), 255);
    EXPECT_EQ(bitBox(15).foreColor(), 255);
    qint64 from = lastJournalId();
    device().WriteParameters();
    EXPECT_TRUE(cpWrites(from).isEmpty()) << "the device's own label is never overwritten with a guess";
    // One message names both CPs that were left out.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("LocationLabel") && messages()[0].contains("LedFunction")) << messages()[0].toStdString();

    // The location page has to be in front first: ShowTab disables the pages that are not shown.
    forms::UserInput::click(form.tbs(), "3");
    // Typing runs TextBox_Change, which takes the field off the unread list and resets its colour.
    forms::UserInput::typeText(form.TextBox(0), "Hub");
    EXPECT_NE(form.TextBox(0).foreColor(), 255);
    from = lastJournalId();
    device().WriteParameters();
    // The entered label is sent, while the LED functions, still unread, stay left out.
    EXPECT_EQ(cpWrites(from), QStringList{"LocationLabel " + QString::fromLatin1(label("Hub").toHex(' '))});
}

TEST_F(CpTransfer, ALocationLabelTheIniFileLacksIsReportedAndNeverProbed)
{
    // The test works on a copy in its own directory, so the INI file in the source tree stays
    // unchanged.
    QFile::copy(FENNICK_SOURCE_DIR "/Fennick.ini", dir.filePath("Fennick.ini"));
    QFile f(dir.filePath("Fennick.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray ini = f.readAll();
    f.close();
    // Takes out one line of one section. If the text were not found, the file would stay complete
    // and the expected report below would not come.
    ini.replace("[Varnel NodeObject CPs 1.0 :DeviceTemplate_4]\nLocationLabel=1\n", "[Varnel NodeObject CPs 1.0 :DeviceTemplate_4]\n");
    // The new content is 16 bytes shorter, so the old end must not remain in the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(ini);
    f.close();
    open(Template::Both, dir.filePath("Fennick.ini"));
    setDeviceRaw("LedFunction", QByteArray("\x00\x01", 2));
    display();
    // The missing entry is reported under another number than the 70 of a failed device read, and
    // just once.
    EXPECT_EQ(reported, std::vector<int32_t>{10000});
    EXPECT_TRUE(journal("download").isEmpty()) << "a local INI problem asks nothing of the device";
    EXPECT_EQ(CpMirrorVar().LedFunction, 1) << "the other CPs are read";
    const qint64 from = lastJournalId();
    device().WriteParameters();
    // The label is left out of the send as well, and the LED functions go alone.
    EXPECT_EQ(cpWrites(from), QStringList{"LedFunction 00 01"});
}

TEST_F(CpTransfer, AParameterFileHoldsTheRecordFromByte200AndLoadsBackUnchanged)
{
    const QByteArray raw = label(QByteArray("Hall\0x", 6));
    setDeviceRaw("LocationLabel", raw);
    setDeviceRaw("LedFunction", QByteArray("\xA0\x01", 2));
    display();
    const QString path = dir.filePath("node.dat");
    WriteParameterFile(path);
    // The record is emptied, so what is compared below must come from the file.
    CpMirrorVar() = {};
    // Starts as false, so the reader has to report success itself.
    VbBool ok = VbFalse;
    ReadParameterFile(path, ok);
    ASSERT_TRUE(ok.isTrue());
    EXPECT_EQ(CpMirrorVar().Location, QString::fromLatin1(raw));
    const qint64 from = lastJournalId();
    fennick::WriteSettings();
    EXPECT_EQ(cpWrites(from), (QStringList{"LocationLabel " + QString::fromLatin1(raw.toHex(' ')), "LedFunction a0 01"}));

    // A typed location: 6 bytes and its characters after the header's 199.
    CpMirrorVar().Location = "Hall" + kNul;
    QFile::remove(path);
    WriteParameterFile(path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // 199 for the header, 4 for the LED functions, 2 for the length and 5 for "Hall" with its
    // zero. A typed location is stored at its own length, not filled up to 31.
    ASSERT_EQ(bytes.size(), 210);
    // Offset 2 skips the length in front of the header name.
    EXPECT_EQ(bytes.mid(2, 17), "Varnel NodeObject");
    EXPECT_EQ(bytes.mid(199), parameterFile(0xA001, 5, QByteArray("Hall\0", 5)).mid(199));
}

TEST_F(CpTransfer, ADamagedParameterFileIsRefusedAndTheRecordKept)
{
    display();
    // A record unlike those in the files, so even a partly loaded file would show in the
    // comparison.
    CpMirrorVar() = {0x8001, "Hall" + kNul};
    const CpMirrorRecord kept = CpMirrorVar();
    // Each file has one fault. -1 is tested because its low 16 bits alone would pass as 65535, and
    // the last file announces 400 characters but holds 7.
    const struct {
        const char *why;
        QByteArray file;
    } cases[] = {
        // Such values would reach the device as byte fields like "256\t0".
        {"LedFunction beyond 16 bits", parameterFile(65536, 5, "Kitch")},
        {"a negative LedFunction", parameterFile(-1, 5, "Kitch")},
        {"a location longer than the file", parameterFile(1, 400, "Kitchen")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const QString path = dir.filePath("damaged.dat");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        f.close();
        // Messages of the case before are dropped, since each refusal must bring exactly one.
        dialogs->clear();
        // Starts as true, so a refusal has to clear it.
        VbBool ok = VbTrue;
        ReadParameterFile(path, ok);
        EXPECT_FALSE(ok.isTrue());
        EXPECT_EQ(CpMirrorVar(), kept);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].startsWith("Disc Error : ")) << messages()[0].toStdString();
    }
    // The valid limits load.
    for (int32_t led : {0, 65535}) {
        QFile f(dir.filePath("limit.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(parameterFile(led, 2, QByteArray("A\0", 2)));
        f.close();
        VbBool ok = VbFalse;
        ReadParameterFile(f.fileName(), ok);
        EXPECT_TRUE(ok.isTrue());
        EXPECT_EQ(CpMirrorVar().LedFunction, led);
    }
}

} // namespace fennicktest
