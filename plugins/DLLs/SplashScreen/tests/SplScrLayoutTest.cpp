// The splash window as laid out through the class, in twips.
#include "SplashFixture.h"

#include "forms/Picture.h"

#include <QImage>

using namespace qor;

namespace {
// Makes a one-colour picture; at 15 twips per pixel, 640 x 480 pixels become 9600 x 7200 twips.
qor::ObjectRef pictureOfPixels(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::darkGreen);
    return forms::pictureFromImage(image);
}
} // namespace

// Sets nothing first, so every number comes from the design values and the layout that runs on
// load.
TEST_F(SplashTest, CreatedHiddenWithItsDesignValuesAndLaidOut)
{
    EXPECT_EQ(splash->QorSplashCenter(), VbFalse);
    EXPECT_EQ(splash->QorSplashBorderWidth(), 45);
    EXPECT_EQ(splash->QorSplashBrandText(), "");
    EXPECT_EQ(splash->QorSplashVersionText(), "Version");
    EXPECT_EQ(splash->QorSplashProgressBarVisible(), VbTrue);
    // Before a picture is set the property still returns an object, an empty picture, not a null
    // reference.
    auto picture = std::dynamic_pointer_cast<forms::Picture>(splash->QorSplashPicture());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isEmpty());
    // This is the stored position, which stays 0 although the window itself is already centred, as
    // checked further down.
    EXPECT_EQ(splash->QorSplashLeftPos(), 0.0f);

    struct Place { const char *what; int32_t got, want; };
    // The bar's top is the one value here that the layout works out (2175); the others are design
    // places that it leaves alone.
    for (const Place &p : {Place{"bar left", splash->QorSplashProgressBarLeftPos(), 135},
                           Place{"bar width", splash->QorSplashProgressBarWidth(), 2625},
                           Place{"bar height", splash->QorSplashProgressBarHeight(), 225},
                           Place{"bar top", splash->QorSplashProgressBarTopPos(), 2535 - 225 - 135},
                           Place{"product left", splash->QorSplashProductLeft(), 135},
                           Place{"product top", splash->QorSplashProductTop(), 0},
                           Place{"version left", splash->QorSplashVersionLeft(), 135},
                           Place{"version top", splash->QorSplashVersionTop(), 945},
                           Place{"brand left", splash->QorSplashBrandLeft(), 3495},
                           Place{"brand top", splash->QorSplashBrandTop(), 2310}})
        EXPECT_EQ(p.got, p.want) << p.what;

    // window() throws when the form is not loaded, so this also checks that the calls above have
    // built it.
    forms::Form &w = window();
    EXPECT_FALSE(w.visible());
    EXPECT_FLOAT_EQ(w.width(), 6015 + 90);
    EXPECT_FLOAT_EQ(w.height(), 2535 + 90);
    EXPECT_FLOAT_EQ(w.left(), centredLeft(6105));
    EXPECT_FLOAT_EQ(w.top(), centredTop(2625));
    // Uses the label's own height because the real font decides it, unlike the fixed steps between
    // the lines.
    EXPECT_FLOAT_EQ(line(4).top(), 2535 - line(4).height() - 135);
    EXPECT_FLOAT_EQ(line(0).top(), line(4).top() - 3 * 210 - 420);
}

TEST_F(SplashTest, PictureSizesTheWindowAndMarginsFollowTheBorderWidth)
{
    splash->QorSplashPicture(pictureOfPixels(640, 480)); // 9600 x 7200 twips
    struct Case { int16_t margin; };
    // Starting from 45, the margin shrinks, grows and returns, so a size that added up from one
    // layout to the next would show.
    for (Case c : {Case{0}, Case{100}, Case{45}}) {
        splash->QorSplashBorderWidth(c.margin);
        EXPECT_FLOAT_EQ(window().width(), 9600 + 2 * c.margin) << c.margin;
        EXPECT_FLOAT_EQ(window().height(), 7200 + 2 * c.margin) << c.margin;
        // The bar's top is measured inside the frame, so it stays 6840 whatever the margin.
        EXPECT_EQ(splash->QorSplashProgressBarTopPos(), 7200 - 225 - 135) << c.margin;
    }
}

