// The pages as the user sees them. With QOR_SCREENSHOT_DIR set, each page's picture is written
// there (the README's screenshots come from this).
#include "DumbrelFixture.h"

#include "frmLNS.h"

#include "forms/ComboBox.h"
#include "forms/Labels.h"
#include "forms/ListView.h"
#include "forms/TabStrip.h"

#include <QWidget>

namespace dumbreltest {

TEST_F(DumbrelFixture, EachTabShowsItsPageAndTheOperationPageTakesNoInput)
{
    // Entry n - 1 is the command of object n, the sixth being the preset object's. The explicit
    // length of 2 is needed because a zero byte would otherwise end the array early.
    const QByteArray commands[] = {QByteArray("\x01\x64", 2), QByteArray("\x05\x96", 2), QByteArray("\x03\x05", 2),
                                   QByteArray("\x04\x00", 2), QByteArray("\x00\x00", 2), QByteArray("\x00\x03", 2)};
    // The commands are set before display(), so the dialog already finds them when it opens.
    for (int n = 1; n <= 6; ++n)
        setCommand(n, commands[n - 1]);
    frmMain_Form &form = display();
    clickEachTab({"configuration", "operation"}, 210);
    EXPECT_FALSE(form.control("Frame", 2).enabled()) << "the Operation page's inner frame stays disabled";
    // QWidget::isEnabled() also counts disabled parents, so a box inside a disabled frame reports
    // false without being disabled itself. Box 0 is the counter-check that the dialog as a whole
    // still takes input.
    EXPECT_FALSE(form.TextBox(kPresetBox).widget()->isEnabled());
    EXPECT_TRUE(form.TextBox(0).widget()->isEnabled());
    EXPECT_EQ(form.ctl<forms::ComboBox>("cmbIrGroup").listCount(), 7);
    // The list index starts at 0, so 6 is the last of the seven groups.
    EXPECT_EQ(form.ctl<forms::ComboBox>("cmbIrGroup").list(6), "G");
    auto &columns = form.ctl<forms::ListView>("lvwLatestCommand").columnHeaders();
    EXPECT_EQ((QStringList{columns[1].text, columns[2].text, columns[3].text, columns[4].text}),
              (QStringList{"Ch.", "Objectname", "Latest Command", "%"}));
    EXPECT_EQ(form.ctl<forms::Label>("Label", 7).caption(), "[min]");
    EXPECT_EQ(form.control("Frame", 0).get("Caption").toString(), "Ir Group");
}

} // namespace dumbreltest
