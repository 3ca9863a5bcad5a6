// The pages as the user sees them. With QOR_SCREENSHOT_DIR set, each page's picture is written
// there in advanced mode (the README's screenshots come from this).
#include "DialogFixture.h"

#include "forms/MenuBar.h"
#include "forms/TabStrip.h"
#include "forms/UserInput.h"

#include <QFontMetrics>
#include <QImage>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

using namespace arvoldtest;

TEST_F(DialogFixture, EachTabShowsItsPageAndOnlySomePagesHaveAdvancedRows)
{
    display();
    EXPECT_EQ(showEachPage({"general", "occupancy", "daylight", "clock", "manual", "operation"}),
              (std::vector<bool>{true, true, false, true, true, false}));
}

TEST_F(DialogFixture, TheTabsAreAsWideAsTheirCaptionsAndTheChosenOneIsAlwaysInView)
{
    frmMain_Form &form = display();
    auto *bar = form.tbs().widget()->findChild<QTabBar *>();
    auto arrowsFrom = [&] {
        int from = bar->width();
        for (auto *b : bar->findChildren<QToolButton *>())
            if (b->isVisible())
                from = std::min(from, b->x());
        return from;
    };
    for (bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "advanced mode" : "basic mode");
        if (advanced)
            forms::UserInput::click(form.ActiveBar(), "MainAdvanced");
        ASSERT_EQ(mainDialogValues().gAdvancedMode.isTrue(), advanced);
        const QFontMetrics fm(bar->font());
        int total = 0;
        for (int i = 0; i < bar->count(); ++i) {
            const int caption = fm.size(Qt::TextShowMnemonic, bar->tabText(i)).width();
            EXPECT_EQ(bar->tabRect(i).width(), caption + 12) << bar->tabText(i).toStdString();
            total += bar->tabRect(i).width();
        }
        // Wider together than the strip, the tabs keep the arrows; each chosen tab is in view.
        EXPECT_EQ(arrowsFrom() < bar->width(), total > bar->width());
        for (int tab : {6, 1, 4, 5, 3, 2}) {
            forms::UserInput::click(form.tbs(), QString::number(tab));
            const QRect r = bar->tabRect(tab - 1);
            EXPECT_TRUE(r.left() >= 0 && r.right() < arrowsFrom()) << tab;
            EXPECT_EQ(form.currentPage(), tab - 1);
        }
    }
}
