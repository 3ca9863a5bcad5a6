// qor-nettool is a console program: it loads Qt Core, D-Bus and SQLite, never Qt's GUI libraries.
#include "outproc/tests/OutprocTestSupport.h"

TEST(LoadedLibraries, TheNetworkToolLoadsNoGuiLibrary)
{
    if (!outproc_test::haveTool("ldd"))
        GTEST_SKIP() << "ldd is not installed";
    const QString tool = QDir(outproc_test::app().applicationDirPath()).filePath("qor-nettool");
    const auto r = outproc_test::runTool("ldd", {tool});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const char *lib : {"libQt6Core", "libQt6DBus", "libsqlite3"})
        EXPECT_TRUE(r.out.contains(lib)) << lib;
    for (const char *lib : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport"})
        EXPECT_FALSE(r.out.contains(lib)) << lib << " in:\n" << r.out.toStdString();
}
