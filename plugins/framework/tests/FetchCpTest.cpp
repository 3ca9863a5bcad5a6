/*
 * Looks up CPs by name through an INI file. The current device template selects a DeviceTemplate_n
 * entry, the section named after it gives the CP's index, and FetchCp takes that CP from the
 * LonMark object. The same name has different indexes in the two templates, so using the wrong
 * section is noticed.
 */
#include "CpAccess.h"
#include "FrameworkFixture.h"

#include "automation/ClassRegistry.h"

#include "Qor_IniFil.h"

#include <QFile>

using namespace fwtest;

namespace {
// The trailing space is part of the key: ":DeviceTemplate_n" is appended to form the section name.
const QString kSection = "Test CPs 1.0 ";
}

class FetchCpTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        QString ini = dir.filePath("Testor.ini");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Device Templates 1.0]\n"
                "DeviceTemplate_1=80:00:0C:50:3C:03:04:19\n"
                "DeviceTemplate_2=80:00:0C:50:3C:03:04:1A\n"
                "[Test CPs 1.0 :DeviceTemplate_1]\n"
                "Level=3\n"
                "[Test CPs 1.0 :DeviceTemplate_2]\n"
                "Level=1\n"
                "Span=3\n");
        // Closed before the INI object reads it, so that the buffered text is on disk.
        f.close();
        plugIn().gIniFil = createObject<Qor_IniFil>("Qor_IniFile.Qor_IniFil");
        plugIn().gIniFil->setIniFilename(ini);
        openActuator();
        // Needs openActuator first, which sets gAppDevice.
        plugIn().gDeviceTemplate = plugIn().gAppDevice->get(16).toObject();
    }
};

TEST_F(FetchCpTest, FindsTheCpByTheIndexOfTheCurrentTemplate)
{
    ObjectRef found;
    VbBool isFound = VbFalse;
    FetchCp("Span", kSection, plugIn().gLonMarkObject, found, &isFound);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->get(6).toString(), "Span");
    EXPECT_TRUE(isFound.isMinusOne());
    // Level is 1 in the second template but 3 in the first, and index 3 here is Span, so the wrong
    // section would return Span.
    FetchCp("Level", kSection, plugIn().gLonMarkObject, found);
    EXPECT_EQ(found->get(6).toString(), "Level");
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(traces.first(), "[M_PlugIn] Public Sub FetchCp()");
}

TEST_F(FetchCpTest, AnUnlistedCpIsSilentWithFoundAndAnErrorWithout)
{
    // A marker object: a failed lookup must leave the caller's reference as it was.
    ObjectRef kept = std::make_shared<ScriptObject>();
    ObjectRef cp = kept;
    VbBool isFound = VbTrue;
    FetchCp("Offset", kSection, plugIn().gLonMarkObject, cp, &isFound);
    EXPECT_FALSE(isFound.isTrue());
    EXPECT_EQ(cp, kept);
    EXPECT_TRUE(reported.empty());

    // Without the flag the caller could not notice the miss, so it is reported.
    FetchCp("Offset", kSection, plugIn().gLonMarkObject, cp);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, ErrNo::UserError);
    EXPECT_EQ(reported[0].module, "M_PlugIn");
    EXPECT_EQ(reported[0].procedure, "FetchCp");
    EXPECT_EQ(reported[0].description, "INI - File Error : Offset");
    EXPECT_EQ(cp, kept);
}
