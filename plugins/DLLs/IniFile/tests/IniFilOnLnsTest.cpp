// The INI reader against the LNS stand-in's object model, not a fake: the members it reaches by
// id must be the ones the object server answers.
#include "LnsFixture.h"
#include "Qor_IniFil.h"

#include "automation/ClassRegistry.h"

#include <QFile>

using namespace lnstest;

namespace {
// Takes the program id and the LonMark index from the object server itself, so the INI text can be
// built to match whatever values it holds.
class IniFilOnLnsTest : public LnsFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first and openChain() next; device() and lonMarkObject() are read
        // only after both.
        LnsFixture::SetUp();
        openChain();
        programId = device()->get(16).toObject()->get(12).toString();
        lmoIndex = lonMarkObject()->get(22).toInt32();
    }

    void useIni(const QString &text)
    {
        QString path = dir.filePath("Plugin.ini");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        // Closed before the reader gets the path, so that the text is flushed when the first
        // lookup opens the file.
        f.close();
        ini->setIniFilename(path);
    }

    std::shared_ptr<Qor_IniFil> ini = createObject<Qor_IniFil>(QStringLiteral("Qor_IniFile.Qor_IniFil"));
    QString programId;
    int32_t lmoIndex = 0;
};
} // namespace

TEST_F(IniFilOnLnsTest, FindsTheDeviceItsObjectAndItsCpIndexes)
{
    ASSERT_FALSE(programId.isEmpty());
    // A registration holds the object's index plus 1, hence lmoIndex + 1 for the object that is to
    // be found.
    useIni(QStringLiteral("[Device Templates 1.0]\nDeviceTemplate_1=%1,Lamp,lamp.xif\n"
                          "[Lamp CPs 1.0 :DeviceTemplate_1]\nLevel=2\n"
                          "[LNS Registration 1.0 :DeviceTemplate_1]\nLNS_Reg_1=%2\n")
               .arg(programId)
               .arg(lmoIndex + 1));

    ObjectRef devices = subsystem->get(2).toObject(), dev, lmos, lmo;
    QString deviceName = "Dev1", lmoName = "LampActuator", wrongObject = "NoSuchObject";
    EXPECT_EQ(ini->QorIniCheckLmos10(devices, deviceName, lmoName, dev, lmos, lmo), VbTrue);
    ASSERT_TRUE(lmo);
    EXPECT_EQ(lmo->get(22).toInt32(), lmoIndex);
    // The device and its template still match here; only the object's name fails, and that gives
    // False instead of an error.
    EXPECT_EQ(ini->QorIniCheckLmos10(devices, deviceName, wrongObject, dev, lmos, lmo), VbFalse);
    EXPECT_EQ(ini->QorIniCheckDevs10(devices, deviceName, dev), VbTrue);

    ObjectRef deviceTemplate = device()->get(16).toObject(), appDevice = device();
    // The blank at the end belongs to the section name, since the reader appends
    // ":DeviceTemplate_1" directly.
    QString cp = "Level", section = "Lamp CPs 1.0 ";
    EXPECT_EQ(ini->QorIniGetCpIndex10(cp, section, deviceTemplate), 2);
    EXPECT_EQ(ini->QorIniGetDvtIndex10(appDevice), 1);
}
