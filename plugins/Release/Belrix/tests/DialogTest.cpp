// The temperature sensor's dialog as the command handling opens it on the demo sensor: its pages
// filled from the device, the value boxes as the user types, steps and leaves them, retrieve and
// send, parameter files and the live temperature.
#include "BelrixFixture.h"

#include "ConfigBoxes.h"
#include "DialogFlags.h"
#include "frmLNS.h"

#include "forms/Buttons.h"
#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "forms/MenuBar.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"
#include "forms/UpDown.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace belrixtest {

namespace {
QStringList boxTexts()
{
    QStringList texts;
    for (int16_t i = 0; i < kBoxCount; ++i)
        texts << frmMain().TextBox(i).text();
    return texts;
}
QString temperatureText() { return frmMain().ctl<forms::TextBox>("txtTemperature").text(); }
int32_t sliderValue() { return frmMain().ctl<forms::Slider>("sldTemperature").value(); }
// The status text is in the second panel.
QString statusText() { return frmMain().StatusBar().panels()[1].get("Text").toString(); }
} // namespace

class DialogTest : public BelrixFixture {
protected:
    // Changes the value in the network model and then calls the handler itself, so no test has to
    // wait for the update to be delivered.
    void temperature(const QByteArray &raw)
    {
        model->setNvRaw(temperatureNvId(), raw, "test");
        device().lns_OnNetworkVariableUpdate();
    }
};

TEST_F(DialogTest, DisplayShowsTheDeviceValuesAndMonitorsTheTemperature)
{
    frmMain_Form &form = display();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.caption(), "Sensor / TempSensor");
    // 3300 is 5.5 minutes, which the whole-minute box shows as 5; the record keeps the 3300.
    EXPECT_EQ(boxTexts(), (QStringList{"0.5", "5", "30", "1.5", "1"}));
    // 60 to 80 come from binding the five CPs, 90 and the first 100 from the step that starts the
    // monitoring.
    EXPECT_EQ(splashProgress(), (QStringList{"60", "65", "70", "75", "80", "90", "100", "100"}));
    EXPECT_EQ(splash->calls.filter("QorSplashHide").size(), 1);
    // The tag Display passed on when it switched the updates on, read back from the network
    // variable.
    EXPECT_EQ(plugIn().gMonitoredNv->get(30).toInt16(), kTemperatureTag);
    EXPECT_FALSE(form.ProgressBar().visible());
    EXPECT_EQ(statusText(), "Finished !");
    EXPECT_FALSE(form.changedFlag());
    EXPECT_FALSE(form.CommandButton(2).enabled());
    // Display localises the dialog, its menu and its buttons; the load leaves them to it.
    EXPECT_EQ(frmMain().ctl<forms::Label>("Label", 4).caption(), "Send On Delta");
    EXPECT_EQ(form.ActiveBar().tool("MenuParameters", "WriteParameters").get("Caption").toString(), "&Send Parameters");
    EXPECT_EQ(form.CommandButton(2).caption(), "&Apply");
    QTest::qWait(50); // the first paint checks the values: all in range
    EXPECT_TRUE(messages().isEmpty());
    // Monitoring is on, but no update has come yet, so the design text still stands.
    EXPECT_EQ(temperatureText(), "N. C.");
}

TEST_F(DialogTest, TheLiveTemperatureAsTextAndOnTheSlider)
{
    display();
    // FE 0C is -500, below the slider's range, and 7F FF is 327.67, above it: the text shows the
    // reading while the slider stops at 0 and 40. 08 CA and 09 2E are 22.5 and 23.5, which go to
    // the even 22 and 24.
    const struct {
        QByteArray raw;
        QString text;
        int32_t slider;
    } cases[] = {
        {QByteArray("\xFE\x0C", 2), "-5.0", 0},   {QByteArray("\x08\x66", 2), "21.5", 22},
        {QByteArray("\x08\xCA", 2), "22.5", 22},  {QByteArray("\x7F\xFF", 2), "327.7", 40},
        {QByteArray("\x09\x2E", 2), "23.5", 24},
    };
    for (const auto &c : cases) {
        temperature(c.raw);
        EXPECT_EQ(temperatureText(), c.text) << c.raw.toHex().toStdString();
        EXPECT_EQ(sliderValue(), c.slider) << c.raw.toHex().toStdString();
    }
    // Live values must not make the dialog ask about unsent changes.
    EXPECT_FALSE(frmMain().changedFlag());
}

