/*
 * Checks the two functions that take network object names apart, on tables of input and expected
 * result. LcaStripPrefix cuts one name at its first colon, and LcaSplitObjectName cuts a path at
 * its slashes into five names. Neither needs a session, so plain tests without a fixture do.
 */
#include "M_LcaSupport.h"

#include "automation/VbError.h"

#include <gtest/gtest.h>

using namespace qor;
using namespace qor::framework;

TEST(LcaStripPrefix, DropsTheTextUpToTheFirstColon)
{
    struct Case {
        QString text, stripped;
    } cases[] = {{"Sub:Room1", "Room1"}, {"Room1", "Room1"}, {"a:b:c", "b:c"}, {":", ""}, {"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(LcaStripPrefix(c.text), c.stripped) << c.text.toStdString();
}

TEST(LcaSplitObjectName, GivesTheFiveNamesAndTheLastFilledOne)
{
    // The result is the position of the last filled name, not the number of filled ones:
    // "Net//Sub/Dev/Obj" has four and gives 5. A sixth part is dropped silently, and prefixes such
    // as "SS:" go from each part.
    struct Case {
        QString name;
        QStringList parts;
        int16_t result;
    } cases[] = {
        {"Net/Sys/Sub/Dev/Obj", {"Net", "Sys", "Sub", "Dev", "Obj"}, 5},
        {"Net", {"Net", "", "", "", ""}, 1},
        {"", {"", "", "", "", ""}, 0},
        {"Net/Sys/Sub/Dev/Obj/Extra", {"Net", "Sys", "Sub", "Dev", "Obj"}, 5},
        {"Net//Sub/Dev/Obj", {"Net", "", "Sub", "Dev", "Obj"}, 5},
        {"Net/Sys/Sub/Dev", {"Net", "Sys", "Sub", "Dev", ""}, 4},
        {"N:Net/S:Sys/SS:Floor/D:Dev/L:Obj", {"Net", "Sys", "Floor", "Dev", "Obj"}, 5},
        {"/////", {"", "", "", "", ""}, 0},
    };
    for (const Case &c : cases) {
        QString n, s, ss, d, l;
        EXPECT_EQ(LcaSplitObjectName(c.name, n, s, ss, d, l), c.result) << c.name.toStdString();
        EXPECT_EQ(QStringList({n, s, ss, d, l}), c.parts) << c.name.toStdString();
    }
}

TEST(LcaSplitObjectName, ASeventhPartRaises9AndSetsNothing)
{
    // The marker text shows whether an output was assigned before the error was raised.
    QString n = "keep", s = "keep", ss = "keep", d = "keep", l = "keep";
    try {
        LcaSplitObjectName("a/b/c/d/e/f/g", n, s, ss, d, l);
        FAIL() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrNo::SubscriptOutOfRange);
    }
    EXPECT_EQ(QStringList({n, s, ss, d, l}), QStringList(5, "keep"));
}