TEST_F(SplashTest, PinnedLicense3AsThePlugInsPlaceItCarriesTheColumn)
{
    splash->QorSplashPicture(pictureOfPixels(640, 480));
    splash->QorSplashCopyrightText("(c) Maker");
    splash->QorSplashCompanyText("A much longer company line");
    splash->QorSplashLicense1Text("License one");
    // Wider than the other lines on purpose: once pinned, it must not push the column to the left.
    splash->QorSplashLicense3Text("A status line far wider than every other line of the column");
    splash->QorSplashBorderWidth(0);
    // Writing a coordinate pins the line but lays nothing out; the lines above follow when the
    // window is shown.
    splash->QorSplashLicense3Left(3790);
    splash->QorSplashLicense3Top(4880);
    splash->QorSplashShow();

    EXPECT_EQ(splash->QorSplashLicense3Left(), 3790);
    EXPECT_EQ(splash->QorSplashLicense3Top(), 4880);
    // Counting up from 4880: 4880 - 210 = 4670, 4670 - 210 = 4460, 4460 - 420 = 4040 and 4040 -
    // 210 = 3830.
    EXPECT_EQ(splash->QorSplashLicense2Top(), 4670);
    EXPECT_EQ(splash->QorSplashLicense1Top(), 4460);
    EXPECT_EQ(splash->QorSplashCompanyTop(), 4040);
    EXPECT_EQ(splash->QorSplashCopyrightTop(), 3830);
    // Text widths depend on the installed fonts, so the expected edge is built from the measured
    // company line.
    const int32_t widest = int32_t(line(1).width());
    ASSERT_GT(widest, line(0).width());
    ASSERT_LT(widest, line(4).width());
    EXPECT_EQ(splash->QorSplashCopyrightLeft(), 9600 - widest - 135);
    // License2 has no text but still shares the column's left edge.
    EXPECT_EQ(splash->QorSplashLicense2Left(), 9600 - widest - 135);
}

TEST_F(SplashTest, EveryPinHoldsThroughALayoutAndTheBarWidthDoesNotPin)
{
    splash->QorSplashProgressBarWidth(4000);
    // Each line gets just one coordinate, top and left in turn, to show that either is enough to
    // pin it.
    splash->QorSplashCopyrightTop(100);
    splash->QorSplashCompanyLeft(200);
    splash->QorSplashLicense1Top(300);
    splash->QorSplashLicense2Left(400);
    splash->QorSplashLicense3Top(500);
    splash->QorSplashPicture(pictureOfPixels(640, 480)); // the next layout has work to do
    splash->QorSplashShow();
    EXPECT_EQ(splash->QorSplashProgressBarTopPos(), 7200 - 225 - 135) << "the unpinned bar is still laid out";
    EXPECT_EQ(splash->QorSplashProgressBarWidth(), 4000);
    EXPECT_EQ(splash->QorSplashCopyrightTop(), 100);
    EXPECT_EQ(splash->QorSplashCompanyLeft(), 200);
    EXPECT_EQ(splash->QorSplashLicense1Top(), 300);
    EXPECT_EQ(splash->QorSplashLicense2Left(), 400);
    EXPECT_EQ(splash->QorSplashLicense3Top(), 500);

    // Writing the top does pin the bar; otherwise the next layout would put it back at 6840.
    splash->QorSplashProgressBarTopPos(1000);
    splash->QorSplashBorderWidth(0); // lays out again
    EXPECT_EQ(splash->QorSplashProgressBarTopPos(), 1000);
}

TEST_F(SplashTest, ChangedTextKeepsTheLeftEdgeUntilTheNextLayout)
{
    // The text is set before the show, so the layout there places the line by this width.
    splash->QorSplashLicense3Text("Opening");
    splash->QorSplashShow();
    const int32_t left = splash->QorSplashLicense3Left();
    const float width = line(4).width();
    // No layout follows, so the longer text grows to the right from the same edge.
    splash->QorSplashLicense3Text("Opening the network, please wait");
    EXPECT_EQ(splash->QorSplashLicense3Left(), left);
    EXPECT_GT(line(4).width(), width);
}

TEST_F(SplashTest, StoredPositionMovesTheWindowUntilTheNextLayoutCentresIt)
{
    // With centring off, a written position moves the window at once.
    splash->QorSplashCenter(VbFalse);
    splash->QorSplashLeftPos(300);
    splash->QorSplashTopPos(600);
    EXPECT_FLOAT_EQ(window().left(), 300);
    EXPECT_FLOAT_EQ(window().top(), 600);
    EXPECT_EQ(splash->QorSplashLeftPos(), 300.0f);
    splash->QorSplashShow();
    // The show lays the window out and so centres it even with the flag off; 6105 is the design
    // frame's 6015 plus two margins of 45.
    EXPECT_FLOAT_EQ(window().left(), centredLeft(6105));

    splash->QorSplashCenter(VbTrue);
    splash->QorSplashLeftPos(10);
    EXPECT_FLOAT_EQ(window().left(), centredLeft(6105)) << "centring on: the let only stores";
}
