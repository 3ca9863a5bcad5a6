#include "ShellFixture.h"

#include "TransferSupport.h"

#include "forms/Buttons.h"
#include "forms/ProgressBar.h"

#include <QCoreApplication>

namespace fwtest {
namespace {

// Pages that leave the changed flag alone, as the second revision's do, and say when they are
// filled.
class OrderDevice : public TestDevice {
public:
    void SetGeneralControls() override { log << "SetGeneralControls"; }
};

struct RetrieveCase {
    const char *name;
    RetrieveSteps steps;
    QStringList order;
    bool deviceAsked;
    bool changedAfter;
};

class RetrieveTest : public ShellFixture, public ::testing::WithParamInterface<RetrieveCase> {};

// One retrieve for both revisions: each form reads, checks and refills in its own order, asks the
// device only where it should, and clears the changed flag itself only where its pages do not.
TEST_P(RetrieveTest, RunsTheStepsOfItsForm)
{
    const RetrieveCase &c = GetParam();
    auto orderDevice = std::make_shared<OrderDevice>();
    device = orderDevice;
    installMainDialogHooks(device);
    openActuator();
    frmMain_Form &form = display();
    QCoreApplication::processEvents();
    form.setChangedFlag(true);
    form.CommandButton(2).setEnabled(true);
    device->log.clear();
    dialogs->answer(forms::MsgBoxResult::Yes);

    RetrieveParameters(*device, c.steps, {2550, 60, false}, [&] { device->log << "ReadSettings"; });

    EXPECT_EQ(device->log, c.order);
    bool asked = false;
    for (const auto &row : model->journalRows())
        asked = asked || row.kind == "call-38";
    EXPECT_EQ(asked, c.deviceAsked);
    EXPECT_EQ(form.changedFlag(), c.changedAfter);
    EXPECT_EQ(form.CommandButton(2).enabled(), c.changedAfter);
    EXPECT_TRUE(form.enabled());
    EXPECT_FALSE(form.ProgressBar().visible());
}

const QStringList kRefillThenCheck{"ReadSettings", "SetGeneralControls", "CheckValues"};
const QStringList kCheckThenRefill{"ReadSettings", "CheckValues", "SetGeneralControls"};

INSTANTIATE_TEST_SUITE_P(
    Forms, RetrieveTest,
    ::testing::Values(RetrieveCase{"FirstRevision", kFirstRevisionRetrieve, kRefillThenCheck, true, true},
                      RetrieveCase{"SecondRevision", rev2::kRetrieve, kCheckThenRefill, true, false},
                      RetrieveCase{"NotAskingTheDevice", {RetrieveSteps::Check::BeforeRefill, false, true}, kCheckThenRefill,
                                   false, false},
                      RetrieveCase{"WithoutCheck", {RetrieveSteps::Check::None, false, true},
                                   {"ReadSettings", "SetGeneralControls"}, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace fwtest
