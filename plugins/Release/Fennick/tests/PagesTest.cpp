// The pages as the user sees them. With QOR_SCREENSHOT_DIR set, each page's picture is written
// there (the README's screenshots come from this).
#include "FennickFixture.h"

#include "forms/Frame.h"
#include "forms/Labels.h"
#include "forms/TabStrip.h"
#include "forms/UserInput.h"

#include <QWidget>

namespace fennicktest {

// Sets the CPs before the dialog opens and the emergency state after it, then takes each page's
// picture and checks control positions.
TEST_F(FennickFixture, EachPageShowsItsControls)
{
    setDeviceRaw("LocationLabel", label("Hall 2"));
    // A0 01 is 0xA001: bits 15, 13 and 0, so each LED group has one box checked in the picture.
    setDeviceRaw("LedFunction", QByteArray("\xA0\x01", 2));
    frmMain_Form &form = display();
    model->setNvRaw(deviceNvId("nvoEmergencyState"), QByteArray("\xC8\x01", 2), "test");
    device().lns_OnNetworkVariableUpdate();
    const char *const names[] = {"led", "emergency", "location"};
    // Going down from 3 leaves the first tab in front at the end. With all pages present, tab n
    // shows page n - 1, and the names array follows the same order.
    for (int16_t tab : {3, 2, 1}) {
        forms::UserInput::click(form.tbs(), QString::number(tab));
        EXPECT_EQ(form.fraTabStrip(int16_t(tab - 1)).left(), 210);
        form.screenshot(QStringLiteral("page%1-%2").arg(tab).arg(QString::fromLatin1(names[tab - 1])));
    }
    // Every control at its place: the LED boxes by bit, the emergency page, the location page.
    const struct {
        int16_t bit;
        float top;
        const char *frame;
    } boxes[] = {{0, 360, "Frame0"}, {15, 300, "Frame1"}, {14, 600, "Frame1"}, {10, 900, "Frame1"},
                 {11, 330, "Frame2"}, {13, 330, "Frame3"}, {12, 630, "Frame3"}};
    for (const auto &b : boxes) {
        EXPECT_EQ(bitBox(b.bit).left(), 360) << b.bit;
        EXPECT_EQ(bitBox(b.bit).top(), b.top) << b.bit;
        // Name and index are joined, so "Frame1" in the table means element 1 of the Frame control
        // array.
        EXPECT_EQ(QString(bitBox(b.bit).container()->name()) + QString::number(bitBox(b.bit).container()->index()), b.frame)
            << b.bit;
    }
    EXPECT_EQ(bitBox(0).caption(), "Power LED on");
    EXPECT_EQ(form.control("Frame", 3).top(), 2985);
    // Here "Frame1" without an index is a control of its own, not element 1 of the array. The same
    // goes for "Label14" and element 14 of "Label" below: the first is hidden, the second visible.
    EXPECT_FALSE(form.control("Frame1").enabled()) << "the state boxes take no input";
    EXPECT_EQ(form.TextBox(17).backColor(), 0x00C0C0C0);
    EXPECT_EQ(form.TextBox(17).text(), "On");
    EXPECT_FALSE(form.control("Label14").visible());
    EXPECT_EQ(form.CommandButton(4).caption(), "Active");
    EXPECT_EQ(form.CommandButton(5).left(), 2535);
    EXPECT_EQ(form.TextBox(0).maxLength(), 30);
    EXPECT_EQ(form.TextBox(0).top(), 1260);
    EXPECT_EQ(form.TextBox(0).text(), "Hall 2");
    EXPECT_TRUE(form.control("Label", 14).widget()->isVisible());
}

} // namespace fennicktest
