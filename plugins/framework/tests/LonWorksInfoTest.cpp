/*
 * Opens the information window from the Help menu of the main dialog and checks the names it shows
 * for the opened block. The names come from the session, so openActuator has to run before the
 * window is shown. The main dialog owns the window and keeps it after a close, to be loaded again
 * at the next call.
 */
#include "ShellFixture.h"

#include "frmLonWorksInfo.h"

#include "forms/Buttons.h"
#include "forms/Labels.h"

#include <QImage>

namespace fwtest {
namespace {

class LonWorksInfoTest : public ShellFixture {
protected:
    // Goes through the menu tool as a user would, so an error takes the same way to the error
    // handler.
    void showInfo()
    {
        frmMain().ActiveBar().ToolClick(frmMain().ActiveBar().tool("MenuHelp", "LonInfo"));
    }
    QString text(const char *box) { return frmMain().informationWindow()->ctl<forms::TextBox>(box).text(); }
};

TEST_F(LonWorksInfoTest, ShowsWhereTheBlockLivesUnderItsOwnCaption)
{
    openActuator();
    frmMain_Form &form = display();
    showInfo();
    frmLonWorksInfo_Form *info = form.informationWindow();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->visible());
    EXPECT_EQ(info->caption(), "Lonworks®-Info");
    EXPECT_EQ(text("txtNetwork"), "Net");
    // Only the end is compared, which leaves room for a path in front of the name.
    EXPECT_TRUE(text("txtSubsystem").endsWith("Floor"));
    EXPECT_EQ(text("txtAppDevice"), "Dev1");
    EXPECT_EQ(text("txtLonMarkObject"), "Actuator");
    EXPECT_EQ(info->ctl<forms::Label>("lblNetwork").caption(), "Network :");
    EXPECT_EQ(info->ctl<forms::TextBox>("txtAppDevice").toolTipText(), "Device Name");
    EXPECT_EQ(info->ctl<forms::CommandButton>("Button", 0).caption(), "Close");
    EXPECT_TRUE(form.enabled()) << "the main dialog stays usable";
}

TEST_F(LonWorksInfoTest, TheNamesInTheirDisabledFrameDrawInTheirOwnColours)
{
    openActuator();
    display();
    showInfo();
    frmLonWorksInfo_Form *info = frmMain().informationWindow();
    forms::Control &frame = info->control("fraInfo");
    ASSERT_FALSE(frame.enabled());
    QWidget *name = info->control("txtAppDevice").widget();
    // A disabled parent normally greys its children. Equal pictures with the frame disabled and
    // enabled show that the name keeps its colours.
    const QImage shown = name->grab().toImage();
    frame.setEnabled(true);
    EXPECT_EQ(name->grab().toImage(), shown);
    frame.setEnabled(false);
}

TEST_F(LonWorksInfoTest, CloseAndShowAgainReadsTheNamesAnewInTheSameWindow)
{
    openActuator();
    frmMain_Form &form = display();
    showInfo();
    frmLonWorksInfo_Form *first = form.informationWindow();
    first->ctl<forms::CommandButton>("Button", 0).press();
    EXPECT_FALSE(first->isLoaded());

    // Switching the tips off between the two calls shows that reloading sets the controls up again
    // instead of showing the old state.
    plugIn().gToolTips = VbFalse;
    showInfo();
    EXPECT_EQ(form.informationWindow(), first);
    EXPECT_TRUE(first->isLoaded());
    EXPECT_EQ(text("txtAppDevice"), "Dev1");
    EXPECT_EQ(first->ctl<forms::TextBox>("txtAppDevice").toolTipText(), "");
}

TEST_F(LonWorksInfoTest, ANameThatCannotBeReadIsReportedByShowInfo)
{
    // The chain is empty, so the first access to it raises error 91, which must be reported and
    // leave the main dialog loaded.
    frmMain_Form &form = display(); // no LNS session open
    showInfo();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].procedure, "ShowInfo");
    EXPECT_EQ(reported[0].number, ErrNo::ObjectNotSet);
    EXPECT_TRUE(traces.contains("[frmMain] Private Sub ShowInfo()"));
    EXPECT_TRUE(form.isLoaded());
}

} // namespace
} // namespace fwtest
