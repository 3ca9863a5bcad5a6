/*
 * Tests the plug-in registration against a registry file in a temporary folder instead of the
 * machine's registry. SetUp points the environment variable at that file and fills an object
 * completely; each test then changes what it needs, calls QorLcaRegistryRegister and compares the
 * outcome. Two views are used for that: valueLines reads the entries back through the registry
 * class, and fileBytes compares the raw file where its exact form matters.
 */
#include "Qor_LcaReg.h"

#include "automation/ClassRegistry.h"
#include "system/Registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;

namespace {
// Spelled out in full rather than joined from parts, so a wrongly built path in the class shows up
// as missing values.
const QString kKey = QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\Arvold");

// A registry file of its own in a temporary folder, and an object filled as a plug-in fills it.
class LcaRegTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("machine.reg"));
        // The class opens the registry without naming a file; this variable leads it to the
        // temporary one, so it has to be set before the first register call.
        qputenv("QOR_REGISTRY_FILE", m_file.toLocal8Bit());
        reg = createObject<Qor_LcaReg>(QStringLiteral("Qor_LcaRegistry.Qor_LcaReg"));
        reg->QorLcaRegistryPlugInName(QStringLiteral("Arvold"));
        reg->QorLcaRegistryApplicationObject(QStringLiteral("Application"));
        reg->QorLcaRegistryName(QStringLiteral("Light Controller"));
        reg->QorLcaRegistryDescription(QStringLiteral("Configures \"two\" channels"));
        reg->QorLcaRegistryScope(QStringLiteral("3"));
        reg->QorLcaRegistryManufacturerName(QStringLiteral("Maker"));
        reg->QorLcaRegistryVersion(QStringLiteral("1.0"));
        reg->QorLcaRegistryLcaVersion(QStringLiteral("3.0"));
    }
    // Without this the variable would go on naming a file in a folder that is deleted with the
    // fixture.
    void TearDown() override { qunsetenv("QOR_REGISTRY_FILE"); }

    QByteArray fileBytes() const
    {
        // A file that cannot be opened gives the same empty result as an empty file; tests that
        // care about existence ask QFile::exists.
        QFile f(m_file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QByteArray &bytes) const
    {
        QFile f(m_file);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList valueLines() const
    {
        QStringList lines;
        // The file is named directly, so reading does not depend on the environment variable. The
        // default value has an empty name, so its line starts with "=".
        for (const auto &v : sys::Registry(m_file).values(kKey))
            lines << v.name + QLatin1Char('=') + v.data;
        return lines;
    }

    QTemporaryDir m_dir;
    QString m_file;
    std::shared_ptr<Qor_LcaReg> reg;
};
} // namespace

TEST_F(LcaRegTest, PropertiesStartEmptyAndKeepTheirTextUnchanged)
{
    // The fixture's object is already filled, so the empty start values need a new one.
    auto fresh = createObject<Qor_LcaReg>(QStringLiteral("Qor_LcaRegistry.Qor_LcaReg"));
    EXPECT_EQ(fresh->QorLcaRegistryPlugInName(), QString());
    EXPECT_EQ(fresh->QorLcaRegistryLcaVersion(), QString());
    EXPECT_EQ(reg->QorLcaRegistryDescription(), QStringLiteral("Configures \"two\" channels"));
    EXPECT_EQ(reg->QorLcaRegistryManufacturerName(), QStringLiteral("Maker"));
}