TEST_F(DialogTest, AnOffLineStartShowsNoLiveValuesForTheWholeRun)
{
    refuse("system", 0, "5", "put");
    display();
    EXPECT_FALSE(gOnLine.isTrue());
    // Display leaves its live-value step before it looks up the network variable, so the reference
    // stays empty.
    EXPECT_FALSE(plugIn().gMonitoredNv);
    EXPECT_EQ(boxTexts(), (QStringList{"0.5", "5", "30", "1.5", "1"})) << "the values are read all the same";
    // The handler is called directly here and still shows nothing, because the busy flag set at
    // the start of Display was not cleared.
    temperature(QByteArray("\x08\x66", 2));
    EXPECT_EQ(temperatureText(), "N. C.");
    EXPECT_EQ(sliderValue(), 0);
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, LeavingABoxClampsIntoItsRangeWithAMessage)
{
    display();
    // An empty message means the value was accepted. The empty text reads 0, which is in range for
    // box 1 but would be too low for box 4. Typing 2,55 first stores 255; leaving the box writes
    // 2.6 into it, and that change stores 260.
    const struct {
        int16_t box;
        QString typed, message, shown;
        int32_t CpMirrorRecord::*field;
        int32_t stored;
    } cases[] = {
        {0, "120", "The value 120 is too high. The valid range is from 0 up to 100.||Send On Delta is set to 100.", "100.0",
         &CpMirrorRecord::minDeltaTemp, 10000},
        {4, "0", "The value 0 is too low. The valid range is from 1 up to 65535.||Conversion Factor is set to 1.", "1",
         &CpMirrorRecord::GainMultiplier, 1},
        {1, "", "", "0", &CpMirrorRecord::minSendTime, 0},
        {3, "2,55", "", "2.6", &CpMirrorRecord::offsetTemp, 260},
    };
    for (const auto &c : cases) {
        // Types the text, leaves the box and checks both the message and the text then shown.
        typeAndLeave(c.box, c.typed, c.message, c.shown);
        EXPECT_EQ(CpMirrorVar().*c.field, c.stored) << c.box;
    }
}

TEST_F(DialogTest, TypingColoursTheBoxAndStoresTheScaledValue)
{
    display();
    // The lowest gain allowed is 1, so 0 turns the box red, yet it is stored at once; the range is
    // enforced only on leaving the box or by the record check.
    box(4).setText("0");
    EXPECT_EQ(box(4).foreColor(), kRed);
    EXPECT_EQ(CpMirrorVar().GainMultiplier, 0);
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
    box(0).setText("0,25"); // a half to the even neighbour
    EXPECT_EQ(CpMirrorVar().minDeltaTemp, 25);
    box(0).setText("0.125");
    // 0.125 * 100 is 12.5, and the half goes to the even 12.
    EXPECT_EQ(CpMirrorVar().minDeltaTemp, 12);
    // A pasted text with an exponent or beyond 32 bits never overflows: the plain reader takes
    // its digits, the field is held to its range.
    box(1).setText("9e9");
    // Reading stops at the e, so the value is 9 minutes, 9 * 600.
    EXPECT_EQ(CpMirrorVar().minSendTime, 5400);
    box(1).setText("99999999999999999999");
    // The product is far beyond 32 bits and is held at the largest value the field can take.
    EXPECT_EQ(CpMirrorVar().minSendTime, 2147483647);
    EXPECT_EQ(box(1).foreColor(), kRed);
    EXPECT_TRUE(reported.empty());
}

