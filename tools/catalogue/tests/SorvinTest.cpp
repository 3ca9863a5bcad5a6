/*
 * Tests the field cutting by itself, then the form inside this process, with a scripted catalogue
 * object and scripted message boxes. The fixture sets both up before each test and removes them
 * afterwards, because the class registry, the dialogs, the title and the command line belong to
 * the whole process. A test gives run() a command line, then compares the call log of the object
 * and the recorded boxes with what it expects.
 */
#include "CatalogueClass.h"
#include "GetPart.h"
#include "UnhandledError.h"
#include "TestApp.h"
#include "frmRegCat.h"

#include "automation/ClassRegistry.h"
#include "forms/ScriptedDialogs.h"
#include "runtime/App.h"

#include <gtest/gtest.h>

using namespace qor;
using namespace sorvin;

namespace {
// A catalogue class in place of the outside one, registered under its identity: it logs every
// call and hands out handle 42.
class SorvinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApplication();
        catalogue = std::make_shared<ScriptObject>(QStringLiteral("CatalogueRegistrar"));
        catalogue->defineMethod(CatalogueOp::Open, QStringLiteral("Open"), [](Args &a) {
            // The form reads its handle from this place. Finding 42 as the first argument of the
            // later calls proves that it was passed on.
            a.at(2) = int32_t(42);
            return Variant();
        });
        for (auto [id, name] : {std::pair{CatalogueOp::Close, "Close"}, {CatalogueOp::Add, "Add"}, {CatalogueOp::Commit, "Commit"}})
            catalogue->defineMethod(id, QString::fromLatin1(name), [](Args &) { return Variant(); });
        // The factory returns the same object each time, so the log a test reads is the one the
        // form wrote to. It captures the fixture and must be unregistered before the fixture goes.
        ClassRegistry::instance().registerClass(kCatalogueClass, [this] { return catalogue; });
        forms::installDialogs(dialogs);
        forms::setApplicationTitle(QStringLiteral("Sorvin"));
    }
    void TearDown() override
    {
        ClassRegistry::instance().unregisterClass(kCatalogueClass);
        forms::installDialogs(nullptr);
        forms::setApplicationTitle(QString());
        App::reset();
    }

    // Loads the form as the program does, with this command line; reports an escaping run-time
    // error as the program does.
    void run(const QString &commandLine)
    {
        App::setCommandLine(commandLine);
        frmRegCat form;
        bool everShown = false;
        // Set before load(), so that even a window shown for a moment is noticed; the visibility
        // check at the end sees the final state only.
        form.Activate = [&] { everShown = true; };
        form.Paint = [&] { everShown = true; };
        try {
            form.load();
            // Reached only when no error escaped, since Form_Load unloads the form as its last
            // step.
            EXPECT_FALSE(form.isLoaded());
        } catch (const VbError &e) {
            showUnhandledError(e);
        }
        EXPECT_FALSE(everShown);
        EXPECT_FALSE(form.window() && form.window()->isVisible());
    }

    // What the message boxes showed: "title|icon|text".
    QStringList shown() const
    {
        QStringList out;
        for (const forms::ShownDialog &d : dialogs->shown())
            out << QStringLiteral("%1|%2|%3").arg(d.title).arg(d.icon).arg(d.text);
        return out;
    }

    std::shared_ptr<ScriptObject> catalogue;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
};
} // namespace

TEST(GetPartTest, CutsAtTheSeparatorAndWritesItsDefaultsBack)
{
    // Text, count and separator go in; the part and both arguments as corrected come out. With
    // "a:b", -5 and "", the count becomes 1 and the separator ":", which gives "a".
    struct Case {
        QString text;
        int16_t count;
        QString separator;
        QString part;
        int16_t countAfter;
        QString separatorAfter;
    } cases[] = {
        {"a;b;c", 2, ";", "b", 2, ";"},
        {"a;b", 3, ";", "", 3, ";"},
        {"a;b", 0, ";", "a", 1, ";"},
        {"a:b", -5, "", "a", 1, ":"},
        {"x::y", 3, "", "y", 3, ":"},
        {"", 1, ";", "", 1, ";"},
        {"a<>b", 2, "<>", "b", 2, "<>"},
    };
    // The rows are taken by plain reference because GetPart writes into their count and separator.
    for (Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(GetPart(c.text, c.count, c.separator), c.part);
        EXPECT_EQ(c.count, c.countAfter);
        EXPECT_EQ(c.separator, c.separatorAfter);
    }
}

TEST_F(SorvinTest, HandsBothPartsToTheFourOperationsInTheirOrder)
{
    // A missing second field reaches Add as an empty text, and a third one is ignored: "a;b;c"
    // passes on "a" and "b".
    const struct {
        const char *commandLine, *part1, *part2;
    } cases[] = {
        {"a;b", "a", "b"},
        {"a", "a", ""},
        {"a;b;c", "a", "b"},
        {"", "", ""},
        {"a ; b", "a ", " b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.commandLine);
        // One object serves all rows, so the calls of the row before must go first.
        catalogue->clearLog();
        run(QString::fromLatin1(c.commandLine));
        // The log holds the arguments as they came in, so Open shows 0 in the handle's place
        // although the method then writes 42 there.
        EXPECT_EQ(catalogue->log(), (QStringList{QStringLiteral("call Open(%1,0,0,0)").arg(QLatin1String(c.part1)),
                                                 QStringLiteral("call Add(42,%1,0)").arg(QLatin1String(c.part2)),
                                                 QStringLiteral("call Commit(42,0)"), QStringLiteral("call Close(42,0)")}));
        EXPECT_TRUE(shown().isEmpty());
    }
}

TEST_F(SorvinTest, AFailingOperationEndsWithTheUnhandledErrorMessageAndSkipsTheRest)
{
    catalogue->failNext(CatalogueOp::Add, 5);

    run(QStringLiteral("cat.dat;file.xif"));

    // The failing Add is logged itself; Commit and Close are missing because the error left
    // Form_Load.
    EXPECT_EQ(catalogue->log(), (QStringList{"call Open(cat.dat,0,0,0)", "call Add(42,file.xif,0)"}));
    EXPECT_EQ(shown(), QStringList{"Sorvin|16|Run-time error '5':\n\nInvalid procedure call or argument"});
}

TEST_F(SorvinTest, AMissingCatalogueClassIsReportedAsUnhandled)
{
    // Takes back what SetUp registered, so creating the object fails before the first operation.
    ClassRegistry::instance().unregisterClass(kCatalogueClass);

    run(QStringLiteral("a;b"));

    ASSERT_EQ(shown().size(), 1);
    // Only the number is compared, the wording of the description is left open.
    EXPECT_TRUE(shown().first().startsWith(QStringLiteral("Sorvin|16|Run-time error '429':\n\n")));
}