TEST_F(LcaRegTest, WritesTheSevenValuesInTheirOrderAndKeepsOtherValues)
{
    // Placed in the key beforehand: it has to survive and stay first, with the seven new values
    // after it.
    sys::Registry(m_file).createKey(kKey).setString(QStringLiteral("Other"), QStringLiteral("kept"));
    reg->QorLcaRegistryScope(QString()); // an empty property gives an empty text

    EXPECT_EQ(reg->QorLcaRegistryRegister(), VbTrue);

    EXPECT_EQ(valueLines(), (QStringList{"Other=kept", "=Arvold.Application", "Name=Light Controller",
                                         "Description=Configures \"two\" channels", "Scope=",
                                         "ManufacturerName=Maker", "Version=1.0", "LcaVersion=3.0"}));
    // Checks the text form on disk: the default value is written as @, quotes inside a text are
    // escaped with a backslash, and lines end in CR LF.
    EXPECT_TRUE(fileBytes().contains("[HKEY_LOCAL_MACHINE\\SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\Arvold]\r\n"
                                     "\"Other\"=\"kept\"\r\n"
                                     "@=\"Arvold.Application\"\r\n"
                                     "\"Name\"=\"Light Controller\"\r\n"
                                     "\"Description\"=\"Configures \\\"two\\\" channels\"\r\n"
                                     "\"Scope\"=\"\"\r\n"));
}

TEST_F(LcaRegTest, ARepeatedCallLeavesTheFileAsItWasAndLaterChangesWaitForTheNextCall)
{
    ASSERT_EQ(reg->QorLcaRegistryRegister(), VbTrue);
    const QByteArray first = fileBytes();
    ASSERT_EQ(reg->QorLcaRegistryRegister(), VbTrue);
    // Byte equality is stricter than comparing values: it also rules out duplicates and a changed
    // order.
    EXPECT_EQ(fileBytes(), first);

    reg->QorLcaRegistryVersion(QStringLiteral("2.0"));
    // Setting a property alone leaves the file untouched.
    EXPECT_EQ(fileBytes(), first);
    ASSERT_EQ(reg->QorLcaRegistryRegister(), VbTrue);
    // Index 5 counts from the default value at 0: Name 1, Description 2, Scope 3, ManufacturerName
    // 4, Version 5. The changed value therefore keeps its place.
    EXPECT_EQ(valueLines().at(5), QStringLiteral("Version=2.0"));
}

TEST_F(LcaRegTest, APlugInNameThatWouldMissItsOwnKeyWritesNothing)
{
    // An empty name, a separator inside the name, and a separator alone.
    for (const QString &name : {QString(), QStringLiteral("Arv\\old"), QStringLiteral("\\")}) {
        SCOPED_TRACE(name.toStdString());
        reg->QorLcaRegistryPlugInName(name);
        EXPECT_EQ(reg->QorLcaRegistryRegister(), VbFalse);
        // The file does not exist before the call, so its absence shows that no key was created at
        // all, not merely that no values were written.
        EXPECT_FALSE(QFile::exists(m_file));
    }
}

TEST_F(LcaRegTest, AValueThatCannotBeWrittenGivesFalseAndTheOthersAreStillWritten)
{
    reg->QorLcaRegistryDescription(QStringLiteral("Ω")); // no character of code page 1252

    EXPECT_EQ(reg->QorLcaRegistryRegister(), VbFalse);

    const QStringList lines = valueLines();
    // Seven values less the one refused. The last line being LcaVersion shows that writing went on
    // past the failure, since Description comes third.
    EXPECT_EQ(lines.size(), 6);
    EXPECT_FALSE(lines.join(QLatin1Char('|')).contains(QStringLiteral("Description")));
    EXPECT_EQ(lines.last(), QStringLiteral("LcaVersion=3.0"));
}

TEST_F(LcaRegTest, ADamagedRegistryFileIsLeftAloneAndTheCallGivesFalse)
{
    // The key line lacks its closing bracket and the value's text has no quotes, so the file
    // cannot be read as a registry. Every write then fails, and the bytes must stay as they were
    // rather than be replaced by a fresh file.
    const QByteArray damaged = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\r\n\"Name\"=oops\r\n";
    writeFile(damaged);

    EXPECT_EQ(reg->QorLcaRegistryRegister(), VbFalse);
    EXPECT_EQ(fileBytes(), damaged);
}
