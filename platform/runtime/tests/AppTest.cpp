/*
 * Covers the program-wide facts that App keeps: what it derives from the running executable, what
 * a program sets at start-up, and how it tidies a path and joins arguments. These facts are static
 * and outlive a single test, so the fixture resets them before and after, and the tests can run in
 * any order.
 */
#include "runtime/App.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using qor::App;
using qor::StartMode;

namespace {
struct AppFixture : ::testing::Test {
    void SetUp() override { App::reset(); }
    void TearDown() override { App::reset(); }
};
} // namespace

using AppFacts = AppFixture;

TEST_F(AppFacts, PathAndNameComeFromTheRunningExecutable)
{
    // The expected name is that of the test binary itself, so renaming the build target breaks
    // this line and the title check below.
    EXPECT_EQ(App::exeName(), "runtime_tests");
    QString path = App::path();
    EXPECT_TRUE(QFileInfo(path).isAbsolute()) << path.toStdString();
    EXPECT_FALSE(path.endsWith('/')) << path.toStdString();
    EXPECT_TRUE(QFileInfo(path + '/' + App::exeName()).isExecutable()) << path.toStdString();
    EXPECT_EQ(App::title(), "runtime_tests");
    EXPECT_EQ(App::commandLine(), "");
    EXPECT_EQ(App::startMode(), StartMode::Standalone);
    EXPECT_EQ(App::majorVersion(), 0);
}

TEST_F(AppFacts, ProgramSetsItsFactsAtStartUp)
{
    App::setTitle("Arvold");
    App::setVersion(1, 2, 1005);
    App::setStartMode(StartMode::Automation);
    App::setExeName("arvold");
    EXPECT_EQ(App::title(), "Arvold");
    EXPECT_EQ(App::exeName(), "arvold");
    EXPECT_EQ(App::majorVersion(), 1);
    EXPECT_EQ(App::minorVersion(), 2);
    EXPECT_EQ(App::revision(), 1005);
    EXPECT_EQ(App::startMode(), StartMode::Automation);
}

TEST_F(AppFacts, PathNeverEndsInASlash)
{
    struct Case { const char *in; const char *out; };
    // Doubled slashes collapse and a trailing one goes, but the root keeps its slash, and an empty
    // path becomes the root.
    const Case cases[] = {{"/opt/qor/", "/opt/qor"}, {"/opt//qor", "/opt/qor"}, {"/", "/"}, {"", "/"}};
    for (const Case &c : cases) {
        App::setPath(c.in);
        EXPECT_EQ(App::path(), c.out) << c.in;
    }
}

TEST_F(AppFacts, CommandLineLeavesTheProgramOut)
{
    const char *argv[] = {"/opt/qor/sorvin", "a;b", "c d"};
    // The first entry is skipped and the rest are joined by a blank, so a count of 1 gives an
    // empty text. The list overload below takes no program name, and its first entry counts.
    App::setArguments(3, argv);
    EXPECT_EQ(App::commandLine(), "a;b c d");
    App::setArguments(1, argv);
    EXPECT_EQ(App::commandLine(), "");
    App::setArguments(QStringList{"a", ";", "b"});
    EXPECT_EQ(App::commandLine(), "a ; b");
}
