/*
 * Checks how texts and pictures are loaded by number and how a form gets its captions and tool
 * tips from the tags of its controls. gLoadResString adds the language offset to the number and
 * picks one part of the entry; gLoadResStringsToForm uses such numbers, written in the tags as
 * caption/tool tip. ReportingResourcesTest installs another loader through the plug-in settings
 * and shows that a missing entry then reaches the error manager. Pictures come from the PIC folder
 * below resourceRoot, and one decoded ahead may be used just while the file's bytes are the same.
 */
#include "ShellFixture.h"

#include "M_Resources.h"
#include "RealErrorManager.h"

#include "forms/Buttons.h"
#include "forms/Labels.h"
#include "forms/TabStrip.h"
#include "system/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace fwtest {
namespace {

using ResourcesTest = ShellFixture;

TEST_F(ResourcesTest, TextsByNumberAndPart)
{
    struct Case {
        int16_t id;
        int16_t part;
        QString text;
        int16_t partAfter;
    };
    // Parts count from 1. A part of 0 or -3 is raised to 1 and written back, while a part past the
    // last one gives an empty text and keeps its value.
    const Case cases[] = {
        {1410, 2, "is too low", 2},
        {1410, 4, "", 4},
        {1374, 0, "&OK", 1},
        {1374, -3, "&OK", 1},
        {1420, 1, "One or more values read are out of range !\r\n\r\nPlease check the red marked values.", 1},
        {4711, 1, "", 1}, // no such entry
    };
    for (const Case &c : cases) {
        // A copy, because the loader writes the corrected part back into the variable it is given.
        int16_t part = c.part;
        EXPECT_EQ(gLoadResString(c.id, part), c.text) << c.id << " part " << c.part;
        EXPECT_EQ(part, c.partAfter) << c.id;
    }
}

TEST_F(ResourcesTest, LanguageOffsetIsAddedAndAnOverflowGivesNoText)
{
    // Cleared first, so that the number checked at the end can come just from the loads in this
    // test.
    Err().clear();
    plugIn().gLanguageOffset = 10;
    // 1400 + 10 gives entry 1410, whose part 1 is this text; part 2 of the same entry is "is too
    // low".
    EXPECT_EQ(gLoadResString(1400, 1), "is too high");
    plugIn().gLanguageOffset = 1000;
    // 32000 + 1000 = 33000 lies above 32767, the largest 16-bit number.
    EXPECT_EQ(gLoadResString(32000, 1), "");
    EXPECT_EQ(Err().number(), 0) << "the caller's error state stays clean";
}

// The programs that report what they cannot load: the framework's own texts go the same way.
class ReportingResourcesTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The settings are copied, changed in one field and installed again, so the rest of what
        // the base fixture set up stays in force.
        PlugInSettings settings = plugInSettings();
        settings.loadResString = &gLoadResStringReportingErrors;
        installPlugIn(settings);
    }
};

TEST_F(ReportingResourcesTest, TextsThatExistLoadAsWithTheFrameworksLoader)
{
    struct Case {
        int16_t part;
        QString text;
        int16_t partAfter;
    } cases[] = {{0, "&OK", 1}, {2, "Cancel", 2}, {4, "Help", 4}, {5, "", 5}, {9, "", 9}};
    for (const Case &c : cases) {
        int16_t part = c.part;
        EXPECT_EQ(gLoadResString(1374, part), c.text) << c.part;
        EXPECT_EQ(part, c.partAfter) << "written back";
    }
    EXPECT_TRUE(reported.empty()) << "a part beyond the last is no error";
    EXPECT_TRUE(traces.isEmpty()) << "no call-history entry";
}

TEST_F(ReportingResourcesTest, AMissingTextGoesToTheErrorManagerAndGivesNoText)
{
    EXPECT_EQ(gLoadResString(4711, 1), "");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, ErrNo::MissingResourceString);
    EXPECT_EQ(reported[0].module, "M_Main");
    EXPECT_EQ(reported[0].procedure, "gLoadResString");

    // The program's own error manager shows it and writes its protocol: never the memory message.
    RealErrorManager errors;
    // A different number from the one above, so the log line checked below can come just from this
    // call.
    EXPECT_EQ(gLoadResString(4712, 1), "");
    ASSERT_EQ(errors.user.answeredRows().size(), 1);
    // The row is split at its bars; fields 0 to 1 are the module and the procedure.
    EXPECT_EQ(errors.user.answeredRows()[0].section('|', 0, 1), "M_Main|gLoadResString");
    EXPECT_EQ(errors.user.answered(), QStringList{QString::number(ErrNo::MissingResourceString)});
    QFile log(programFolder + "/Testor.LOG");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("String resource 4712 not found")) << "the message is recorded";
}

// A small form with the kinds the localisation treats apart.
class TagForm : public forms::Form {
public:
    TagForm() : Form("frmTags") {}
    // design() reads both tags while the form loads, so a test has to set them before load().
    QString formTag;
    QString stopperTag;

protected:
    void design() override
    {
        setCaption("Design caption");
        setTag(formTag);
        // The part of a tag before the slash is the caption's number, the part after it the tool
        // tip's. "1030" gives just a caption, "/1354" just a tool tip, "1000/1001" both.
        add<forms::Label>("lblLevel").setTag("1030");
        add<forms::TextBox>("txtNet").setTag("/1354");
        auto &strip = add<forms::TabStrip>("tbs");
        strip.tabs().add()->tag = "1000/1001";
        // Added before lblAfter, so that a tag which stops the localisation here leaves lblAfter
        // untouched.
        add<forms::CommandButton>("cmdStop").setTag(stopperTag);
        add<forms::Label>("lblAfter").setTag("1359");
    }
};

