/*
 * Exercises number entry in the main dialog's text boxes: range checks with their messages,
 * storing and colouring of typed text, stepping by call and by arrow key, and the marking of
 * invalid values. Where a test needs the dialog it gets it from display(), sets a box's text or
 * calls the entry routine directly, then reads back the box, the device's record or the scripted
 * message boxes. Setting the text is enough to run the entry handling, so no separate change event
 * is raised. Messages pile up in dialogs, so a step that expects none clears them first.
 */
#include "ShellFixture.h"

#include "ValueEntry.h"

#include "forms/Labels.h"

#include <limits>

namespace fwtest {
namespace {

using ValueEntryTest = ShellFixture;
constexpr int32_t kRed = 255;

TEST_F(ValueEntryTest, RangeMessagesFillEveryPlaceholder)
{
    struct Case {
        double value, min, max, result;
        QString message;
    };
    // The first two rows leave the range at either end and get the nearest limit back with a
    // message. The others give no message: -5 is inside once the minimum is -100, and 100 and 0
    // show that both limits belong to the range.
    const Case cases[] = {
        {120, 0, 100, 100, "The value 120 % is too high. The valid range is from 0 up to 100 %.\r\n\r\nDefault On is set to 100 %."},
        {-5, 0, 100, 0, "The value -5 % is too low. The valid range is from 0 up to 100 %.\r\n\r\nDefault On is set to 0 %."},
        {-5, -100, 100, -5, ""},
        {100, 0, 100, 100, ""},
        {0, 0, 100, 0, ""},
    };
    for (const Case &c : cases) {
        dialogs->clear();
        EXPECT_EQ(CheckRange(c.value, c.min, c.max, 1402, 1030), c.result) << c.value;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs->shown().empty()) << c.value;
            continue;
        }
        // Fatal on purpose, because the lines below read last(), which needs an entry.
        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->last().text, c.message);
        EXPECT_EQ(dialogs->last().icon, forms::MsgBoxStyle::Exclamation);
        EXPECT_EQ(dialogs->last().buttons, forms::MsgBoxStyle::OKOnly);
    }
}

TEST_F(ValueEntryTest, LeavingABoxCorrectsItsValueAndTheRecordFollows)
{
    frmMain_Form &form = display();
    form.TextBox(0).setText("120");
    form.ValidateTextValue(0, 0, 100, 1402, 1030);
    EXPECT_EQ(form.TextBox(0).text(), "100");
    EXPECT_EQ(device->record.Level, 100);
    EXPECT_EQ(dialogs->last().title, "Dev1 / Actuator");

    dialogs->clear();
    // An empty box counts as 0. That lies within 0 to 100, so the box is rewritten as "0" without
    // a message.
    form.TextBox(0).setText("");
    form.ValidateTextValue(0, 0, 100, 1402, 1030);
    EXPECT_EQ(form.TextBox(0).text(), "0");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ValueEntryTest, TypedValuesAreStoredAndColouredAtOnce)
{
    struct Case {
        int16_t box;
        QString text;
        int32_t stored;
        bool red;
    };
    // Box 0 is stored as typed, box 1 in tenths. 150 is stored although it turns red: typing only
    // flags a bad value, and the correction waits until the box is left.
    const Case cases[] = {
        {0, "150", 150, true},
        {0, "42", 42, false},
        {1, "2,25", 22, false}, // "," is a decimal point; 22.5 tenths round half to even
        {1, "9e99", std::numeric_limits<int32_t>::max(), true}, // pasted: held to 32 bits, not a crash
        {1, "-9e999", std::numeric_limits<int32_t>::min(), true},
        {1, "&HFFFFFFFFF", std::numeric_limits<int32_t>::max(), true},
    };
    frmMain_Form &form = display();
    for (const Case &c : cases) {
        form.TextBox(c.box).setText(c.text);
        const int32_t stored = c.box == 0 ? device->record.Level : device->record.Delay;
        EXPECT_EQ(stored, c.stored) << c.text.toStdString();
        EXPECT_EQ(form.TextBox(c.box).foreColor() == kRed, c.red) << c.text.toStdString();
    }
    EXPECT_TRUE(form.changedFlag());
}

