// The pages as the user sees them. With QOR_SCREENSHOT_DIR set, each page's picture is written
// there in advanced mode (the README's screenshots come from this).
#include "DialogFixture.h"

#include "forms/TabStrip.h"

#include <QImage>
#include <QWidget>

using namespace arvoldtest;

namespace {
const char *const kPageNames[] = {"general", "occupancy", "daylight", "clock", "manual", "operation"};

QImage pictureOf(frmMain_Form &form, int page)
{
    form.tbs().select(page + 1);
    return form.window()->grab().toImage();
}

void setAdvanced(bool on)
{
    mainDialogValues().gAdvancedMode = VbBool::fromBool(on);
    mainDialogHooks().ShowAdvancedFrames();
}
} // namespace

TEST_F(DialogFixture, EachTabShowsItsPageAndOnlySomePagesHaveAdvancedRows)
{
    frmMain_Form &form = display();
    struct Case {
        int page;
        bool changesInAdvancedMode;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, true}, {4, true}, {5, false}};
    for (const Case &c : cases) {
        setAdvanced(false);
        const QImage basic = pictureOf(form, c.page);
        EXPECT_EQ(form.currentPage(), c.page);
        EXPECT_EQ(form.fraTabStrip(int16_t(c.page)).left(), 200);
        setAdvanced(true);
        const QImage advanced = pictureOf(form, c.page);
        EXPECT_EQ(basic != advanced, c.changesInAdvancedMode) << kPageNames[c.page];
        form.screenshot(QStringLiteral("page%1-%2").arg(c.page + 1).arg(QString::fromLatin1(kPageNames[c.page])));
    }
}