TEST_F(ResourcesTest, FormsAreLocalisedFromTheirTags)
{
    TagForm form;
    form.formTag = "1358";
    form.stopperTag = "1359/1356";
    form.load();
    gLoadResStringsToForm(form);

    EXPECT_EQ(form.caption(), "LonWorks® - Information");
    auto &label = form.ctl<forms::Label>("lblLevel");
    EXPECT_EQ(label.caption(), "Default On");
    EXPECT_EQ(label.toolTipText(), "");
    auto &box = form.ctl<forms::TextBox>("txtNet");
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(box.toolTipText(), "The Network Containing The Device");
    // The tabs count from 1, so this is the one tab design() added.
    auto &tab = form.ctl<forms::TabStrip>("tbs").tabs()[1];
    EXPECT_EQ(tab.caption, "&General");
    EXPECT_EQ(tab.toolTipText, "General Control");
    EXPECT_EQ(form.ctl<forms::CommandButton>("cmdStop").toolTipText(), "Device Name");
    form.unload();
}

TEST_F(ResourcesTest, ToolTipsOffEmptyThemAndAnEmptyFormTagKeepsTheCaption)
{
    plugIn().gToolTips = VbBool(int16_t(1)); // only -1 counts as on
    TagForm form;
    form.load();
    // An old text is put in first, to show that the tool tip is emptied and not merely left unset.
    form.ctl<forms::TextBox>("txtNet").setToolTipText("old");
    gLoadResStringsToForm(form);
    EXPECT_EQ(form.caption(), "Design caption");
    EXPECT_EQ(form.ctl<forms::TextBox>("txtNet").toolTipText(), "");
    EXPECT_EQ(form.ctl<forms::TabStrip>("tbs").tabs()[1].toolTipText, "");
    form.unload();
}

TEST_F(ResourcesTest, ATagBeyondSixteenBitsStopsTheLocalisationThere)
{
    TagForm form;
    // 99999 does not fit into 16 bits. Controls are handled in the order they were added: lblLevel
    // is already done by then, lblAfter comes later.
    form.stopperTag = "99999";
    form.load();
    gLoadResStringsToForm(form);
    EXPECT_EQ(form.ctl<forms::Label>("lblLevel").caption(), "Default On");
    EXPECT_EQ(form.ctl<forms::Label>("lblAfter").caption(), "") << "controls after the stop keep their texts";
    form.unload();
}

TEST_F(ResourcesTest, PicturesByNumber)
{
    QDir().mkpath(plugInSettings().resourceRoot + "/PIC");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(plugInSettings().resourceRoot + "/PIC/100.gif", "PNG")); // the content decides
    // Listed before the loads, so that leftovers from elsewhere do not count against them.
    const auto before = QDir(sys::tempFolder()).entryList({"Res*"});

    EXPECT_EQ(gLoadResPicture(100)->pixmap().width(), 4);
    EXPECT_TRUE(gLoadResPicture(101)->isEmpty());
    EXPECT_EQ(QDir(sys::tempFolder()).entryList({"Res*"}), before) << "no temporary file is left";
}

TEST_F(ResourcesTest, APictureDecodedAheadIsTakenByTheNextLoadOfItsNumberWhenItsBytesAreUnchanged)
{
    QDir().mkpath(plugInSettings().resourceRoot + "/PIC");
    const QString file = plugInSettings().resourceRoot + "/PIC/100.gif";
    // Each version of the file has its own width or colour, so the size and one pixel tell which
    // bytes a load used.
    auto save = [&](int width, Qt::GlobalColor color) {
        QImage image(width, 3, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(file, "PNG"));
    };
    auto pixel = [](const forms::PictureRef &p) { return p->pixmap().toImage().pixel(0, 0); };

    save(4, Qt::red);
    prefetchResPicture(100);
    forms::PictureRef ahead = gLoadResPicture(100);
    EXPECT_EQ(ahead->size(), QSize(4, 3));
    EXPECT_EQ(pixel(ahead), QColor(Qt::red).rgb());

    // Changed after its decoding started: the load reads what is there now.
    prefetchResPicture(100);
    // The picture decoded ahead is 4 wide and red, the file now 5 wide and blue. A load that
    // skipped comparing the bytes would return the old one.
    save(5, Qt::blue);
    forms::PictureRef changed = gLoadResPicture(100);
    EXPECT_EQ(changed->size(), QSize(5, 3));
    EXPECT_EQ(pixel(changed), QColor(Qt::blue).rgb());

    // Taken once: the next load decodes its own bytes.
    save(4, Qt::green);
    prefetchResPicture(100);
    EXPECT_EQ(pixel(gLoadResPicture(100)), QColor(Qt::green).rgb());
    // Had the picture decoded ahead been kept after its first use, a width of 4 could come back
    // here.
    save(6, Qt::red);
    EXPECT_EQ(gLoadResPicture(100)->size(), QSize(6, 3));

    prefetchResPicture(101); // none there
    EXPECT_TRUE(gLoadResPicture(101)->isEmpty());
}

TEST_F(ResourcesTest, FileExistsOnlyForAReadableFile)
{
    const QString file = dir.filePath("present.ini");
    // Opened and closed without writing: an empty file counts as existing. A folder and an empty
    // path do not.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(gFileExists(file), VbTrue);
    for (const QString &path : {dir.filePath("missing.ini"), dir.path(), QString()})
        EXPECT_EQ(gFileExists(path), VbFalse) << path.toStdString();
}

} // namespace
} // namespace fwtest
