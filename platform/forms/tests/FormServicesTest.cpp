/*
 * Checks services that forms share with the whole program or lend to their controls: the mouse
 * pointer, focus, default and cancel buttons, the control list, event pumping, text selection and
 * tab order. Each form is built by a callback that adds its controls, and the tests then act
 * through typed calls or through members looked up by name with get and put. Both routes are
 * expected to reach the same state. The tests of focus and keys show their form first; the others
 * work on a form they never show.
 */
#include "FormsTestSupport.h"

#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Forms.h"
#include "forms/Labels.h"

#include <QTimer>
#include <QtTest/QTest>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

TEST_F(FormsTest, ScreenMousePointerIsProgramWide)
{
    Screen::setMousePointer(11);
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    auto screen = Screen::object();
    EXPECT_EQ(screen->get("MousePointer").toInt32(), 11);
    screen->put("MousePointer", Variant(int16_t(0)));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(errorOf([] { Screen::setMousePointer(42); }), ErrNo::InvalidPropertyValue);
    // 1024 pixels at 15 twips each give 15360; the figure holds for the screen size that app()
    // sets by default.
    EXPECT_EQ(screen->get("Width").toSingle(), 15360.0f);
}

TEST_F(FormsTest, LostFocusRunsInsideSetFocusBeforeTheCallerGoesOn)
{
    Form f("frmFocus", [](Form &f) {
        f.add<TextBox>("TextBox", 0);
        f.add<TextBox>("TextBox", 1);
    });
    f.show();
    // Qt gives keyboard focus only within the active window, so without this the LostFocus handler
    // might not run.
    QApplication::setActiveWindow(f.window());
    std::vector<QString> order;
    f.ctl<TextBox>("TextBox", 0).LostFocus = [&](int16_t i) { order.push_back(QString("lost %1").arg(i)); };
    f.ctl<TextBox>("TextBox", 0).setFocus();
    f.ctl<TextBox>("TextBox", 1).setFocus();
    order.push_back("step");
    // A handler queued for later would leave "step" first or alone.
    EXPECT_EQ(order, (std::vector<QString>{"lost 0", "step"}));
    f.unload();
}

TEST_F(FormsTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton)
{
    Form f("frmButtons", [](Form &f) {
        f.add<TextBox>("txt");
        f.add<CommandButton>("CommandButton", 0).setDefault(true);
        f.add<CommandButton>("CommandButton", 1).setCancel(true);
    });
    f.show();
    std::vector<int16_t> clicks;
    f.array("CommandButton").forEach([&](Control &c) { c.Click = [&](int16_t i) { clicks.push_back(i); }; });
    // Both keys go to the text box, so the clicks prove that the form passes them on to its
    // buttons.
    QTest::keyClick(f.ctl<TextBox>("txt").widget(), Qt::Key_Return);
    QTest::keyClick(f.ctl<TextBox>("txt").widget(), Qt::Key_Escape);
    EXPECT_EQ(clicks, (std::vector<int16_t>{0, 1}));
    f.unload();
}

TEST_F(FormsTest, ControlsCollectionInDesignOrderForLocalisation)
{
    Form f("frmLocal", [](Form &f) {
        f.setTag("1358");
        f.add<Label>("lblNetwork").setTag("1360");
        f.add<TextBox>("txtNetwork");
        f.add<CommandButton>("Button", 0).setTag("1361/1362");
    });
    auto controls = f.get("Controls").toObject();
    ASSERT_EQ(controls->get("Count").toInt32(), 3);
    QStringList kinds;
    for (int16_t i = 0; i < 3; ++i) {
        auto c = controls->item(Variant(i)).toObject();
        kinds << c->typeName();
        // what localisation does: every kind gets Caption and ToolTipText, 438 skips one
        const int32_t err = errorOf([&] { c->put("Caption", Variant("x")); });
        EXPECT_TRUE(err == 0 || err == ErrNo::NotSupported);
    }
    EXPECT_EQ(kinds, (QStringList{"Label", "TextBox", "CommandButton"}));
    EXPECT_EQ(f.get("Tag").toString(), "1358");
}

TEST_F(FormsTest, DoEventsRunsPendingTimersAndPostedCalls)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    doEvents();
    EXPECT_TRUE(ran);
}

TEST_F(FormsTest, SelectionByStartAndLength)
{
    Form f("frmSelect", [](Form &f) { f.add<TextBox>("txt").setText("12345"); });
    Control &t = f.control("txt");
    // SelStart counts from zero: start 1 and length 3 in "12345" cover "234".
    t.put("SelStart", Variant(int16_t(1)));
    t.put("SelLength", Variant(int16_t(3)));
    EXPECT_EQ(t.get("SelText").toString(), "234");
    EXPECT_EQ(t.get("SelLength").toInt32(), 3);
}

TEST_F(FormsTest, SettingTabIndexRenumbersTheOthersAndOrdersTheFocusChain)
{
    Form f("frmError", [](Form &f) {
        for (const char *n : {"cmdGoFurther", "cmdDetails", "cmdPrint", "cmdSave"})
            f.add<CommandButton>(n);
        // cmdSave was added last; moving it to 0 shifts cmdGoFurther, cmdDetails and cmdPrint to
        // 1, 2 and 3.
        f.control("cmdSave").put("TabIndex", Variant(int16_t(0)));
    });
    const char *order[] = {"cmdSave", "cmdGoFurther", "cmdDetails", "cmdPrint"};
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(f.control(order[i]).tabIndex(), i) << order[i];
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.control(order[i]).widget()->nextInFocusChain(), f.control(order[i + 1]).widget()) << order[i];
}
