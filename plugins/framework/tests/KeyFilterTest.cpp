#include "ShellFixture.h"

#include "KeyFilters.h"

#include "forms/Labels.h"

#include <QTest>

using namespace fwtest;

namespace {
// The test device with the framework's key filter, recording what the filter leaves of each key.
struct FilteredDevice : TestDevice {
    QList<int16_t> kept;
    void TextBox_KeyPress(int16_t Index, int16_t &KeyAscii) override
    {
        MainDialogHooks::TextBox_KeyPress(Index, KeyAscii);
        kept << KeyAscii;
    }
};
} // namespace

class KeyFilterTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        filtered = std::make_shared<FilteredDevice>();
        device = filtered;
        installMainDialogHooks(device);
        display();
        box().setText("");
        filtered->kept.clear();
    }
    forms::TextBox &box() { return frmMain().TextBox(0); }
    QWidget *widget() { return box().widget(); }

    std::shared_ptr<FilteredDevice> filtered;
};

TEST_F(KeyFilterTest, AValueBoxTakesDigitsBackspaceAndSlashOnly)
{
    QTest::keyClicks(widget(), "1a2-3,4.5/");
    EXPECT_EQ(box().text(), "12345/");
    QTest::keyClick(widget(), Qt::Key_Backspace);
    EXPECT_EQ(box().text(), "12345");
    EXPECT_EQ(filtered->kept, (QList<int16_t>{'1', 0, '2', 0, '3', 0, '4', 0, '5', '/', 8}));
}

TEST_F(KeyFilterTest, CtrlAloneLetsEveryKeyThroughAndCtrlWithShiftDoesNot)
{
    QTest::keyClick(widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(widget(), Qt::Key_7, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl-A comes through as 1; with Shift held too, only what the digit filter keeps.
    EXPECT_EQ(filtered->kept, (QList<int16_t>{1, 0, '7'}));
}
