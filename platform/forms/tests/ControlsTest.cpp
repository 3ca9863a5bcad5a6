/*
 * Checks the rules the basic controls keep towards the code that uses them: which changes raise
 * events, how options group, what missing names and array elements answer, and how text limits,
 * disabling, captions and fonts behave. A Form builds its controls in the callback it is given,
 * then a test sets properties by code or sends keys and clicks to the Qt widget. The two routes
 * are kept apart because several rules hold for just one of them. Drawing is judged by comparing
 * grabbed images of controls that differ in a single respect.
 */
#include "FormsTestSupport.h"

#include "forms/Buttons.h"
#include "forms/Colors.h"
#include "forms/ComboBox.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Labels.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

TEST_F(FormsTest, CodeSetRaisesChangeOrClickOnlyOnARealChange)
{
    Form f("frmEvents", [](Form &f) {
        f.add<TextBox>("txt");
        f.add<CheckBox>("chk");
        f.add<OptionButton>("opt", 0);
        f.add<OptionButton>("opt", 1);
        auto &c = f.add<ComboBox>("cmb");
        c.setStyle(2);
        for (auto s : {"A", "B", "C"})
            c.addItem(s);
    });
    std::vector<QString> log;
    f.ctl<TextBox>("txt").Change = [&](int16_t) { log.push_back("Change"); };
    f.ctl<CheckBox>("chk").Click = [&](int16_t) { log.push_back("chk"); };
    // Both elements get the same handler; the index it receives tells which one was clicked.
    f.array("opt").forEach([&](Control &c) { c.Click = [&](int16_t i) { log.push_back(QString("opt%1").arg(i)); }; });
    f.ctl<ComboBox>("cmb").Click = [&](int16_t) { log.push_back("cmb"); };

    struct Step { std::function<void()> set; std::vector<QString> expected; };
    // The order matters: the second step of a pair repeats the first on the state it left, so it
    // expects silence. The text pair writes "5" once through setText and once by name, and both
    // must notice an equal value. Setting option 1 logs nothing for option 0, which was off
    // already.
    const std::vector<Step> steps = {
        {[&] { f.ctl<TextBox>("txt").setText("5"); }, {"Change"}},
        {[&] { f.ctl<TextBox>("txt").put("Text", Variant("5")); }, {}},
        {[&] { f.ctl<CheckBox>("chk").setValue(1); }, {"chk"}},
        {[&] { f.ctl<CheckBox>("chk").setValue(1); }, {}},
        {[&] { f.ctl<OptionButton>("opt", 1).setValue(true); }, {"opt1"}},
        {[&] { f.ctl<OptionButton>("opt", 1).setValue(true); }, {}},
        {[&] { f.ctl<ComboBox>("cmb").setListIndex(2); }, {"cmb"}},
        {[&] { f.ctl<ComboBox>("cmb").setListIndex(2); }, {}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Emptied so that a step answers for its own events alone.
        log.clear();
        steps[i].set();
        EXPECT_EQ(log, steps[i].expected) << "step " << i;
    }
    // -1 is no state of a check box, so it is refused with an error instead of being taken as
    // checked.
    EXPECT_EQ(errorOf([&] { f.ctl<CheckBox>("chk").setValue(-1); }), ErrNo::InvalidPropertyValue);
}

TEST_F(FormsTest, OptionButtonsExcludeEachOtherPerContainer)
{
    Form f("frmOptions", [](Form &f) {
        auto &a = f.add<Frame>("fra", 0);
        auto &b = f.add<Frame>("fra", 1);
        for (int16_t i = 0; i < 4; ++i) {
            // One control array spread over two frames: 0 and 1 in the first, 2 and 3 in the
            // second. Grouping has to go by the container and not by the shared name.
            auto &o = f.add<OptionButton>("opt", i, i < 2 ? &a : &b);
            o.setCaption(QString("Option %1").arg(i));
            // The two options of a frame lie on top of each other. That does no harm, as the click
            // below is sent straight to its widget.
            o.move(100, 200, 1500, 300);
        }
    });
    auto opt = [&](int16_t i) -> OptionButton & { return f.ctl<OptionButton>("opt", i); };
    opt(0).setValue(true);
    opt(2).setValue(true);
    // Clears option 0, its neighbour in the frame.
    opt(1).setValue(true);
    EXPECT_FALSE(opt(0).value());
    EXPECT_TRUE(opt(1).value());
    EXPECT_TRUE(opt(2).value()); // the other frame's group is untouched
    // A user's click must clear the neighbour just as a value set by code does.
    QTest::mouseClick(opt(3).widget(), Qt::LeftButton);
    EXPECT_FALSE(opt(2).value());
    EXPECT_TRUE(opt(1).value());
}

TEST_F(FormsTest, ControlArraysMayHaveGaps)
{
    Form f("frmArrays", [](Form &f) {
        for (int16_t i : {0, 10, 11, 15})
            f.add<CheckBox>("CheckBox", i);
    });
    // Found although it was added as "CheckBox": names compare without case.
    auto arr = f.array("checkbox");
    // Four elements, yet the bounds run from 0 to 15, so a loop over the bounds has to ask exists
    // first.
    EXPECT_EQ(arr.count(), 4);
    EXPECT_EQ(arr.lbound(), 0);
    EXPECT_EQ(arr.ubound(), 15);
    EXPECT_TRUE(arr.exists(10));
    EXPECT_FALSE(arr.exists(5));
    // A gap raises an error, not a null reference. An unknown control name, below, raises another
    // one.
    EXPECT_EQ(errorOf([&] { arr(5); }), kNoSuchArrayElement);
    EXPECT_EQ(arr(15).index(), 15);
    EXPECT_EQ(errorOf([&] { f.control("NoSuchControl"); }), ErrNo::NotSupported);
}

TEST_F(FormsTest, PropertiesByNameAnswerPerKindWith438ForMissingOnes)
{
    Form f("frmNames", [](Form &f) {
        f.add<Label>("lbl");
        f.add<TextBox>("txt");
        f.add<CommandButton>("cmd");
    });
    Control &lbl = f.control("lbl"), &txt = f.control("txt"), &cmd = f.control("cmd");
    EXPECT_EQ(lbl.typeName(), "Label");
    EXPECT_EQ(txt.typeName(), "TextBox");
    EXPECT_EQ(cmd.typeName(), "CommandButton");
    lbl.put("Caption", Variant("Name:"));
    lbl.put("ToolTipText", Variant("tip"));
    // Written as "Caption" and read as "caption": property names ignore case too.
    EXPECT_EQ(lbl.get("caption").toString(), "Name:");
    // What a label shows is its Caption and what a text box shows is its Text. The other name is
    // an error, not an alias.
    EXPECT_EQ(errorOf([&] { lbl.get("Text"); }), ErrNo::NotSupported);
    EXPECT_EQ(errorOf([&] { txt.put("Caption", Variant("x")); }), ErrNo::NotSupported);
    EXPECT_EQ(errorOf([&] { cmd.put("Text", Variant("x")); }), ErrNo::NotSupported);
    txt.put("Tag", Variant("1402/1403"));
    EXPECT_EQ(txt.tag(), "1402/1403");
    // The box was added without an index, so it has none to report.
    EXPECT_EQ(errorOf([&] { txt.get("Index"); }), 343);
}

TEST_F(FormsTest, MaxLengthLimitsTypingAndPasteNeverTextSetByCode)
{
    Form f("frmText", [](Form &f) { f.add<TextBox>("txt").setMaxLength(2); });
    auto &t = f.ctl<TextBox>("txt");
    // Typing has to go through the widget, because setText on the control is code and not bound by
    // the limit.
    auto *line = static_cast<QLineEdit *>(t.widget());
    t.setText("120"); // a value wider than the box shows whole
    EXPECT_EQ(t.text(), "120");
    // Puts the cursor behind the "0", so the Backspace further down removes that character.
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, "5");
    EXPECT_EQ(t.text(), "120") << "no room to type";
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(t.text(), "12") << "deleting always works";
    // Selected text counts as room because typing replaces it: 7 and 8 go in, 9 finds the box
    // full.
    line->selectAll();
    QTest::keyClicks(line, "789");
    EXPECT_EQ(t.text(), "78");
    QApplication::clipboard()->setText("3456");
    line->selectAll();
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.text(), "34");
    // Leaves "4" with the cursor before it and room for one character. The paste of "3456" gives
    // its "3", which makes "34" again.
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.text(), "34") << "a paste takes only the room there is";
    t.setMaxLength(0);
    // The text ends at the null character, so "way" is dropped.
    t.setText(QString("Hall") + QChar(0) + "way");
    EXPECT_EQ(t.text(), "Hall");
}

