#pragma once
#include "automation/VbError.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace qor::forms::test {

// One application for every test, offscreen, on a fixed 1024 x 768 screen.
inline QApplication &app()
{
    static QApplication *a = [] {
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
