// The pages as the user sees them. With QOR_SCREENSHOT_DIR set, each page's picture is written
// there (the README's screenshots come from this).
#include "HemlarFixture.h"

#include "forms/Frame.h"
#include "forms/Labels.h"
#include "forms/TabStrip.h"

#include <QWidget>

namespace hemlartest {

TEST_F(HemlarFixture, EachTabShowsItsPageAndTheOperationPageTakesNoInput)
{
    frmMain_Form &form = display();
    // The update carries the NV's own tag, as one with another tag would be ignored and the state
    // text would not be set.
    device().lns_OnNetworkVariableUpdate(plugIn().gMonitoredNv->get(8).toInt16(), "0");
    clickEachTab({"configuration", "operation"}, 210);
    EXPECT_EQ(form.ctl<forms::Frame>("fraTabStrip", 1).caption(), " Occupancy Sensor State ");
    EXPECT_FALSE(form.control("Frame1").enabled());
    // Qt reports a widget as disabled when a parent is, so this asks whether the box can really
    // take input, not just how the box itself is set.
    EXPECT_FALSE(form.TextBox(kStateBox).widget()->isEnabled());
    EXPECT_EQ(form.TextBox(kStateBox).text(), "Area Is Occupied");
    EXPECT_TRUE(form.TextBox(kHoldBox).widget()->isEnabled());
}

TEST_F(HemlarFixture, TheControlsStandAtTheirDesignPlaces)
{
    frmMain_Form &form = display();
    // An index of -1 stands for a control that has no index. The three text boxes share one name
    // and are told apart by theirs, as are the two steppers.
    const struct {
        const char *name;
        int16_t index;
        float left, top, width, height;
    } places[] = {
        {"TextBox", 0, 2200, 300, 600, 285},  {"ctrUpDown", 0, 2900, 255, 240, 385},
        {"TextBox", 1, 2200, 800, 600, 285},  {"ctrUpDown", 1, 2900, 750, 240, 385},
        {"lblMessage", -1, 300, 1380, 3270, 555}, {"Frame1", -1, 120, 180, 3795, 1575},
        {"TextBox", 2, 180, 620, 3435, 285},
    };
    for (const auto &p : places) {
        forms::Control &c = form.control(p.name, p.index);
        EXPECT_EQ((std::vector<float>{c.left(), c.top(), c.width(), c.height()}),
                  (std::vector<float>{p.left, p.top, p.width, p.height}))
            << p.name << p.index;
    }
    // Only the top is compared for the labels: each one and its unit label stand 5 apart, so a
    // common value for both would be wrong.
    const std::pair<const char *, float> labels[] = {
        {"lblHoldTime", 345}, {"LblHoldTimeDim", 350}, {"lblStateTransmission", 855}, {"LblStateTransmissionDim", 850}};
    for (const auto &[name, top] : labels)
        EXPECT_EQ(form.control(name).top(), top) << name;
    EXPECT_EQ(form.ctl<forms::Label>("LblHoldTimeDim").caption(), "[min]");
    // Two characters are enough for the highest valid entry, 60.
    EXPECT_EQ(form.TextBox(kHoldBox).maxLength(), 2);
    EXPECT_EQ(form.TextBox(kStateBox).backColor(), 0x00C0C0C0);
    auto &warning = form.ctl<forms::Label>("lblMessage");
    // The same red as kRed, 255: colours keep red in the lowest byte.
    EXPECT_EQ(warning.foreColor(), 0x000000FF);
    EXPECT_TRUE(warning.font()->bold());
}

} // namespace hemlartest
