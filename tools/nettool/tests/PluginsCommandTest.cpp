// "qor-nettool plugins" lists the LCA plug-in entries of the registry stand-in.
#include "outproc/tests/OutprocTestSupport.h"

using outproc_test::runTool;

namespace {
// Sets the registry file only in the child's environment, so the test process and the other tests
// keep theirs.
outproc_test::ToolResult plugins(const QString &registryFile)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QOR_REGISTRY_FILE", registryFile);
    return runTool(QDir(outproc_test::app().applicationDirPath()).filePath("qor-nettool"), {"plugins"}, 20000, env);
}
} // namespace

TEST(PluginsCommand, ListsClassIdentityNameAndVersion)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("machine.reg");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The default value, written as @, carries the class identity. The second entry leaves out the
    // description, scope, manufacturer and LCA version, and must still be listed.
    f.write("REGEDIT4\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\VarnelArvold]\r\n"
            "@=\"VarnelArvold.Application\"\r\n\"Name\"=\"Light Controller\"\r\n\"Description\"=\"d\"\r\n"
            "\"Scope\"=\"s\"\r\n\"ManufacturerName\"=\"m\"\r\n\"Version\"=\"1.2\"\r\n\"LcaVersion\"=\"1.50\"\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\Other]\r\n"
            "@=\"Other.Application\"\r\n\"Name\"=\"Dimmer\"\r\n\"Version\"=\"2.0\"\r\n\r\n");
    // Closing writes out the buffered text before the tool, a separate process, reads the file.
    f.close();
    const auto r = plugins(file);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // One heading plus one line for each of the two entries.
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("PLUG-IN"));
    // simplified() reduces the column padding to single spaces, so column widths can change
    // without breaking the test. The order is checked, though: entries appear as in the file, not
    // alphabetically.
    EXPECT_EQ(lines[1].simplified(), "VarnelArvold VarnelArvold.Application Light Controller 1.2");
    EXPECT_EQ(lines[2].simplified(), "Other Other.Application Dimmer 2.0");
}

TEST(PluginsCommand, AnEmptyRegistrySaysSo)
{
    QTemporaryDir dir;
    // The file is never created, so a missing registry has to count as an empty one and end with
    // code 0, not as an error.
    const auto r = plugins(dir.filePath("none.reg"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("no plug-ins registered")) << r.out.toStdString();
}
