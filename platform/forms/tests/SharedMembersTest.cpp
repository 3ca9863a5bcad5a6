// A kind's late-bound members stand in one table shared by its controls (and one for all fonts):
// each access still reaches the control it is asked of. Event handlers take room only when set.
#include "FormsTestSupport.h"

#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Labels.h"

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

TEST_F(FormsTest, EachControlAndFontAnswersForItselfThroughTheSharedTable)
{
    Form f("frmShared", [](Form &f) {
        for (int16_t i = 0; i < 3; ++i)
            f.add<TextBox>("txt", i).move(0, 400 * i, 1200, 315);
        f.add<Label>("lbl");
    });
    for (int16_t i = 0; i < 3; ++i) {
        Control &box = f.control("txt", i);
        box.put("Text", Variant(QString::number(i * 10)));
        box.put(box.idOf("Left"), Variant(100.0f * i));
        box.get("Font").toObject()->put("Bold", Variant(i == 1));
    }
    for (int16_t i = 0; i < 3; ++i) {
        Control &box = f.control("txt", i);
        EXPECT_EQ(box.get("text").toString(), QString::number(i * 10)) << i;
        EXPECT_EQ(box.get("Index").toInt16(), i);
        EXPECT_EQ(box.left(), 100.0f * i);
        EXPECT_EQ(box.font()->bold(), i == 1) << i;
    }
    // The label built later has its own table: members of its kind only, and its own values.
    Control &lbl = f.control("lbl");
    lbl.put("Caption", Variant("Level"));
    EXPECT_EQ(lbl.get("Caption").toString(), "Level");
    EXPECT_EQ(errorOf([&] { lbl.get("SelStart"); }), ErrNo::NotSupported);
    EXPECT_EQ(lbl.memberId("Text"), std::nullopt);
    EXPECT_EQ(f.control("txt", 0).memberId("SELSTART"), f.control("txt", 2).memberId("SelStart"));
    EXPECT_EQ(errorOf([&] { lbl.put("Name", Variant("other")); }), ErrNo::NotSupported) << "Name is read-only";
}

TEST_F(FormsTest, AHandlerThatReplacesItselfFinishesAsItBegan)
{
    Form f("frmHandlers", [](Form &f) { f.add<CommandButton>("cmd"); });
    auto &cmd = f.ctl<CommandButton>("cmd");
    QStringList ran;
    const QString first = QStringLiteral("first");
    cmd.Click = [&ran, &cmd, first](int16_t) {
        cmd.Click = [&ran](int16_t) { ran << "second"; };
        ran << first; // still the first handler's own capture
    };
    IndexEvent copy = cmd.Click;
    cmd.press();
    cmd.press();
    EXPECT_EQ(ran, QStringList({"first", "second"}));
    copy(-1);
    EXPECT_EQ(ran.last(), "first") << "a copy keeps the handler it was made from";
    cmd.Click = nullptr;
    EXPECT_FALSE(cmd.Click);
    cmd.press();
    EXPECT_EQ(ran.size(), 3);
}
