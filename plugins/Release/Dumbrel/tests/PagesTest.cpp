// The pages as the user sees them. With QOR_SCREENSHOT_DIR set, each page's picture is written
// there (the README's screenshots come from this).
#include "DumbrelFixture.h"

#include "frmLNS.h"

#include "forms/ComboBox.h"
#include "forms/Labels.h"
#include "forms/ListView.h"
#include "forms/TabStrip.h"
#include "forms/UserInput.h"

#include <QWidget>

namespace dumbreltest {

TEST_F(DumbrelFixture, EachTabShowsItsPageAndTheOperationPageTakesNoInput)
{
    const QByteArray commands[] = {QByteArray("\x01\x64", 2), QByteArray("\x05\x96", 2), QByteArray("\x03\x05", 2),
                                   QByteArray("\x04\x00", 2), QByteArray("\x00\x00", 2), QByteArray("\x00\x03", 2)};
    for (int n = 1; n <= 6; ++n)
        setCommand(n, commands[n - 1]);
    frmMain_Form &form = display();
    const char *const names[] = {"configuration", "operation"};
    for (int16_t tab : {2, 1}) {
        forms::UserInput::click(form.tbs(), QString::number(tab));
        const int16_t page = int16_t(tab - 1);
        EXPECT_EQ(form.currentPage(), page);
        EXPECT_EQ(form.fraTabStrip(page).left(), 210);
        EXPECT_EQ(form.fraTabStrip(int16_t(1 - page)).left(), -20000);
        form.screenshot(QStringLiteral("page%1-%2").arg(tab).arg(QString::fromLatin1(names[page])));
    }
    EXPECT_FALSE(form.control("Frame", 2).enabled()) << "the Operation page's inner frame stays disabled";
    EXPECT_FALSE(form.TextBox(kPresetBox).widget()->isEnabled());
    EXPECT_TRUE(form.TextBox(0).widget()->isEnabled());
    EXPECT_EQ(form.ctl<forms::ComboBox>("cmbIrGroup").listCount(), 7);
    EXPECT_EQ(form.ctl<forms::ComboBox>("cmbIrGroup").list(6), "G");
    auto &columns = form.ctl<forms::ListView>("lvwLatestCommand").columnHeaders();
    EXPECT_EQ((QStringList{columns[1].text, columns[2].text, columns[3].text, columns[4].text}),
              (QStringList{"Ch.", "Objectname", "Latest Command", "%"}));
    EXPECT_EQ(form.ctl<forms::Label>("Label", 7).caption(), "[min]");
    EXPECT_EQ(form.control("Frame", 0).get("Caption").toString(), "Ir Group");
}

} // namespace dumbreltest
