// The splash window as the plug-ins prepare it at start-up: bar and status line pinned over a
// picture, no margin. With QOR_SCREENSHOT_DIR set, the window leaves a picture of itself there.
#include "SplashFixture.h"

#include "forms/FontObject.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace qor;

namespace {
// A start-up picture of 460 x 380 pixels (6900 x 5700 twips).
ObjectRef startUpPicture()
{
    QImage image(460, 380, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 460, 380);
    g.setColorAt(0, QColor(0x2F, 0x97, 0x00));
    g.setColorAt(1, QColor(0x10, 0x40, 0x10));
    // Covers the whole image, so no pixel keeps its undefined start value.
    p.fillRect(image.rect(), g);
    return forms::pictureFromImage(image);
}
} // namespace

// Follows the start-up sequence: empty texts and the picture first, then the bar, the margin and
// the pinned status line, and progress only after the show.
TEST_F(SplashTest, PreparedAsThePlugInsDoIt)
{
    splash->QorSplashBackColor(0x2F9700);
    splash->QorSplashCompanyText("");
    splash->QorSplashCopyrightText("");
    splash->QorSplashLicense1Text("");
    splash->QorSplashLicense2Text("");
    splash->QorSplashLicense3Text("");
    splash->QorSplashProductText("");
    splash->QorSplashPicture(startUpPicture());
    splash->QorSplashProgressBarVisible(VbTrue);
    splash->QorSplashVersionColor(0);
    splash->QorSplashVersionText("");
    splash->QorSplashProgressBarLeftPos(3790);
    // This pins the bar. Without the pin, the layout that the zero border width triggers below
    // would move it to 5700 - 235 - 135 = 5330.
    splash->QorSplashProgressBarTopPos(5150);
    splash->QorSplashProgressBarWidth(2980);
    splash->QorSplashProgressBarHeight(235);
    splash->QorSplashProgressBarBackColor(0x666666);
    splash->QorSplashProgressBarBarColor(0xFFFFFF);
    splash->QorSplashProgressBarMin("0");
    splash->QorSplashProgressBarMax("100");
    splash->QorSplashProgressBarValue(70);
    // Resizes the product line's font object in place, so nothing has to be written back.
    std::dynamic_pointer_cast<forms::FontObject>(splash->QorSplashProductFont())->setSize(36);
    splash->QorSplashBorderWidth(0);
    splash->QorSplashLicense3Left(3790);
    splash->QorSplashLicense3Top(4880);
    splash->QorSplashLicense3Color(0xFFFFFF);
    ObjectRef font = splash->QorSplashLabelFont();
    std::dynamic_pointer_cast<forms::FontObject>(font)->setBold(true);
    splash->QorSplashLabelFont(font);
    splash->QorSplashShow();
    // Text set after the show causes no layout, and the pinned line would keep its place in any
    // case.
    splash->QorSplashLicense3Text("Opening the network ...");
    // A progress write also processes pending events, so the new status text can be painted before
    // the picture is taken.
    splash->QorSplashProgressBarValue(20);

    // 460 and 380 pixels at 15 twips each, with no margin to add.
    EXPECT_FLOAT_EQ(window().width(), 6900);
    EXPECT_FLOAT_EQ(window().height(), 5700);
    EXPECT_EQ(splash->QorSplashProgressBarTopPos(), 5150);
    EXPECT_EQ(splash->QorSplashProgressBarLeftPos(), 3790);
    EXPECT_EQ(splash->QorSplashLicense3Top(), 4880);
    EXPECT_EQ(splash->QorSplashLicense2Top(), 4670);
    EXPECT_EQ(splash->QorSplashCopyrightTop(), 3830);
    EXPECT_TRUE(window().visible());
    window().screenshot(QStringLiteral("prepared"));
}

// A hide frees the picture; the window shows its picture while it is open, and a show after a
// hide builds it from its design, without one.
TEST_F(SplashTest, HideFreesThePicture)
{
    // Images may already be held at this point, so the checks compare with this starting count and
    // not with zero.
    const qint64 before = forms::heldImageBytes();
    QImage red(460, 380, QImage::Format_RGB32);
    red.fill(Qt::red);
    splash->QorSplashBorderWidth(0);
    splash->QorSplashPicture(forms::pictureFromImage(red));
    splash->QorSplashShow();
    // Four bytes for each RGB32 pixel make 699,200; a second copy held for the frame would double
    // the difference.
    EXPECT_EQ(forms::heldImageBytes() - before, 460 * 380 * 4) << "one image of the picture";
    QWidget *frame = window().ctl<forms::PictureBox>(QStringLiteral("pic")).widget();
    ASSERT_NE(frame, nullptr);
    // Row 10 is 150 twips down, above the version line at 945 and the bar, and the product line
    // there is empty, so only the picture can colour this pixel.
    EXPECT_EQ(frame->grab().toImage().pixelColor(200, 10), QColor(Qt::red));

    splash->QorSplashHide();
    EXPECT_EQ(forms::heldImageBytes(), before);
    EXPECT_TRUE(std::dynamic_pointer_cast<forms::Picture>(splash->QorSplashPicture())->isEmpty());

    splash->QorSplashShow();
    // The hide destroyed the earlier widget, so the old pointer must not be used and the new frame
    // is looked up.
    frame = window().ctl<forms::PictureBox>(QStringLiteral("pic")).widget();
    EXPECT_NE(frame->grab().toImage().pixelColor(200, 10), QColor(Qt::red));
    // The window is already open: setting the picture must show it without another show.
    splash->QorSplashPicture(forms::pictureFromImage(red));
    EXPECT_EQ(frame->grab().toImage().pixelColor(200, 10), QColor(Qt::red)) << "a picture set again shows";
}
