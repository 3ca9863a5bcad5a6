#include "FormsTestSupport.h"

#include "forms/Form.h"
#include "forms/Labels.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QtTest/QTest>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

namespace {
// Counts the focus a widget gains and loses.
struct FocusCount : QObject {
    int in = 0, out = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        in += e->type() == QEvent::FocusIn;
        out += e->type() == QEvent::FocusOut;
        return false;
    }
};
} // namespace

// Unloading a form frees its controls at once, while its window, and the line edit in it, go
// later with the event loop. The window system tells of the window's activation, and of its end,
// later as well: the line edit gains the focus then and loses it again, checks its text with its
// validator and may signal a change, and none of that may reach the freed box.
TEST_F(FormsTest, ALineEditThatOutlivesItsTextBoxLosesTheFocusWithoutReachingTheBox)
{
    Form gone("frmGone", [](Form &f) { f.add<TextBox>("txtValue").setMaxLength(4); });
    gone.ctl<TextBox>("txtValue").setText("12345"); // the line edit checks a text it holds
    QPointer<QLineEdit> line = static_cast<QLineEdit *>(gone.ctl<TextBox>("txtValue").widget());
    FocusCount focus;
    line->installEventFilter(&focus);
    gone.show();
    gone.unload();
    ASSERT_TRUE(line) << "the line edit goes later, with its window";

    // The user goes on in another window.
    Form other("frmOther", [](Form &f) { f.add<TextBox>("txtNext"); });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.window()));
    EXPECT_TRUE(waitFor([&] { return line.isNull(); })) << "the window and its line edit are deleted";
    EXPECT_EQ(focus.in, 1);
    EXPECT_EQ(focus.out, 1) << "the line edit lost the focus after its box was gone";
    other.unload();
}
