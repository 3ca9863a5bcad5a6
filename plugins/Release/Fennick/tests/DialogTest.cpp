// The dialog as the user meets it: the pages of each template, the LED function groups, the
// location box, the emergency commands and live state, and the parameter-file save.
#include "FennickFixture.h"

#include "forms/ImageList.h"
#include "forms/Labels.h"
#include "forms/StatusBar.h"
#include "forms/TabStrip.h"
#include "forms/UserInput.h"
#include "frmLonWorksInfo.h"

#include <QFile>

namespace fennicktest {

namespace {
// A literal "\0" would convert to an empty QString, so the terminator the tests append is built
// from a QChar.
const QString kNul(QChar(0));
} // namespace

class DialogTest : public FennickFixture {
protected:
    // Captions come in strip order, so comparing the list checks both which tabs exist and their
    // sequence.
    QStringList tabCaptions()
    {
        QStringList out;
        for (const auto &t : frmMain().tbs().tabs().items())
            out << t->caption;
        return out;
    }
    // Goes by frame index, not by tab: entry 2 is the location page wherever its tab stands. A tag
    // is the tab position counted from zero, and "123" marks a page that has no tab in this
    // template.
    QStringList pageTags()
    {
        QStringList out;
        for (int16_t i = 0; i < 3; ++i)
            out << frmMain().fraTabStrip(i).tag();
        return out;
    }
    // Each group box as "value/enabled": 15, 14, 10, 13, 12.
    QStringList groupBoxes()
    {
        // A trailing "x" marks a disabled box, so "0x" is unchecked and locked. The first three
        // boxes form one exclusive group (infrared) and the last two another, which is why 10
        // stands before 13.
        QStringList out;
        for (int16_t bit : {15, 14, 10, 13, 12})
            out << QStringLiteral("%1%2").arg(bitBox(bit).value()).arg(bitBox(bit).enabled() ? "" : "x");
        return out;
    }
    // Changes the CP at the node and reads again into the open dialog, so a case starts from the
    // box states the previous one left.
    void refill(const QByteArray &led)
    {
        setDeviceRaw("LedFunction", led);
        device().ReadParameters();
    }
    bool applyEnabled() { return frmMain().CommandButton(2).enabled(); }
    QString stateBox(int16_t i) { return frmMain().TextBox(i).text(); }
};

// Opens each template in turn and compares tabs, page tags, sizes and icon, then clicks through
// the tabs. Without a LED page the form shrinks from 5880 to 4275 and the buttons move up with it,
// from 4590 to 2620.
TEST_F(DialogTest, EachTemplateGetsItsTabsPagesSizesAndIcon)
{
    const struct {
        Template kind;
        QStringList tabs, tags;
        float height, stripHeight, locationHeight;
        int icon;
    } cases[] = {
        {Template::Led, {"LED Configuratio&n", "&Location"}, {"0", "123", "1"}, 5880, 4470, 3985, 3},
        {Template::Emergency, {"&Emergency", "&Location"}, {"123", "0", "1"}, 4275, 2500, 2040, 2},
        {Template::Basic, {"&Location"}, {"123", "123", "0"}, 4275, 2500, 2070, 1},
        // Both optional CPs: every page in its own tab, the design sizes.
        {Template::Both, {"LED Configuratio&n", "&Emergency", "&Location"}, {"0", "1", "2"}, 5880, 4470, 3985, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tabs.join(',').toStdString());
        open(c.kind);
        frmMain_Form &form = display();
        EXPECT_TRUE(form.visible());
        EXPECT_TRUE(reported.empty());
        EXPECT_EQ(tabCaptions(), c.tabs);
        EXPECT_EQ(pageTags(), c.tags);
        EXPECT_EQ(form.height(), c.height);
        EXPECT_EQ(form.tbs().height(), c.stripHeight);
        EXPECT_EQ(form.fraTabStrip(2).height(), c.locationHeight);
        EXPECT_EQ(form.width(), 4500);
        auto &icons = form.ctl<forms::ImageList>("ImgSmallIcons");
        EXPECT_EQ(form.icon(), icons.pictureOf(Variant(int32_t(c.icon))));
        EXPECT_EQ(form.lonWorksInfo().icon(), form.icon());
        EXPECT_EQ(form.CommandButton(0).top(), c.height == 5880 ? 4590 : 2620);
        const bool emergency = c.kind == Template::Emergency || c.kind == Template::Both;
        // The monitored NV exists only where the template has the emergency page, so the state
        // boxes are checked just for those two.
        EXPECT_EQ(bool(plugIn().gMonitoredNv), emergency);
        if (emergency) {
            EXPECT_EQ(stateBox(17), "N. C.") << "until the first update";
            EXPECT_EQ(plugIn().gMonitoredNv->get(30).toInt16(), 1);
        }
        // Each tab shows the page whose Tag is its position; every other page is parked.
        for (int tab = int(c.tabs.size()); tab >= 1; --tab) {
            // Tabs are clicked by position from 1 while tags count from 0. On the LED template,
            // tab 2 looks for tag "1", which is page 2: that page moves to 210, and page 1 with
            // tag "123" stays at -20000.
            forms::UserInput::click(form.tbs(), QString::number(tab));
            for (int16_t page = 0; page < 3; ++page) {
                const bool shown = form.fraTabStrip(page).tag() == QString::number(tab - 1);
                EXPECT_EQ(form.fraTabStrip(page).left(), shown ? 210 : -20000) << tab << "/" << page;
                EXPECT_EQ(form.fraTabStrip(page).enabled(), shown) << tab << "/" << page;
            }
        }
    }
}

// Several bits of one group can be set in the device although the dialog shows one. The display
// picks the first in the order 15, 14, 10 or 13, 12 and locks the partners, while the record keeps
// the value as read.
TEST_F(DialogTest, TheFirstBitOfAGroupWinsAndARefillMakesTheBoxesUsableAgain)
{
    // The first byte is the high one: 84 00 is 0x8400, bits 15 and 10. Box 15 is checked, 14 and
    // 10 are locked, and the other group stays free.
    setDeviceRaw("LedFunction", QByteArray("\x84\x00", 2));
    display();
    EXPECT_EQ(groupBoxes(), (QStringList{"1", "0x", "0x", "0", "0"}));
    EXPECT_EQ(CpMirrorVar().LedFunction, 0x8400) << "the record keeps the bit its box does not show";
    const qint64 from = lastJournalId();
    device().WriteParameters();
    // Bit 10 goes back to the device although its box is unchecked, since no click has rebuilt the
    // group.
    EXPECT_EQ(cpWrites(from).last(), "LedFunction 84 00");

    // Each row needs boxes that the row before had locked. 30 01 sets bits 13, 12 and 0: 13 wins,
    // 12 is locked, and 15 and 10, locked by 40 00, must be usable again.
    const struct {
        QByteArray led;
        QStringList boxes;
    } refills[] = {
        {QByteArray("\x40\x00", 2), {"0x", "1", "0x", "0", "0"}},
        {QByteArray("\x30\x01", 2), {"0", "0", "0", "1", "0x"}},
        {QByteArray("\x14\x00", 2), {"0x", "0x", "1", "0x", "1"}},
        {QByteArray("\x00\x00", 2), {"0", "0", "0", "0", "0"}},
    };
    for (const auto &r : refills) {
        refill(r.led);
        EXPECT_EQ(groupBoxes(), r.boxes) << r.led.toHex().toStdString();
        // Filling the boxes from the device must not count as a user's change.
        EXPECT_FALSE(applyEnabled());
    }
}

// Follows one value through a series of clicks: 0x8403, 0x0003, 0x4003, 0x5003, 0x5002, 0x5802.
// The steps build on each other, so their order cannot be changed.
TEST_F(DialogTest, AClickInAGroupClearsThePartnersAndKeepsTheOtherBits)
{
    setDeviceRaw("LedFunction", QByteArray("\x84\x03", 2));
    display();
    // Unchecking 15: no infrared box shows a bit, so none is sent.
    forms::UserInput::click(bitBox(15));
    // Bit 10 was set but not shown, and it goes together with 15. Bits 1 and 0 lie outside the
    // groups and survive.
    EXPECT_EQ(CpMirrorVar().LedFunction, 0x0003);
    EXPECT_EQ(groupBoxes(), (QStringList{"0", "0", "0", "0", "0"}));
    EXPECT_TRUE(applyEnabled());
    EXPECT_TRUE(frmMain().changedFlag());

    forms::UserInput::click(bitBox(14));
    EXPECT_EQ(CpMirrorVar().LedFunction, 0x4003);
    EXPECT_EQ(groupBoxes(), (QStringList{"0x", "1", "0x", "0", "0"}));
    forms::UserInput::click(bitBox(12));
    EXPECT_EQ(groupBoxes(), (QStringList{"0x", "1", "0x", "0x", "1"}));
    // Boxes without a group change their bit alone.
    forms::UserInput::click(bitBox(0));
    forms::UserInput::click(bitBox(11));
    // Box 0 was checked and its click clears bit 0, giving 0x5002; box 11 then adds 0x0800.
    EXPECT_EQ(CpMirrorVar().LedFunction, 0x5802);
    EXPECT_EQ(groupBoxes(), (QStringList{"0x", "1", "0x", "0x", "1"}));

    // The journal position is taken before the click so that only the writes of this Apply are
    // looked at.
    const qint64 from = lastJournalId();
    forms::UserInput::click(frmMain().CommandButton(2));
    EXPECT_EQ(cpWrites(from).last(), "LedFunction 58 02");
    EXPECT_FALSE(applyEnabled());
}

TEST_F(DialogTest, TheLocationBoxShowsTheTextUpToItsZeroAndTypingEndsItWithOne)
{
    // The explicit length 9 keeps the bytes behind the first zero. "Old" must stay out of the box,
    // yet remain in the 31 characters of the record until the user types.
    setDeviceRaw("LocationLabel", label(QByteArray("Hall\0\0Old", 9)));
    display();
    EXPECT_EQ(frmMain().TextBox(0).text(), "Hall");
    EXPECT_EQ(CpMirrorVar().Location.size(), 31) << "filling the box changes nothing";
    EXPECT_FALSE(applyEnabled());

    // The fixture's default template has all three pages, so the location page is tab 3 here.
    forms::UserInput::click(frmMain().tbs(), "3");
    frmMain().TextBox(0).setText({});
    // The text has 32 characters. The box takes 30, up to "sid", and the record adds the zero,
    // which fills the 31 bytes of the CP exactly.
    forms::UserInput::typeText(frmMain().TextBox(0), "Kitchen, first floor; east side!");
    EXPECT_EQ(CpMirrorVar().Location, "Kitchen, first floor; east si" + QString("d") + kNul) << "30 characters at most";
    EXPECT_TRUE(applyEnabled());
    const qint64 from = lastJournalId();
    device().WriteParameters();
    EXPECT_EQ(deviceCp("LocationLabel").raw, label("Kitchen, first floor; east sid"));
    // Two CPs are written although only the text was edited.
    EXPECT_EQ(cpWrites(from).size(), 2);
    EXPECT_EQ(frmMain().TextBox(0).text(), "Kitchen, first floor; east sid");
}

TEST_F(DialogTest, TheEmergencyStateShowsLiveWithoutMarkingAChange)
{
    display();
    const struct {
        QByteArray raw;
        QString state, value;
    } updates[] = {
        {QByteArray("\xC8\x01", 2), "On", "100.0"},
        {QByteArray("\x00\x00", 2), "Off", "0.0"},
        {QByteArray("\x05\xFF", 2), "On", "2.5"},
    };
    for (const auto &u : updates) {
        model->setNvRaw(deviceNvId("nvoEmergencyState"), u.raw, "test");
        // The model only stores the new value; the hook is called by hand to make the dialog read
        // and show it.
        device().lns_OnNetworkVariableUpdate();
        EXPECT_EQ(stateBox(17), u.state);
        EXPECT_EQ(stateBox(18), u.value);
    }
    EXPECT_FALSE(frmMain().TextBox(18).visible());
    EXPECT_FALSE(frmMain().changedFlag());
    // A state that cannot be read leaves the boxes as they were.
    refuse("nv", deviceNvId("nvoEmergencyState"), "20", "get");
    // The NV now refuses reading, so the boxes keep the "On" of the last update and no error is
    // reported.
    device().lns_OnNetworkVariableUpdate();
    EXPECT_EQ(stateBox(17), "On");
    EXPECT_TRUE(reported.empty());
}

// The commands go out at once as NV writes. They touch no CP and leave the change flag alone, so
// there is nothing to apply afterwards.
TEST_F(DialogTest, ActiveAndRestoreSendTheirCommandsAndAFailureIsSaid)
{
    display();
    forms::UserInput::click(frmMain().tbs(), "2");
    qint64 from = lastJournalId();
    forms::UserInput::click(frmMain().CommandButton(4));
    forms::UserInput::click(frmMain().CommandButton(5));
    EXPECT_EQ(journal("nv-write", from), (QStringList{"nviEmergencyCmd 02 02", "nviEmergencyCmd 00 00"}));
    EXPECT_TRUE(cpWrites(from).isEmpty());
    EXPECT_FALSE(frmMain().changedFlag());
    EXPECT_TRUE(messages().isEmpty());

    // Only writing is refused from here on, after the dialog has opened and both buttons have
    // worked. The failure must show in the message and in the status bar with the same text.
    refuse("nv", deviceNvId("nviEmergencyCmd"), "20", "put");
    from = lastJournalId();
    forms::UserInput::click(frmMain().CommandButton(4));
    EXPECT_TRUE(journal("nv-write", from).isEmpty());
    EXPECT_EQ(messages(), QStringList{"The command \"Active\" could not be sent to the device."});
    EXPECT_EQ(frmMain().StatusBar().panels()[1].get("Text").toString(), messages()[0]);
}

TEST_F(DialogTest, ACommandNvThatCannotBeReadAtTheStartDisablesBothCommands)
{
    // The refusal has to be in place before display(), because the probe runs while the dialog
    // opens.
    refuse("nv", deviceNvId("nviEmergencyCmd"), "20", "get");
    frmMain_Form &form = display();
    EXPECT_FALSE(form.CommandButton(4).enabled());
    EXPECT_FALSE(form.CommandButton(5).enabled());
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(reported.empty()) << "the probe reports nothing";
}

TEST_F(DialogTest, AnErrorAfterTheProbeIsReportedAndTheDialogStillShown)
{
    // Errors after the emergency probe go to the error manager, not passed over.
    refuse("system", 0, "79", "call");
    // The scripted answer to the error manager lets the opening go on, so the form can still be
    // checked as visible.
    answer = 1;
    frmMain_Form &form = display();
    EXPECT_EQ(reported, std::vector<int32_t>{70});
    EXPECT_TRUE(form.visible());
}

TEST_F(DialogTest, ACancelledSaveWritesNothingOverTheLastFile)
{
    display();
    const QString path = dir.filePath("node.dat");
    // A second, different record is set before the cancelled save; with equal data an unwanted
    // write would leave the same bytes and go unnoticed.
    CpMirrorVar() = {1, "Hall" + kNul};
    dialogs->answerFile(path);
    frmMain().SaveParameters();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray first = saved.readAll();
    saved.close();
    EXPECT_EQ(first.size(), 210);

    CpMirrorVar() = {2, "Kitchen" + kNul};
    dialogs->answerCancel();
    frmMain().SaveParameters();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), first);
    EXPECT_TRUE(messages().isEmpty()) << "no value check before saving";
}

} // namespace fennicktest
