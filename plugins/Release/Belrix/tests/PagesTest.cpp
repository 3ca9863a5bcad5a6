// The pages as the user sees them. With QOR_SCREENSHOT_DIR set, each page's picture is written
// there (the README's screenshots come from this).
#include "BelrixFixture.h"

#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/Picture.h"
#include "forms/TabStrip.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace belrixtest {

TEST_F(BelrixFixture, EachTabShowsItsPageAndTheOperationPageTakesNoInput)
{
    frmMain_Form &form = display();
    model->setNvRaw(temperatureNvId(), QByteArray("\x08\x66", 2), "test"); // 21.5 °C
    device().lns_OnNetworkVariableUpdate();
    clickEachTab({"configuration", "operation"}, 210);
    EXPECT_FALSE(form.control("Frame", 1).enabled()) << "the Operation page's inner frame stays disabled";
    EXPECT_FALSE(form.ctl<forms::TextBox>("txtTemperature").widget()->isEnabled());
    EXPECT_TRUE(form.TextBox(0).widget()->isEnabled());
}

TEST_F(BelrixFixture, TheColourBlendRunsFromBlueToRed)
{
    display();
    auto &image = frmMain().ctl<forms::Image>("imgColorBlend");
    EXPECT_TRUE(image.stretch());
    const QImage blend = image.picture()->pixmap().toImage();
    ASSERT_EQ(blend.size(), QSize(300, 25));
    EXPECT_EQ(blend.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(blend.pixel(299, 24), qRgb(255, 0, 0));
    EXPECT_EQ(qRed(blend.pixel(150, 12)) + qBlue(blend.pixel(150, 12)), 255);
    EXPECT_EQ(blend.pixel(150, 0), blend.pixel(150, 24)) << "every row the same";
    // Drawn in its colours inside the Operation page's disabled frame, stretched over the image.
    frmMain().tbs().select(2);
    const QImage drawn = image.widget()->grab().toImage();
    const QColor left = drawn.pixelColor(2, 5), right = drawn.pixelColor(drawn.width() - 2, 5);
    EXPECT_TRUE(left.blue() > 240 && left.red() < 15 && left.green() == 0) << left.name().toStdString();
    EXPECT_TRUE(right.red() > 240 && right.blue() < 15 && right.green() == 0) << right.name().toStdString();
}

} // namespace belrixtest