TEST_F(FormsTest, DisabledFrameMakesItsControlsUnreachable)
{
    Form f("frmFrames", [](Form &f) {
        f.add<TextBox>("txtOutside");
        auto &fra = f.add<Frame>("fraPage");
        f.add<TextBox>("txtInside", -1, &fra);
        f.add<TextBox>("txtLast");
    });
    // Focus can be given and moved with Tab only in a window that is shown and active.
    f.show();
    QApplication::setActiveWindow(f.window());
    f.ctl<Frame>("fraPage").setEnabled(false);
    f.ctl<TextBox>("txtOutside").setFocus();
    auto &inside = f.ctl<TextBox>("txtInside");
    EXPECT_TRUE(inside.enabled()); // its own value stays
    // Qt passes the frame's disabled state down to the child widget while the control's own
    // property stays true. Code that asks enabled() therefore learns nothing about the frame.
    EXPECT_FALSE(inside.widget()->isEnabled());
    // The controls were added as outside, inside, last; Tab has to step over the middle one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(f.ctl<TextBox>("txtLast").hasFocus());
    // Setting the focus to a control that can't take it is an error and not silently ignored.
    EXPECT_EQ(errorOf([&] { inside.setFocus(); }), ErrNo::InvalidCall);
    f.ctl<Frame>("fraPage").setEnabled(true);
    f.ctl<TextBox>("txtOutside").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(inside.hasFocus());
    f.unload();
}

