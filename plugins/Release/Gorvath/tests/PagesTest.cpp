// The pages as the user sees them. With QOR_SCREENSHOT_DIR set, each page's picture is written
// there (the README's screenshots come from this).
#include "GorvathFixture.h"

#include "forms/Labels.h"
#include "forms/TabStrip.h"

#include <QWidget>

namespace gorvathtest {

TEST_F(GorvathFixture, EachPageShowsItsControlsAndTheOperationListTakesNoInput)
{
    setDeviceValues({10000, 6000, 1, 4000, 18000, 0});
    model->setNvRaw(commandNvId(0), QByteArray("\x01\xC8\x00\x00", 4), "test");
    model->setNvRaw(commandNvId(1), QByteArray("\x05\x65\x00\x00", 4), "test");
    frmMain_Form &form = display();
    clickEachTab({"configuration", "operation"}, 210);
    EXPECT_EQ(form.width(), 4800);
    EXPECT_FALSE(form.control("Frame1").enabled()) << "the list's frame stays disabled";
    EXPECT_TRUE(form.TextBox(0).widget()->isEnabled());
    // Every control of a push button's frame at its place, the same in both frames.
    for (int16_t i = 0; i < 2; ++i) {
        EXPECT_EQ(form.TextBox(i).left(), 420);
        EXPECT_EQ(form.TextBox(int16_t(i + 2)).left(), 2340);
        EXPECT_EQ(form.TextBox(i).maxLength(), 3);
        EXPECT_EQ(form.TextBox(int16_t(i + 2)).maxLength(), 2);
        EXPECT_EQ(form.control("ctrUpDown", i).left(), 1215);
        EXPECT_EQ(form.control("ctrUpDown", int16_t(i + 2)).left(), 3135);
        EXPECT_EQ(form.control("ctrCheckBox", i).top(), 1200);
    }
}

} // namespace gorvathtest
