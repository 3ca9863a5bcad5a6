// The up/down buttons as a user holds them: real mouse events through the window system (so that
// the application knows the button is down), the real timer, real time.
#define QTEST_QPA_MOUSE_HANDLING
#include "ShellFixture.h"

#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QTest>

namespace fwtest {
namespace {

// Keeps track of the held button, so that a press is always followed by its release, even when a
// test stops early.
class UpDownPress : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        form = &display();
        frmMain().setLeftButtonProbe({}); // the application's own idea of the button
        // Window-system mouse events reach only a window that is on the screen, and the repeat
        // needs the dialog to be the active one.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->window()));
        QApplication::setActiveWindow(form->window());
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test with the button down. It has to be released while the
        // form still exists, or the application would take it as held in the next test.
        if (held)
            release();
        ShellFixture::TearDown();
    }

    QWidget *button(int16_t index) { return form->control("ctrUpDown", index).widget(); }
    // The upper half of a 16 x 26 pixel button.
    static QPoint upper(int dx = 0) { return QPoint(8 + dx, 4); }
    void press(int16_t index)
    {
        // Remembered so that the release goes to the same button as the press.
        pressed = index;
        held = true;
        QTest::mousePress(button(index), Qt::LeftButton, {}, upper());
    }
    void release()
    {
        held = false;
        QTest::mouseRelease(button(pressed), Qt::LeftButton, {}, upper());
    }
    int steps() const { return int(device->log.filter("StepControl").size()); }

    frmMain_Form *form = nullptr;
    int16_t pressed = 0;
    bool held = false;
};

TEST_F(UpDownPress, BesideABoxTheUserCannotReachThePressDoesNothing)
{
    struct Case {
        const char *name;
        void (*make)(forms::TextBox &);
    };
    const Case cases[] = {
        {"disabled box", [](forms::TextBox &b) { b.setEnabled(false); }},
        {"hidden box", [](forms::TextBox &b) { b.setVisible(false); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the focus a known place, so the test notices if the press moves it.
        form->TextBox(0).setFocus();
        c.make(form->TextBox(1));
        const QString before = form->TextBox(1).text();
        device->log.clear();
        press(1);
        // Longer than the 500 ms before the first repeat, so a timer started by mistake would show
        // up as a step.
        QTest::qWait(700);
        release();
        EXPECT_EQ(steps(), 0);
        EXPECT_EQ(form->TextBox(1).text(), before);
        EXPECT_TRUE(form->TextBox(0).hasFocus());
        EXPECT_FALSE(form->Timer().enabled());
        EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
        form->TextBox(1).setEnabled(true);
        form->TextBox(1).setVisible(true);
    }
}

TEST_F(UpDownPress, HeldWhileThePointerMovesInsideItsHalfTheRepeatGoesOn)
{
    press(0);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < 1600; ++i) {
        // The offset alternates between 0 and 1, so each round is a real movement that stays in
        // the upper half.
        QTest::mouseMove(button(0), upper(i % 2));
        QTest::qWait(40);
    }
    release();
    // Held still: at once, at 500 ms, then every 150 ms: 9 steps in 1.6 s.
    EXPECT_GE(steps(), 7);
    EXPECT_FALSE(form->Timer().enabled());
}

TEST_F(UpDownPress, TheRepeatStopsWhenTheDialogLosesTheActivationOrAModalWindowOpens)
{
    forms::Form other("frmOther", [](forms::Form &f) { f.move(0, 0, 3000, 2000); });
    forms::Form modal("frmModal", [](forms::Form &f) { f.move(0, 0, 3000, 2000); });
    struct Case {
        const char *name;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"another window is activated", [&] { other.show(); }},
        {"a message box opens", [] { forms::msgBox("Interface not present"); }},
        {"a form is shown modally", [&] {
             // Has to be queued first: the modal show returns only once the window is hidden.
             QTimer::singleShot(50, [&] { modal.hide(); });
             modal.show(1);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have taken the activation away, and without it no repeat would
        // start.
        form->show();
        QApplication::setActiveWindow(form->window());
        device->log.clear();
        press(0);
        // The second step comes from the timer, which proves that the repeat is running before it
        // is interrupted.
        ASSERT_TRUE(QTest::qWaitFor([&] { return steps() >= 2; }, 2000));
        c.interrupt();
        // Counted only after the interruption. The 600 ms that follow would hold several steps at
        // the 150 ms interval.
        const int stopped = steps();
        QTest::qWait(600);
        EXPECT_EQ(steps(), stopped);
        EXPECT_FALSE(form->Timer().enabled());
        release();
        other.unload();
        modal.unload();
    }
}

} // namespace
} // namespace fwtest