TEST_F(FormsTest, AFrameDrawsItsCaptionWithoutItsMnemonicMarks)
{
    // Equal frames but for their captions: an "&" before a character is left out, "&&" draws one.
    Form f("frmCaptions", [](Form &f) {
        const char *captions[] = {"&Options && more", "Options && more", "Options & more"};
        for (int16_t i = 0; i < 3; ++i) {
            auto &fra = f.add<Frame>("fra", i);
            fra.setCaption(captions[i]);
            fra.move(0, 1000.0f * i, 3000, 900);
        }
    });
    f.show();
    // Draws the widget by itself, so the different positions of the frames don't enter the image.
    auto picture = [&](int16_t i) { return f.control("fra", i).widget()->grab().toImage(); };
    EXPECT_EQ(picture(0), picture(1));
    // Also proves that captions are drawn at all, as blank frames would pass the comparison above.
    // The lone "&" counts as a mark even before a space.
    EXPECT_NE(picture(2), picture(1));
    f.unload();
}

TEST_F(FormsTest, ADisabledFrameDrawsItsControlsAsTheyAreAndKeepsTheClicksFromThem)
{
    // Two equal frames, the second one disabled, as the live values of a page are shown.
    Form f("frmLive", [](Form &f) {
        for (int16_t i = 0; i < 2; ++i) {
            auto &fra = f.add<Frame>("fra", i);
            fra.setBorderStyle(0);
            fra.move(0, 1000.0f * i, 4000, 900);
            auto &box = f.add<TextBox>("txt", i, &fra);
            box.move(100, 100, 1500, 285);
            box.setBackColor(SysColor::ButtonFace);
            box.setText("On");
            f.add<Label>("lbl", i, &fra).move(1800, 100, 1500, 285);
            f.ctl<Label>("lbl", i).setCaption("100.0");
            f.add<CheckBox>("chk", i, &fra).move(100, 500, 1500, 285);
            f.ctl<CheckBox>("chk", i).setCaption("Used");
        }
    });
    f.show();
    // Disabled after it was shown, so the controls must keep their look through the change.
    f.control("fra", 1).setEnabled(false);
    auto picture = [&](const char *name, int16_t i) { return f.control(name, i).widget()->grab().toImage(); };
    // The pairs differ in nothing but the state of their frame, so their images have to match
    // exactly.
    for (const char *name : {"txt", "lbl", "chk"})
        EXPECT_EQ(picture(name, 1), picture(name, 0)) << name;
    f.control("txt", 0).setEnabled(false);
    EXPECT_NE(picture("txt", 0), picture("txt", 1)) << "a control's own Enabled still greys it";
    f.control("txt", 0).setEnabled(true);
    EXPECT_EQ(picture("txt", 0), picture("txt", 1)) << "enabled again, it draws as it did";

    int events = 0;
    for (const char *name : {"lbl", "chk"}) {
        f.control(name, 1).Click = [&](int16_t) { ++events; };
        f.control(name, 1).MouseDown = [&](int16_t, int16_t, int16_t, float, float) { ++events; };
        // Sent straight to the widget, so it is the disabled state that stops the click and not
        // another widget lying above.
        QTest::mouseClick(f.control(name, 1).widget(), Qt::LeftButton);
    }
    EXPECT_EQ(events, 0);
    EXPECT_EQ(f.ctl<CheckBox>("chk", 1).value(), 0);
    f.unload();
}

