/*
 * Runs the plug-in's registration against a test network model and checks which component
 * applications end up on which LonMark objects of the device templates. A registration test writes
 * Testor.ini with writeIni, starts RunRegistration through run() and looks the result up in the
 * model with app(). One ini section lists the templates by program id, and further sections name
 * the object numbers to register on them. SetUp has to create the helper objects, set the ini path
 * and open the network before a run. Message boxes land in boxes, which tells a quiet failure from
 * a shown one.
 */
#include "FrameworkFixture.h"
#include "M_LcaSupport.h"
#include "Registration.h"

#include "automation/ClassRegistry.h"
#include "forms/ScriptedDialogs.h"
#include "runtime/App.h"

#include "Qor_FilUtl.h"
#include "Qor_IniFil.h"
#include "Qor_LcaDvt.h"
#include "Qor_WinUtl.h"

#include <QFile>

using namespace fwtest;

namespace {
const char *const kDimmer = "80:00:0C:50:3C:03:04:1A"; // in the project
const char *const kLamp = "80:00:0C:50:3C:03:04:20";   // only in lamp.xif
} // namespace

class RegistrationTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        App::setPath(dir.path());
        // The interface files are copied because a test may empty or import them; the originals in
        // the test data folder stay as they are.
        for (const char *f : {"lamp.xif", "lamp.xfb"})
            QFile::copy(QStringLiteral(QOR_XIF_TEST_DATA "/") + f, dir.filePath(f));
        M_PlugInState &s = plugIn();
        s.gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
        s.gWinUtl = createObject<Qor_WinUtl>("Qor_WindowsUtility.Qor_WinUtl");
        s.gFilUtl = createObject<Qor_FilUtl>("Qor_FileUtility.Qor_FilUtl");
        s.gLcaDvt = createObject<Qor_LcaDvt>("Qor_LcaDevTemp.Qor_LcaDvt");
        s.gVersion = "1.2";
        s.gIniFil->setIniFilename(dir.filePath("Testor.ini"));
        // The seam that was installed before is kept, so that TearDown can put it back before the
        // base fixture is taken down.
        previousDialogs = forms::installDialogs(boxes);
        LcaOpenServer(VbFalse);
        ASSERT_TRUE(LcaOpenNetwork("Net").isTrue());
    }
    void TearDown() override
    {
        forms::installDialogs(previousDialogs);
        App::reset();
        FrameworkFixture::TearDown();
    }
    void writeIni(const QByteArray &text)
    {
        // The path comes from the ini object itself, so the text lands in the file the
        // registration reads. Truncate drops the text of an earlier case in the same test.
        QFile f(plugIn().gIniFil->IniFilename());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    VbBool run() { return RunRegistration("Testor Configuration", "Configuration of the test device"); }
    // The component application on LonMark object `number` of the template with `programId`.
    std::optional<lns::ComponentAppRow> app(const QString &programId, int number)
    {
        // Object numbers count from 1 and o.index from 0, so number 1 matches index 0. An unknown
        // program id or object number gives nullopt.
        for (const auto &t : model->templates(systemId))
            if (t.programId == programId)
                for (const auto &o : model->templateObjects(t.id))
                    if (o.index + 1 == number)
                        return model->findComponentApp(o.id, "Testor Configuration");
        return std::nullopt;
    }

    std::shared_ptr<forms::ScriptedDialogs> boxes = std::make_shared<forms::ScriptedDialogs>();
    std::shared_ptr<forms::DialogSeam> previousDialogs;
};

TEST_F(RegistrationTest, RegistersEveryEntryWithTheProgramsValues)
{
    PlugInSettings settings = plugInSettings();
    settings.manufacturerId = "80:00:0C";
    installPlugIn(settings);
    // The first entry needs just its program id, as that template is in the project. The second
    // adds a template name and an XIF file, from which the missing template is imported.
    writeIni(QByteArray("[Device Templates 1.0]\n") + "DeviceTemplate_1=" + kDimmer + "\n" + "DeviceTemplate_2=" + kLamp +
             ",Lamp,lamp.xif\n"
             "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=1\n"
             "[LNS Registration 1.0 :DeviceTemplate_2]\nLNS_Reg_1=1\nLNS_Reg_2=2\n");
    EXPECT_TRUE(run().isTrue());
    for (auto [programId, number] : {std::pair{kDimmer, 1}, {kLamp, 1}, {kLamp, 2}}) {
        auto a = app(programId, number);
        ASSERT_TRUE(a) << programId << " " << number;
        EXPECT_EQ(a->progId, "VarnelTestor.Application");
        EXPECT_EQ(a->objectClass, 28);
        EXPECT_EQ(a->commandId, 13);
        EXPECT_TRUE(a->enabled);
        EXPECT_EQ(a->description, "Configuration of the test device");
        EXPECT_EQ(a->version, "1.2");
        EXPECT_EQ(a->manufacturerId, "80:00:0C");
    }
    EXPECT_TRUE(boxes->shown().empty());

    // A second run finds the applications by name and succeeds again.
    EXPECT_TRUE(run().isTrue());
    // The project's own template plus the imported one: the second run must not import the lamp
    // again.
    EXPECT_EQ(model->templates(systemId).size(), 2u);
}