TEST_F(DialogTest, SteppingAWholeMinuteBoxStoresWholeMinutesAndOnlyARealChangeStores)
{
    display();
    EXPECT_EQ(box(1).text(), "5");
    device().TextBox_LostFocus(1); // left without an edit: the device's 3300 stays
    // Leaving writes the text 5 over the same 5, which raises no change. A store at this point
    // would turn 3300 into 5 * 600 = 3000.
    EXPECT_EQ(CpMirrorVar().minSendTime, 3300);
    EXPECT_FALSE(frmMain().changedFlag());
    device().StepControl(1, VbTrue);
    EXPECT_EQ(box(1).text(), "6");
    // The step starts from the 5 shown, not from the 5.5 stored, so it ends on 6 whole minutes,
    // 3600.
    EXPECT_EQ(CpMirrorVar().minSendTime, 3600);

    box(0).setText("99.9");
    device().StepControl(0, VbTrue);
    EXPECT_EQ(box(0).text(), "100.0");
    device().StepControl(0, VbTrue); // a step never passes the bound
    EXPECT_EQ(box(0).text(), "100.0");
    EXPECT_EQ(CpMirrorVar().minDeltaTemp, 10000);
    box(4).setText("0");
    device().StepControl(4, VbTrue);
    // The step ends at 1, back inside the range allowed on leaving the box.
    EXPECT_EQ(box(4).text(), "1");
}

TEST_F(DialogTest, TheKeyFiltersPassEveryKeyWithCtrl)
{
    display();
    // In the last column 0 means the key was swallowed. The comma passes in box 0, which takes
    // decimals, but not in box 1, which takes whole numbers; a shift value of 2 is Ctrl and lets
    // letters through.
    const struct {
        int16_t box, key, shift, passed;
    } cases[] = {
        {0, ',', 0, ','}, {0, 'a', 0, 0}, {1, ',', 0, 0}, {4, '7', 0, '7'}, {1, 'a', 2, 'a'}, {3, 'e', 2, 'e'},
    };
    for (const auto &c : cases) {
        int16_t code = 0, shift = c.shift;
        // The form's key-down records the shift state the filter reads.
        frmMain().Form_KeyUp(code, shift);
        // The filter changes the key in place, so each case hands it a copy.
        int16_t key = c.key;
        device().TextBox_KeyPress(c.box, key);
        EXPECT_EQ(key, c.passed) << c.box << " " << char(c.key);
    }
}

TEST_F(DialogTest, RetrieveAsksFirstAfterAnEditAndNoLeavesEverything)
{
    display();
    box(0).setText("7.0");
    // The device gets a new value after the dialog has read it: 00 64 is 100, shown as 1.0. Box 0
    // then tells whether a retrieve took place.
    setDeviceRaw("minDeltaTemp", QByteArray("\x00\x64", 2));
    dialogs->answer(forms::MsgBoxResult::No);
    device().ReadParameters();
    EXPECT_EQ(messages().last(), "Parameters have been changed !||Do you want to retrieve Parameters from TempSensor ?");
    EXPECT_EQ(box(0).text(), "7.0");
    // After No the typed 7.0 is still in the record as 700, ready to be sent.
    EXPECT_EQ(CpMirrorVar().minDeltaTemp, 700);

    dialogs->answer(forms::MsgBoxResult::Yes);
    device().ReadParameters();
    EXPECT_EQ(box(0).text(), "1.0");
    EXPECT_EQ(CpMirrorVar().minDeltaTemp, 100);
    // The values now match the device, so the edit is over and Apply is switched off.
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_FALSE(frmMain().ProgressBar().visible());
}

TEST_F(DialogTest, ANegativeOffsetIsNeitherSentNorSaved)
{
    setDeviceRaw("offsetTemp", QByteArray("\xFF\x9C", 2)); // -100
    display();
    EXPECT_EQ(box(3).text(), "-1.0");
    // The range message has to be in before the journal position is taken and the send starts, or
    // the count of three below would depend on timing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages().isEmpty(); }, 3000)) << "the first paint checks";
    EXPECT_EQ(box(3).foreColor(), kRed);
    const int64_t journalFrom = model->journalRows().back().id;
    // A valid edit, so there is something to send and only the offset can stop it.
    box(0).setText("1.0");
    device().WriteParameters();
    frmMain().SaveParameters();
    // One message each from the first paint, the send and the save.
    EXPECT_EQ(messages(), QStringList(3, "One or more values read are out of range !||Please check the red marked values."));
    EXPECT_EQ(model->journalRows(journalFrom).size(), 0u);
    EXPECT_EQ(dialogs->last().kind, "MsgBox") << "no file dialog";
    // The refused send leaves the edit standing.
    EXPECT_TRUE(frmMain().changedFlag());
}