TEST_F(FormsTest, FontsAreSharedByReferenceAndAutoSizeFollowsTheText)
{
    Form f("frmFonts", [](Form &f) {
        auto &a = f.add<Label>("lbl", 0);
        f.add<Label>("lbl", 1);
        // Only the first label sizes itself; the second is there to share its font.
        a.setAutoSize(true);
    });
    auto &a = f.ctl<Label>("lbl", 0), &b = f.ctl<Label>("lbl", 1);
    auto shared = FontObject::create("Arial", 8.25f);
    a.setFont(shared);
    b.setFont(shared);
    a.setCaption("Hi");
    const float narrow = a.width();
    a.setCaption("A much longer caption");
    EXPECT_GT(a.width(), narrow);
    // Changed through the first label, yet the second one's widget must follow: both hold the same
    // font object and hear of its changes.
    a.font()->setBold(true);
    EXPECT_TRUE(b.widget()->font().bold());
    // "Arial" was asked for; the layer gives the widget this family in its place.
    EXPECT_EQ(b.widget()->font().family(), "Liberation Sans");
    // Measured after the bold was set, so the growth that follows comes from the size alone.
    const float plain = a.width();
    a.font()->put("Size", Variant(12.0f));
    EXPECT_GT(a.width(), plain);
}

TEST(ColorsTest, OleColoursAndSystemColours)
{
    // This test has no fixture, and the palettes read below need the application object first.
    forms::test::app();
    EXPECT_EQ(oleToColor(0x0000FF), QColor(255, 0, 0));
    // rgb packs blue into the third byte, so this is 0x800000, and oleToColor has to undo it.
    EXPECT_EQ(oleToColor(rgb(0, 0, 128)), QColor(0, 0, 128));
    EXPECT_EQ(oleToColor(SysColor::ButtonFace), QApplication::palette().color(QPalette::Button));
    // The system's window text maps to the palette's Text role, not to the one Qt calls
    // WindowText.
    EXPECT_EQ(oleToColor(SysColor::WindowText), QApplication::palette().color(QPalette::Text));
    EXPECT_TRUE(isSystemColor(SysColor::Desktop));
    // A system colour is marked by the top bit of the 32. The 0x80 here is one byte lower and is
    // plain blue, so this is an ordinary colour.
    EXPECT_FALSE(isSystemColor(0x80FFFF));
}
