// A program's string table is the framework's shared texts followed by its own, merged by the
// build (cmake/MergeStrings.cmake, run here as the build runs it): the table the program reads
// holds both, and a number given twice stops the build instead of reaching the program.
#include "system/StringTable.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StringTableMerge : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &text)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    }
    // Runs the merge of the parts into out.txt; the exit code, with what it printed in `output`.
    int merge(const QStringList &parts, QString &output)
    {
        QProcess p;
        p.start(QStringLiteral(QOR_CMAKE_COMMAND), {"-DOUTPUT=" + dir.filePath("out.txt"), "-DPARTS=" + parts.join(u';'),
                                                    "-P", QStringLiteral(QOR_MERGE_STRINGS_SCRIPT)});
        EXPECT_TRUE(p.waitForFinished(30000));
        output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).simplified();
        return p.exitCode();
    }
    QTemporaryDir dir;
};

TEST_F(StringTableMerge, TheProgramsTableHoldsTheFrameworksTextsAndItsOwn)
{
    // The framework's part without a final line break must not swallow the program's first line.
    const QString framework = write("framework.txt", "# shared\n1420\tOne or more values; read¦are out\n1517\tFinished !");
    const QString device = write("device.txt", "1000\t&General\r\n# pages\n1030\tDefault On\n");
    QString output;
    ASSERT_EQ(merge({framework, device}, output), 0) << output.toStdString();

    QFile out(dir.filePath("out.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const auto table = qor::sys::StringTable::parse(out.readAll(), out.fileName());
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.find(1420), "One or more values; read¦are out");
    EXPECT_EQ(table.find(1517), "Finished !");
    EXPECT_EQ(table.find(1000), "&General");
    EXPECT_EQ(table.find(1030), "Default On");
}

TEST_F(StringTableMerge, ANumberGivenTwiceStopsTheBuildAndNamesIt)
{
    const QString framework = write("framework.txt", "1448\tPlugIn INI File consitence error !\n1500\tSending\n");
    struct Case {
        const char *what;
        QByteArray device;
        QString message;
    };
    const Case cases[] = {
        {"the program gives a shared number again", "1000\tA\n1448\tMine\n",
         "the number 1448 of " + dir.filePath("device.txt") + " is given in " + framework + " already"},
        {"the program gives its own number twice", "1000\tA\n1001\tB\n1000\tC\n",
         "the number 1000 of " + dir.filePath("device.txt") + " is given in " + dir.filePath("device.txt") + " already"},
    };
    for (const Case &c : cases) {
        QFile::remove(dir.filePath("out.txt"));
        const QString device = write("device.txt", c.device);
        QString output;
        EXPECT_NE(merge({framework, device}, output), 0) << c.what;
        EXPECT_TRUE(output.contains(c.message)) << c.what << ": " << output.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("out.txt"))) << c.what;
    }
}

} // namespace