TEST_F(ValueEntryTest, AnEntryMakesAnUnreadFieldKnownAndAFillOfThePagesDoesNot)
{
    frmMain_Form &form = display();
    UnreadFields &unread = plugIn().unreadFields;
    const int32_t *level = &device->record.Level;
    unread.markUnread(level);
    {
        // While this guard lives, a change of text counts as the program filling the page, so 40
        // leaves the field unread. The braces end it before 41 is entered as a user's value.
        UnreadFields::Filling filling(unread);
        form.TextBox(0).setText("40");
    }
    EXPECT_TRUE(unread.isUnread(level));
    form.TextBox(0).setText("41");
    EXPECT_FALSE(unread.isUnread(level));
}

TEST_F(ValueEntryTest, SteppingStaysInsideTheRangeAndNeverClamps)
{
    struct Case {
        QString text;
        bool up;
        QString after;
    };
    // A step is taken only if its result lies in the range: 99 goes to 100, but 100 stays since
    // 101 is outside. A value already outside is not pulled in either: 120 down would give 119,
    // and -3 up would give -2.
    const Case cases[] = {{"100", true, "100"}, {"99", true, "100"}, {"120", false, "120"},
                          {"0", false, "0"},    {"1", false, "0"},   {"-3", true, "-3"}};
    frmMain_Form &form = display();
    for (const Case &c : cases) {
        form.TextBox(0).setText(c.text);
        StepTextBoxValue(form.TextBox(0), 0, 100, VbBool::fromBool(c.up), 1, "0");
        EXPECT_EQ(form.TextBox(0).text(), c.after) << c.text.toStdString();
    }
    form.TextBox(0).setText("5");
    StepTextBoxValue(form.TextBox(0), 0, 100, VbTrue, 0.5, "0.0");
    EXPECT_EQ(form.TextBox(0).text(), "5.5");
    // 6.5 would be within the range, so only the disabled state can keep the box at 5.5.
    form.TextBox(0).setEnabled(false);
    StepTextBoxValue(form.TextBox(0), 0, 100, VbTrue, 1, "0");
    EXPECT_EQ(form.TextBox(0).text(), "5.5");
}

TEST_F(ValueEntryTest, ArrowKeysStepOnlyWithoutShiftCtrlOrAlt)
{
    frmMain_Form &form = display();
    form.TextBox(0).setText("50");
    // The bits for Shift, Ctrl and Alt, one at a time; the up arrow (38) must leave 50 alone with
    // each.
    for (int16_t shift : {1, 2, 4}) {
        int16_t code = 38;
        form.TextBox(0).raiseKey(true, code, shift);
    }
    EXPECT_EQ(form.TextBox(0).text(), "50");
    int16_t up = 38, down = 40, none = 0;
    form.TextBox(0).raiseKey(true, up, none);
    EXPECT_EQ(form.TextBox(0).text(), "51");
    form.TextBox(0).raiseKey(true, down, none);
    form.TextBox(0).raiseKey(true, down, none);
    EXPECT_EQ(form.TextBox(0).text(), "49");
}

TEST_F(ValueEntryTest, InvalidMarksOnlyOutsideTheRange)
{
    frmMain_Form &form = display();
    VbBool invalid = VbFalse;
    // The number to judge is passed in, and the box only takes the colour. Both limits must leave
    // the flag and the colour alone before 1001 sets them.
    markInvalidValue(form.TextBox(0), 0, 0, 1000, invalid);
    markInvalidValue(form.TextBox(0), 1000, 0, 1000, invalid);
    EXPECT_EQ(invalid, VbFalse);
    EXPECT_NE(form.TextBox(0).foreColor(), kRed);
    markInvalidValue(form.TextBox(0), 1001, 0, 1000, invalid);
    EXPECT_EQ(invalid, VbTrue);
    EXPECT_EQ(form.TextBox(0).foreColor(), kRed);
}

} // namespace
} // namespace fwtest