TEST_F(RegistrationTest, RunsThatCountAsFailed)
{
    struct Case {
        const char *what;
        QByteArray ini;
    } cases[] = {
        {"first template entry empty", "[Device Templates 1.0]\nDeviceTemplate_1=\n"},
        {"no registration entry", QByteArray("[Device Templates 1.0]\nDeviceTemplate_1=") + kDimmer + "\n"},
        {"missing template without XIF",
         QByteArray("[Device Templates 1.0]\nDeviceTemplate_1=") + kLamp + ",Lamp\n" +
             "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=1\n"},
        {"program id differing in case",
         "[Device Templates 1.0]\nDeviceTemplate_1=80:00:0c:50:3c:03:04:1a\n"
         "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=1\n"},
        {"LonMark object the template lacks",
         QByteArray("[Device Templates 1.0]\nDeviceTemplate_1=") + kDimmer + "\n" +
             "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=5\n"},
    };
    // The cases run on one model without a reset in between, so the two checks after the loop
    // cover what all of them left behind.
    for (const Case &c : cases) {
        writeIni(c.ini);
        EXPECT_FALSE(run().isTrue()) << c.what;
    }
    EXPECT_EQ(model->templates(systemId).size(), 1u); // nothing was imported
    EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(RegistrationTest, OneFailureFailsTheRunButTheOtherEntriesAreStillRegistered)
{
    // The failing entry stands first on purpose: a run that gave up at the first failure would
    // never reach the second entry.
    writeIni(QByteArray("[Device Templates 1.0]\n") + "DeviceTemplate_1=" + kLamp + "\n" + "DeviceTemplate_2=" + kDimmer +
             "\n[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=1\n"
             "[LNS Registration 1.0 :DeviceTemplate_2]\nLNS_Reg_1=1\n");
    EXPECT_FALSE(run().isTrue());
    EXPECT_TRUE(app(kDimmer, 1).has_value());
}

TEST_F(RegistrationTest, AnApplicationWithoutItsStartValuesIsAFailedRegistration)
{
    writeIni(QByteArray("[Device Templates 1.0]\nDeviceTemplate_1=") + kDimmer + "\n" +
             "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=1\n");
    // The ini entry is valid here; the failure comes from the model refusing one property put. The
    // faults are cleared before the second run so that it meets just its own.
    model->addFault(lns::FaultRow{0, "component-app", 0, "7", "put", 70, 1});
    EXPECT_FALSE(run().isTrue());
    model->clearFaults();
    model->addFault(lns::FaultRow{0, "component-app", 0, "10", "put", 70, 1}); // the manufacturer id is not needed
    EXPECT_TRUE(run().isTrue());
}

TEST_F(RegistrationTest, AFailingImportIsAFailedRegistrationWithTheLibrarysOwnMessage)
{
    // The temporary QFile closes at the end of the statement and leaves the copied file empty, so
    // the entry still names an existing file but the import has nothing to read.
    QFile(dir.filePath("lamp.xif")).open(QIODevice::WriteOnly | QIODevice::Truncate); // no XIF any more
    writeIni(QByteArray("[Device Templates 1.0]\nDeviceTemplate_1=") + kLamp + ",Lamp,lamp.xif\n" +
             "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=1\n");
    EXPECT_FALSE(run().isTrue());
    EXPECT_FALSE(boxes->shown().empty());
    EXPECT_FALSE(app(kLamp, 1).has_value());
    EXPECT_EQ(model->templates(systemId).size(), 1u); // the half-made template is gone again
}

TEST_F(RegistrationTest, AFailureFindingTheTemplateIsShownWithoutIcon)
{
    // Without a system object the template lookup itself fails. The function is called directly
    // here, past the ini file and run().
    plugIn().gSystem = nullptr;
    qor::App::setTitle("Testor");
    EXPECT_FALSE(LcaAddComponentAppEx("N", "D", "1.2", "Dimmer", kDimmer, VbFalse, "", 1).isTrue());
    // A fatal check, because last() below needs a box to refer to.
    ASSERT_EQ(boxes->shown().size(), 1u);
    const forms::ShownDialog &box = boxes->last();
    EXPECT_TRUE(box.text.startsWith("Error in LcaAddComponentAppEx: ")) << box.text.toStdString();
    EXPECT_EQ(box.icon, 0);
    EXPECT_EQ(box.buttons, 0);
    EXPECT_EQ(box.title, "Testor");
}
