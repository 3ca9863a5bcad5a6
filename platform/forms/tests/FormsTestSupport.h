#pragma once
#include "automation/VbError.h"
#include "forms/Dialogs.h"
#include "forms/ScriptedDialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace qor::forms::test {

// One application for every test, on a fixed 1024 x 768 screen unless QOR_SCREEN_SIZE names one
// (empty: the real one).
inline QApplication &app()
{
    static QApplication *a = [] {
        if (!qEnvironmentVariableIsSet("QOR_SCREEN_SIZE")) // the X run measures the real screen
            qputenv("QOR_SCREEN_SIZE", "1024x768");
        static int argc = 1;
        static char name[] = "forms_tests";
        static char *argv[] = {name, nullptr};
        auto *created = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return created;
    }();
    return *a;
}

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { app(); }
};

// The scripted message seam, and "Arvold" as the program's title.
class DialogsTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        seam = std::make_shared<ScriptedDialogs>();
        previous = installDialogs(seam);
        setApplicationTitle("Arvold");
    }
    void TearDown() override
    {
        installDialogs(previous);
        setApplicationTitle({});
    }
    std::shared_ptr<ScriptedDialogs> seam;
    std::shared_ptr<DialogSeam> previous;
};

// Processes events until the condition holds; false when it did not within the time.
inline bool waitFor(const std::function<bool()> &ready, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// The run-time error a statement raises, 0 when none.
inline int32_t errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

} // namespace qor::forms::test
