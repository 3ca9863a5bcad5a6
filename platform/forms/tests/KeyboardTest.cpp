/*
 * Sends simulated keys and mouse clicks to real widgets and checks what the handlers of the form
 * and its controls receive. Key handlers take their arguments by reference, so what they write
 * back decides what happens next: a changed code replaces the key and zero drops it. With key
 * preview on, the form's handler comes before the control's.
 */
#include "FormsTestSupport.h"

#include "forms/Form.h"
#include "forms/KeyCodes.h"
#include "forms/Labels.h"

#include <QtTest/QTest>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;


TEST_F(FormsTest, KeyAsciiCanBeRewrittenOrDiscarded)
{
    Form f("frmKeys", [](Form &f) { f.add<TextBox>("TextBox", 0); });
    auto &t = f.ctl<TextBox>("TextBox", 0);
    t.KeyPress = [](int16_t index, int16_t &keyAscii) {
        EXPECT_EQ(index, 0);
        // Typing "1x,5" runs this four times: 1 and 5 pass, x becomes 0 and is dropped, and the
        // comma turns into a point, which leaves "1.5".
        if (keyAscii == ',')
            keyAscii = '.';
        else if (keyAscii < '0' || keyAscii > '9')
            if (keyAscii != '.' && keyAscii != 8)
                keyAscii = 0;
    };
    QTest::keyClicks(t.widget(), "1x,5");
    EXPECT_EQ(t.text(), "1.5");
    // Backspace arrives as character 8, which the handler has to let through for the deletion to
    // happen.
    QTest::keyClick(t.widget(), Qt::Key_Backspace);
    EXPECT_EQ(t.text(), "1.");
}

TEST_F(FormsTest, KeyPreviewRunsFirstAndCanSwallowTheKey)
{
    Form f("frmPreview", [](Form &f) { f.add<TextBox>("TextBox", 0); });
    f.setKeyPreview(true);
    std::vector<QString> order;
    int16_t lastShift = -1;
    f.KeyDown = [&](int16_t &code, int16_t &shift) {
        if (code >= 16 && code <= 18)
            return; // the modifier keys themselves
        order.push_back(QString("form %1").arg(code));
        lastShift = shift;
        if (code == 'M' && shift == Shift::Alt)
            code = 0, shift = 0; // a menu shortcut: the control never sees it
    };
    auto &t = f.ctl<TextBox>("TextBox", 0);
    t.KeyDown = [&](int16_t, int16_t &code, int16_t &) {
        if (code < 16 || code > 18)
            order.push_back(QString("box %1").arg(code));
    };
    QTest::keyClick(t.widget(), Qt::Key_Up);
    EXPECT_EQ(order, (std::vector<QString>{"form 38", "box 38"}));
    order.clear();
    QTest::keyClick(t.widget(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(order, (std::vector<QString>{"form 77"}));
    EXPECT_EQ(lastShift, Shift::Alt);
    QTest::keyClick(t.widget(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lastShift, Shift::Ctrl | Shift::ShiftKey);
    EXPECT_EQ(t.text(), "");
}

TEST_F(FormsTest, MouseEventsAreInTwipsRelativeToTheControl)
{
    Form f("frmMouse", [](Form &f) { f.add<Label>("lbl").move(300, 300, 600, 600); });
    auto &l = f.ctl<Label>("lbl");
    int16_t button = 0;
    float x = 0, y = 0;
    l.MouseDown = [&](int16_t, int16_t b, int16_t, float px, float py) { button = b, x = px, y = py; };
    int clicks = 0;
    l.Click = [&](int16_t) { ++clicks; };
    // At 15 twips a pixel, (10, 20) arrives as (150, 300); the label's own offset of 300 is not
    // added.
    QTest::mouseClick(l.widget(), Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(button, 1);
    EXPECT_EQ(x, 150.0f);
    EXPECT_EQ(y, 300.0f);
    EXPECT_EQ(clicks, 1);
}
