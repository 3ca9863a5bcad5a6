/*
 * Exercises adding a device template when the XIF file is there: a refused name, a successful
 * import, injected import errors, a real import failure and a name that is already taken. Each
 * test calls add() and then looks at four places: the return value, where VbTrue means not added,
 * the recorded message boxes, the template handed back, and the names left in the project. The
 * mouse pointer is checked as well, since it has to be back at 0 after the call.
 */
#include "LcaDvtFixture.h"

#include "lns/LnsError.h"

using namespace lcadvttest;

TEST_F(LcaDvtFixture, AnEmptyNameIsNotAddedAndNothingIsShown)
{
    EXPECT_EQ(dvt->LcaDevTempLanguage(), 1000);
    // The XIF path is a good one, the same that imports in the next test, so the empty name alone
    // is the cause of the refusal.
    EXPECT_EQ(add(QString(), testXif("sensor.xif")), VbTrue);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(templateNames().isEmpty());
    EXPECT_EQ(deviceTemplate, nullptr);
}

TEST_F(LcaDvtFixture, ASuccessfulImportGivesFalseAndLeavesTheTemplateInTheProject)
{
    EXPECT_EQ(add(QStringLiteral("Sensor"), testXif("sensor.xif")), VbFalse);

    EXPECT_TRUE(shown.empty());
    ASSERT_NE(deviceTemplate, nullptr);
    EXPECT_EQ(deviceTemplate->get(QStringLiteral("ProgramId")).toString(), QStringLiteral("80:00:0C:50:3C:03:04:31"));
    ASSERT_EQ(templateNames(), QStringList{QStringLiteral("Sensor")});
    // The same program ID is checked twice, on the object handed back and in the project's
    // database, to show that the import reached both.
    EXPECT_EQ(model->templates(systemId).front().programId, QStringLiteral("80:00:0C:50:3C:03:04:31"));
    EXPECT_EQ(forms::Screen::mousePointer(), 0);
}

TEST_F(LcaDvtFixture, EachImportErrorHasItsMessageInBothLanguagesAndTheTemplateIsRemoved)
{
    const QString x = testXif("sensor.xif");
    // Each row pairs an error with its full message in both languages. The XifOther row also
    // carries the error number and the server's own description; that description stays English in
    // the German message because it is passed on, not looked up by language.
    const struct {
        int32_t error;
        QString english, german;
    } cases[] = {
        {lns::LnsErr::XifNotXif, "The file '" + x + "' is not a XIF file!", "Die Datei '" + x + "' ist keine XIF-Datei!"},
        {lns::LnsErr::XifNoXfb, "There is no XFB file corresponding to XIF file '" + x + "'!",
         "Es ist keine XFB-Datei zur XIF-Datei '" + x + "' vorhanden!"},
        {lns::LnsErr::XifDuplicateProgramId, "A device template with this program ID already exists!",
         "Eine Gerätevorlage mit dieser Program ID existiert bereits!"},
        {lns::LnsErr::XifSelfDocumentation, "The XIF file '" + x + "' has errors in self documentation!",
         "Die XIF-Datei '" + x + "' weist Fehler innerhalb der Angaben der Self-Documentation auf."},
        {lns::LnsErr::XifDeviceLimit,
         "The LNS platform has reached its limit on the number of devices! No further device templates can be added.",
         "Die LNS-Plattform hat die höchste Anzahl an Geräten erreicht! Es können keine weiteren Gerätevorlagen angelegt werden."},
        {lns::LnsErr::XifFormat, "The XIF file '" + x + "' has errors in formating!", "Die XIF-Datei '" + x + "' hat Formatierungsfehler!"},
        {lns::LnsErr::XifOther,
         "While reading the file '" + x + "' and adding the device template 'Sensor' an unexpected error occured:-2147201264\r\n"
         "The device template 'Sensor': member 26 failed (injected fault).\r\n",
         "Beim Einlesen der Datei '" + x + "' und anlegen der Gerätevorlage 'Sensor' ist ein unerwarteter Fehler aufgetreten:"
         "-2147201264\r\nThe device template 'Sensor': member 26 failed (injected fault).\r\n"},
    };
    // Seven errors in two languages give fourteen passes over one fixture, so what a pass records
    // or receives has to be cleared at its start, or the size check and the template check would
    // see the previous pass.
    for (const auto &c : cases) {
        for (int16_t language : {int16_t(1000), int16_t(2000)}) {
            SCOPED_TRACE(QStringLiteral("%1 in %2").arg(c.error).arg(language).toStdString());
            shown.clear();
            deviceTemplate.reset();
            dvt->LcaDevTempLanguage(language);
            failImportWith(c.error);

            // The name "Sensor" can be used in every pass only because the failed template is
            // removed each time; a leftover would end in a duplicate-name error instead of the
            // expected message.
            EXPECT_EQ(add(QStringLiteral("Sensor"), x), VbTrue);

            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].prompt, language == 1000 ? c.english : c.german);
            EXPECT_EQ(shown[0].title, language == 1000 ? QStringLiteral("Adding Device Template 'Sensor'")
                                                       : QStringLiteral("Anlegen der Gerätevorlage 'Sensor'"));
            EXPECT_EQ(shown[0].style, 16);
            // The pointer is 11 while the import message is up and returns to 0 by the end of the
            // call, as checked below.
            EXPECT_EQ(shown[0].pointer, 11);
            EXPECT_NE(deviceTemplate, nullptr); // handed out on creation, also when the import fails
            EXPECT_TRUE(templateNames().isEmpty());
            EXPECT_EQ(forms::Screen::mousePointer(), 0);
        }
    }
}

TEST_F(LcaDvtFixture, ARealImportFailureRemovesTheHalfMadeTemplate)
{
    // No fault is injected here: the file itself fails to import, which shows that the clean-up
    // does not depend on the injected errors.
    EXPECT_EQ(add(QStringLiteral("Lonely"), testXif("lonely.xif")), VbTrue);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, "There is no XFB file corresponding to XIF file '" + testXif("lonely.xif") + "'!");
    EXPECT_TRUE(templateNames().isEmpty());
}

TEST_F(LcaDvtFixture, ATemplateThatCannotBeCreatedTakesTheErrorPathAndAnExistingOneStays)
{
    ASSERT_EQ(add(QStringLiteral("Sensor"), testXif("sensor.xif")), VbFalse);
    // Drops the template from the first call, so the null check below proves that the second call
    // handed nothing out.
    deviceTemplate.reset();

    // This file would fail to import as well, but the box reports the duplicate name: creation
    // fails first and the import is not reached. The clean-up must not remove the first "Sensor"
    // either, although it has the same name.
    EXPECT_EQ(add(QStringLiteral("Sensor"), testXif("lonely.xif")), VbTrue);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, QStringLiteral("Fehler in QorLcaAddDeviceTemplate\r\n0 / %1").arg(lns::LnsErr::DuplicateName));
    EXPECT_EQ(shown[0].style, 0);
    EXPECT_EQ(shown[0].title, forms::applicationTitle()); // no title of its own
    EXPECT_EQ(deviceTemplate, nullptr);
    EXPECT_EQ(templateNames(), QStringList{QStringLiteral("Sensor")});
    EXPECT_EQ(forms::Screen::mousePointer(), 0);
}
