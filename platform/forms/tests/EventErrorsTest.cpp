/*
 * Checks where an error goes when an event handler raises it. If the user, a timer or a repaint
 * caused the event, no program code is there to receive the error, so it is shown in a message box
 * and the form goes on working. If a statement of the program caused the event, the error travels
 * back to that statement and no box appears. Each test builds a form with failing handlers, clears
 * the record of shown dialogs, causes the event and reads the record.
 */
#include "FormsTestSupport.h"

#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/TabStrip.h"
#include "forms/UpDown.h"

#include <QTabBar>
#include <QtTest/QTest>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

namespace {
const QString kReport = "Run-time error '5':\n\nInvalid procedure call or argument";

[[noreturn]] void fail() { raiseError(ErrNo::InvalidCall); }

// A form with a text box, a label, a button, a tab strip and a timer, whose named event handler
// raises error 5.
class FailingHandlers : public DialogsTest {
protected:
    // Builds and shows the form. wire runs last in the design function, since it looks up the
    // controls added before it, and it is captured by value so that the function owns its copy.
    std::unique_ptr<Form> formWith(const std::function<void(Form &)> &wire)
    {
        auto f = std::make_unique<Form>("frmFailing", [wire](Form &f) {
            f.add<TextBox>("txt").move(100, 100, 1200, 285);
            f.add<TextBox>("txtOther").move(100, 500, 1200, 285);
            f.add<Label>("lbl").move(100, 900, 1200, 285);
            f.add<CommandButton>("cmd").move(100, 1300, 1200, 375);
            auto &strip = f.add<TabStrip>("tbs");
            strip.move(1500, 100, 3000, 2000);
            strip.tabs().add()->put("Caption", Variant("One"));
            strip.tabs().add()->put("Caption", Variant("Two"));
            f.add<TimerControl>("tmr").setEnabled(false);
            wire(f);
        });
        f->show();
        QApplication::setActiveWindow(f->window());
        // The focus starts on the other text box, so that a click on txt really moves it and
        // raises GotFocus.
        f->ctl<TextBox>("txtOther").setFocus();
        return f;
    }
    // Puts each shown dialog into one string of title, icon and text, so that one comparison
    // covers all three. Icon 16 is the critical one.
    QStringList reports() const
    {
        QStringList out;
        for (const auto &d : seam->shown())
            out << QStringLiteral("%1|%2|%3").arg(d.title).arg(d.icon).arg(d.text);
        return out;
    }
};

TEST_F(FailingHandlers, AnErrorEscapingAnEventOfQtIsReportedAndTheProgramGoesOn)
{
    // wire installs the failing handler while the form is built, and drive later performs the
    // action that makes the event happen.
    struct Case {
        const char *name;
        std::function<void(Form &)> wire;
        std::function<void(Form &)> drive;
    };
    auto widget = [](Form &f, const char *name) { return f.control(name).widget(); };
    const Case cases[] = {
        {"typing: Change", [](Form &f) { f.control("txt").Change = [](int16_t) { fail(); }; },
         [&](Form &f) { QTest::keyClicks(widget(f, "txt"), "7"); }},
        {"a key: KeyPress", [](Form &f) { f.control("txt").KeyPress = [](int16_t, int16_t &) { fail(); }; },
         [&](Form &f) { QTest::keyClick(widget(f, "txt"), Qt::Key_A); }},
        {"the mouse: MouseDown", [](Form &f) { f.control("lbl").MouseDown = [](int16_t, int16_t, int16_t, float, float) { fail(); }; },
         [&](Form &f) { QTest::mousePress(widget(f, "lbl"), Qt::LeftButton); QTest::mouseRelease(widget(f, "lbl"), Qt::LeftButton); }},
        {"a click on a button", [](Form &f) { f.control("cmd").Click = [](int16_t) { fail(); }; },
         [&](Form &f) { QTest::mouseClick(widget(f, "cmd"), Qt::LeftButton); }},
        {"the focus: GotFocus", [](Form &f) { f.control("txt").GotFocus = [](int16_t) { fail(); }; },
         [&](Form &f) { QTest::mouseClick(widget(f, "txt"), Qt::LeftButton); }},
        {"the user's tab", [](Form &f) { f.control("tbs").Click = [](int16_t) { fail(); }; },
         [&](Form &f) {
             // The strip's widget contains a QTabBar that takes the clicks. Its tabs count from 0,
             // so tabRect(1) is the tab "Two".
             auto *bar = widget(f, "tbs")->findChild<QTabBar *>();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
         }},
        {"a timer tick", [](Form &f) { f.ctl<TimerControl>("tmr").Timer = [&f](int16_t) { f.control("tmr").setEnabled(false); fail(); }; },
         [](Form &f) {
             // The handler disables the timer before it fails, so a 10 ms timer gives one report
             // instead of a stream of them.
             auto &t = f.ctl<TimerControl>("tmr");
             t.setInterval(10);
             t.setEnabled(true);
         }},
        {"a paint", [](Form &f) { f.Paint = [] { fail(); }; }, [](Form &f) { f.refresh(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto f = formWith(c.wire);
        QTest::qWait(20); // the first paint has come
        // Drops whatever the start of the form has shown. In the paint case the first paint may
        // already have been reported.
        seam->clear();
        c.drive(*f);
        ASSERT_TRUE(waitFor([&] { return !seam->shown().empty(); }));
        EXPECT_EQ(reports().first(), "Arvold|16|" + kReport);
        // The program goes on: the form still answers the user.
        QTest::keyClicks(widget(*f, "txtOther"), "5");
        EXPECT_EQ(f->ctl<TextBox>("txtOther").text(), "5");
        // Without this, another repaint would raise the error again in the paint case.
        f->Paint = nullptr;
        f->unload();
    }
}

TEST_F(FailingHandlers, AnEventRaisedByCodePassesItsErrorToThatCode)
{
    auto f = formWith([](Form &f) {
        for (const char *name : {"txt", "tbs"})
            f.control(name).Change = f.control(name).Click = [](int16_t) { fail(); };
    });
    seam->clear();
    // The handler runs after the change is made, so the caller gets the error and the box holds
    // the new text all the same.
    EXPECT_EQ(errorOf([&] { f->ctl<TextBox>("txt").setText("12"); }), ErrNo::InvalidCall);
    EXPECT_EQ(f->ctl<TextBox>("txt").text(), "12");
    EXPECT_EQ(errorOf([&] { f->ctl<TabStrip>("tbs").select(2); }), ErrNo::InvalidCall);
    // Neither error was also reported in a box, as each had a caller to receive it.
    EXPECT_TRUE(seam->shown().empty());
    // The user's edit of the same box is Qt's event again.
    QTest::keyClicks(f->control("txt").widget(), "3");
    EXPECT_EQ(reports(), QStringList{"Arvold|16|" + kReport});
    f->unload();
}

} // namespace