TEST_F(DialogTest, SendWritesTheRecordAndReadsItBack)
{
    // A divider of 10 on the device, so the 1 found after the send must come from the check before
    // it.
    setDeviceRaw("Gain", QByteArray("\x00\x05\x00\x0A", 4));
    display();
    // Set after Display, which puts the mode to 0 itself; finding 2 again afterwards shows that
    // the send restores the mode it met.
    plugIn().gSystem->put(5, Variant(int16_t(2)));
    box(2).setText("45");
    device().WriteParameters();
    EXPECT_EQ(deviceRaw("maxSendTime"), QByteArray("\x69\x78", 2)); // 27000
    EXPECT_EQ(deviceRaw("Gain"), QByteArray("\x00\x05\x00\x01", 4));
    EXPECT_EQ(plugIn().gSystem->get(5).toInt16(), 2);
    // The read-back fills the box anew: 27000 / 600 is 45.
    EXPECT_EQ(box(2).text(), "45");
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_FALSE(frmMain().CommandButton(2).enabled());
    EXPECT_EQ(statusText(), "Finished !");
    EXPECT_TRUE(frmMain().enabled());
    // The pointer is back to the default once the send is over.
    EXPECT_EQ(frmMain().mousePointer(), 0);
}

TEST_F(DialogTest, ARefusedWriteIsNamedOnceAndStaysAnEditToSend)
{
    display();
    box(2).setText("45");
    // Only the write of this one CP is refused; the others go through, and so the message names it
    // alone.
    refuse("cp", deviceCp("maxSendTime").id, "5", "put");
    device().WriteParameters();
    EXPECT_EQ(messages(), QStringList{"Some Parameters could not be sent to TempSensor :||maxSendTime||The dialog shows "
                                      "the values the device holds now."});
    EXPECT_EQ(box(2).text(), "30") << "the device's own value, read back";
    // The box already shows the device's value, but the change did not arrive, so the dialog still
    // counts as edited and Apply stays on.
    EXPECT_TRUE(frmMain().changedFlag());
    EXPECT_TRUE(frmMain().CommandButton(2).enabled());
    EXPECT_NE(statusText(), "Finished !");
    EXPECT_TRUE(frmMain().enabled());
    EXPECT_FALSE(frmMain().ProgressBar().visible());
}

TEST_F(DialogTest, AFreshParameterFileHasTheRecordFromByte200AndLoadsBack)
{
    display();
    const QString file = dir.filePath("sensor.dat");
    dialogs->answerFile(file);
    frmMain().SaveParameters();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 225);
    // Each text follows its length in two bytes, low byte first: 13 and 3 characters, 20 bytes in
    // all. The literal is split before 1.0 because the hex escape would otherwise take in the
    // digit 1.
    EXPECT_EQ(bytes.left(20), QByteArray("\x0D\x00Varnel Belrix\x03\x00" "1.0", 20));
    // Offset 199 is byte 200 counted from 1. After two leading bytes come six fields of four
    // bytes, low byte first, unlike the CPs on the device: E4 0C is 3300 and 50 46 is 18000. The
    // length is given because the data contains zero bytes.
    EXPECT_EQ(bytes.mid(199), QByteArray("\x00\x00\x32\x00\x00\x00\xE4\x0C\x00\x00\x50\x46\x00\x00"
                                         "\x96\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00", 26));

    // Cleared, so the values compared below can only come from the file.
    CpMirrorVar() = {};
    dialogs->answerFile(file);
    frmMain().LoadParameters();
    EXPECT_EQ(CpMirrorVar(), (CpMirrorRecord{{}, 50, 3300, 18000, 150, 1, 1}));
    EXPECT_EQ(boxTexts(), (QStringList{"0.5", "5", "30", "1.5", "1"}));
    // Loading changes the record but not the device, so it counts as an edit still to be sent.
    EXPECT_TRUE(frmMain().changedFlag());
}

} // namespace belrixtest
