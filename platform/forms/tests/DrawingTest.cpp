/*
 * Checks what picture boxes, images, labels, pictures, a combo box and timers do on a real form.
 * The drawing tests compare composed images pixel by pixel, with the widget's own output or with a
 * part of the whole. Tests of memory use take heldImageBytes() as a baseline and compare
 * differences, because the count is not tied to one form. Sizes are set in twips, 15 to a pixel,
 * while scale mode 3 makes a box measure in pixels.
 */
#include "FormsTestSupport.h"

#include "forms/Colors.h"
#include "forms/ComboBox.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/PictureBox.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QtTest/QTest>
#include <atomic>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

// The about window's ticker: text drawn off-screen on a hidden picture box, copied 1:1 strip by
// strip to a visible one.
TEST_F(FormsTest, OffScreenDrawingMeasuresPrintsClearsAndCopiesOneToOne)
{
    Form f("frmTicker", [](Form &f) {
        auto &tpl = f.add<PictureBox>("picTemplate");
        tpl.setVisible(false);
        tpl.setBorderStyle(0);
        tpl.setScaleMode(3);
        tpl.move(0, 0, 3000, 300);
        tpl.setForeColor(rgb(0, 0, 128));
        tpl.setBackColor(SysColor::ButtonFace);
        auto &scroll = f.add<PictureBox>("picScroll");
        scroll.setBorderStyle(0);
        scroll.setScaleMode(3);
        scroll.move(0, 400, 1500, 300);
    });
    auto &tpl = f.ctl<PictureBox>("picTemplate");
    auto &scroll = f.ctl<PictureBox>("picScroll");
    EXPECT_EQ(tpl.textWidth("W"), float(QFontMetrics(tpl.font()->qfont()).horizontalAdvance("W")));
    // 1500 by 300 twips is 100 by 20 pixels, and without a border the whole area can be drawn on.
    EXPECT_EQ(scroll.scaleWidth(), 100.0f);
    EXPECT_EQ(scroll.scaleHeight(), 20.0f);
    tpl.print("Hello");
    // print() ends its line, so the next output would start lower. cls() below puts the position
    // back to 0.
    EXPECT_GT(tpl.currentY(), 0.0f);
    const QImage drawn = tpl.image();
    // One pixel of the pure colour is enough, since the edges of letters may be blended with the
    // background.
    bool navy = false;
    for (int x = 0; x < 60 && !navy; ++x)
        for (int y = 0; y < 20 && !navy; ++y)
            navy = drawn.pixelColor(x, y) == QColor(0, 0, 128);
    EXPECT_TRUE(navy);
    // The target box, position and size come first, then the source. Copying from x = 5 moves the
    // text 5 pixels to the left, which is why the result is compared with drawn.copy(5, 0, ...).
    ASSERT_TRUE(PictureBox::copyRect(scroll.hDC(), 0, 0, 100, 20, tpl.hDC(), 5, 0, 100, 20));
    EXPECT_EQ(scroll.image().copy(0, 0, 100, 20), drawn.copy(5, 0, 100, 20));
    tpl.cls();
    EXPECT_EQ(tpl.currentY(), 0.0f);
    EXPECT_EQ(tpl.image().pixelColor(10, 10), oleToColor(SysColor::ButtonFace));
    // A handle that belongs to no picture box makes the copy return false.
    EXPECT_FALSE(PictureBox::copyRect(12345, 0, 0, 1, 1, tpl.hDC(), 0, 0, 1, 1));
}

TEST_F(FormsTest, PictureBoxAutoSizesAndImageStretches)
{
    QImage gradient(300, 25, QImage::Format_RGB32);
    // Dividing by 299, the last column, lets the colour run the full way: column 0 is pure blue
    // and column 299 pure red.
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 25; ++y)
            gradient.setPixelColor(x, y, QColor(x * 255 / 299, 0, 255 - x * 255 / 299));
    Form f("frmPictures", [](Form &f) {
        f.add<PictureBox>("pic").setBorderStyle(0);
        f.add<Image>("img").move(0, 0, 3600, 375);
    });
    auto &pic = f.ctl<PictureBox>("pic");
    pic.setAutoSize(true);
    pic.setPicture(pictureFromImage(gradient));
    // The box takes the picture's size: 300 pixels x 15 = 4500 twips, and 25 x 15 = 375.
    EXPECT_EQ(pic.width(), 4500.0f);
    EXPECT_EQ(pic.height(), 375.0f);
    auto &img = f.ctl<Image>("img");
    img.setStretch(true);
    img.setPicture(pictureFromImage(gradient));
    EXPECT_EQ(img.width(), 3600.0f); // stretched into the control
    img.setStretch(false);
    EXPECT_EQ(img.width(), 4500.0f); // its own size
    EXPECT_EQ(errorOf([] { loadPicture("/no/such/picture.png"); }), ErrNo::FileNotFound);
}

TEST_F(FormsTest, ComboBoxListWithItemData)
{
    Form f("frmCombo", [](Form &f) {
        auto &c = f.add<ComboBox>("cmbIrGroup");
        c.setStyle(2);
        // Gives the items A to G the data 0 to 6. newIndex() names the row just added, so the data
        // lands on the right item.
        for (int i = 0; i < 7; ++i) {
            c.addItem(QString(QChar('A' + i)));
            c.setItemData(c.newIndex(), i);
        }
    });
    Control &c = f.control("cmbIrGroup");
    EXPECT_EQ(c.get("ListCount").toInt32(), 7);
    // Filling the list selects nothing, and -1 stands for no selection.
    EXPECT_EQ(c.get("ListIndex").toInt32(), -1);
    Args four{Variant(int16_t(4))};
    EXPECT_EQ(c.get("List", four).toString(), "E");
    EXPECT_EQ(c.get("ItemData", four).toInt32(), 4);
    c.put("ListIndex", Variant(int16_t(3)));
    EXPECT_EQ(c.get("Text").toString(), "D");
    // Seven items have the indexes 0 to 6, so 7 is the first value refused.
    EXPECT_EQ(errorOf([&] { c.put("ListIndex", Variant(int16_t(7))); }), ErrNo::InvalidPropertyValue);
    Args eight{Variant(int16_t(8))};
    // Reading an indexed property outside the list raises 381, a different error from the one for
    // a bad ListIndex.
    EXPECT_EQ(errorOf([&] { c.get("ItemData", eight); }), 381);
}

TEST_F(FormsTest, EnablingARunningTimerKeepsItsCountdown)
{
    Form f("frmTimer", [](Form &f) { f.add<TimerControl>("tmr").setEnabled(false); });
    auto &t = f.ctl<TimerControl>("tmr");
    int ticks = 0;
    t.Timer = [&](int16_t) { ++ticks; };
    t.setInterval(100);
    t.setEnabled(true);
    QElapsedTimer clock;
    clock.start();
    // The 30 ms between calls is shorter than the 100 ms interval, so a countdown restarted by
    // each call would never run out. In 550 ms there is room for five ticks, and asking for four
    // leaves some slack.
    while (clock.elapsed() < 550) { // enabled again every 30 ms, as a pointer moving over a button
        t.setEnabled(true);
        QTest::qWait(30);
    }
    EXPECT_GE(ticks, 4);
    f.unload();
}

TEST_F(FormsTest, TimerTicksWhileEnabledAndStopsWithTheForm)
{
    Form f("frmTimer", [](Form &f) { f.add<TimerControl>("tmr").setEnabled(false); });
    auto &t = f.ctl<TimerControl>("tmr");
    int ticks = 0;
    // The interval is changed from inside the tick itself, which the running timer has to accept.
    t.Timer = [&](int16_t) {
        if (++ticks == 2)
            t.setInterval(150);
    };
    // Setting an interval on a disabled timer must not start it, so 50 ms pass without a tick.
    t.setInterval(10);
    QTest::qWait(50);
    EXPECT_EQ(ticks, 0);
    t.setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return ticks >= 2; }));
    EXPECT_EQ(t.interval(), 150);
    f.unload();
    const int after = ticks;
    // The wait is longer than the 150 ms interval, so a timer that outlived its form would tick
    // here.
    QTest::qWait(200);
    EXPECT_EQ(ticks, after);
}

namespace {
// Counts the paint events that reach a widget. The filter returns false, so the widget still gets
// each event and paints as usual.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

// A part of a picture box is composed exactly as the same part of the whole: a repaint of the
// exposed rectangle only draws the same pixels.
TEST_F(FormsTest, APartOfAPictureBoxIsComposedAsTheWholeIs)
{
    QImage picture(120, 60, QImage::Format_RGB32);
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 60; ++y)
            picture.setPixelColor(x, y, QColor(x * 2, y * 4, 90));
    Form f("frmPart", [](Form &f) {
        auto &pic = f.add<PictureBox>("pic");
        pic.setBorderStyle(0);
        pic.setScaleMode(3);
        pic.move(0, 0, 2400, 1200);
    });
    auto &pic = f.ctl<PictureBox>("pic");
    pic.setPicture(pictureFromImage(picture));
    pic.setForeColor(rgb(255, 255, 0));
    pic.print("Part");
    const QImage whole = pic.image();
    // The box is 160 by 80 pixels and the picture 120 by 60. The third part starts at (100, 50)
    // and so crosses the picture's lower right corner into bare background, and the last one is
    // the whole box.
    for (const QRect &part : {QRect(0, 0, 10, 10), QRect(37, 5, 60, 13), QRect(100, 50, 60, 30), QRect(0, 0, 160, 80)})
        EXPECT_EQ(pic.image(part), whole.copy(part)) << part.x() << "," << part.y();
}

// What a picture box shows on its window is what it composes, however it is drawn there: an opaque
// picture smaller or larger than the box, a picture with transparency, a drawing layer.
TEST_F(FormsTest, APictureBoxShowsWhatItComposes)
{
    auto gradient = [](QSize size, QImage::Format format, int alpha) {
        QImage image(size, format);
        // The remainder keeps colour values within 0 to 255 for the picture that is 300 pixels
        // wide.
        for (int x = 0; x < size.width(); ++x)
            for (int y = 0; y < size.height(); ++y)
                image.setPixelColor(x, y, QColor(x % 256, y % 256, 90, alpha));
        return image;
    };
    const QImage smaller = gradient({50, 30}, QImage::Format_RGB32, 255);
    struct Case { const char *name; QImage picture; bool drawn; int16_t border; };
    const Case cases[] = {
        {"smaller", smaller, false, 0},
        {"larger, bordered", gradient({300, 200}, QImage::Format_RGB32, 255), false, 1},
        {"transparent", gradient({50, 30}, QImage::Format_ARGB32, 100), false, 0},
        {"drawn on", smaller, true, 0},
    };
    for (const Case &c : cases) {
        Form f("frmShows", [&c](Form &f) {
            auto &pic = f.add<PictureBox>("pic");
            pic.setBorderStyle(c.border);
            pic.move(0, 0, 1500, 1200);
        });
        auto &pic = f.ctl<PictureBox>("pic");
        pic.setBackColor(rgb(0, 128, 255));
        pic.setPicture(pictureFromImage(c.picture));
        if (c.drawn)
            pic.print("x");
        // Both images are brought to one format, because QImage does not treat images of different
        // formats as equal.
        const QImage composed = pic.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The grab includes the border while image() does not, so the comparison starts 2 pixels
        // in when there is a border.
        const int b = c.border ? 2 : 0;
        const QImage shown = pic.widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown.copy(QRect(QPoint(b, b), composed.size())), composed) << c.name;
        f.unload();
    }
}

// The images a picture box keeps go with its form, even while a reference to the box lives on.
TEST_F(FormsTest, AnUnloadedPictureBoxHoldsNoImage)
{
    const qint64 before = heldImageBytes();
    Form f("frmHeld", [](Form &f) {
        auto &pic = f.add<PictureBox>("pic");
        pic.setBorderStyle(0);
        pic.move(0, 0, 1500, 1500); // 100 x 100 pixels
    });
    // findControl() does not load the form and finds nothing yet. ctl() does load it, so the
    // reference is taken again after that call.
    ControlRef kept = f.findControl("pic", -1);
    ASSERT_EQ(kept, nullptr) << "the form is not loaded yet";
    auto &pic = f.ctl<PictureBox>("pic");
    kept = f.findControl("pic", -1);
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    pic.setPicture(pictureFromImage(picture));
    // 80 x 60 pixels at 4 bytes are 19200 bytes.
    EXPECT_EQ(heldImageBytes() - before, 80 * 60 * 4) << "showing a picture draws no second image";
    pic.print("x");
    // The first print() adds a layer of the box's size, not the picture's: 100 x 100 x 4 = 40000
    // bytes more.
    EXPECT_EQ(heldImageBytes() - before, 80 * 60 * 4 + 100 * 100 * 4) << "the drawing layer";
    f.unload();
    // kept still refers to the box here, so the images must be released by the unload and not by
    // the end of the control.
    EXPECT_EQ(heldImageBytes(), before);
}

// Before a transfer the dialog paints what changed, and only that.
TEST_F(FormsTest, PaintPendingPaintsWhatIsDirtyAndNothingElse)
{
    Form f("frmPending", [](Form &f) {
        f.add<Label>("lblChanged").move(0, 0, 1500, 300);
        f.add<Label>("lblStill").move(0, 400, 1500, 300);
    });
    f.show();
    auto &changed = f.ctl<Label>("lblChanged");
    auto &still = f.ctl<Label>("lblStill");
    // The first paints have to be over before the counters are attached, or they would be counted
    // too.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(changed.widget()->window()));
    QTest::qWait(20);
    PaintCounter changedPaints, stillPaints;
    changed.widget()->installEventFilter(&changedPaints);
    still.widget()->installEventFilter(&stillPaints);
    changed.setCaption("42 %");
    // No event loop runs between this call and the check, so the paint must happen inside
    // paintPending().
    f.paintPending();
    EXPECT_EQ(changedPaints.paints, 1);
    EXPECT_EQ(stillPaints.paints, 0);
    // The label is no longer dirty, so a second call leaves the count at 1.
    f.paintPending();
    EXPECT_EQ(changedPaints.paints, 1);
    changed.widget()->removeEventFilter(&changedPaints);
    still.widget()->removeEventFilter(&stillPaints);
    f.unload();
}

TEST_F(FormsTest, APictureDecodedOnFirstUseIsDecodedOnceWhenDrawnOrRead)
{
    const qint64 before = heldImageBytes();
    // Atomic because decodeInBackground() runs the decoder on another thread.
    std::atomic<int> decoded = 0;
    // Makes a picture from a function that counts its calls. The size is optional, and a picture
    // that is given one can be measured without its pixels.
    auto decodeOnUse = [&](QSize size = {}) {
        return std::make_shared<Picture>(std::function<QImage()>([&] {
            ++decoded;
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::blue);
            return image;
        }), size);
    };
    {
        PictureRef unused = decodeOnUse();
        EXPECT_EQ(heldImageBytes(), before);
    }
    EXPECT_EQ(decoded, 0) << "a picture nobody draws or reads is never decoded";

    PictureRef measured = decodeOnUse();
    // At 96 pixels and 2540 HIMETRIC units to the inch, 40 pixels are 1058.3, rounded to 1058, and
    // 30 pixels are 793.75, rounded to 794.
    EXPECT_EQ(measured->get("Width").toInt32(), 1058); // 40 pixels in HIMETRIC
    EXPECT_EQ(measured->get("Height").toInt32(), 794);
    EXPECT_EQ(decoded, 1) << "without its size given, measuring decodes it";
    EXPECT_EQ(heldImageBytes() - before, 40 * 30 * 4);

    Form f("frmDecoded", [](Form &f) { f.add<PictureBox>("pic").setBorderStyle(0); });
    auto &pic = f.ctl<PictureBox>("pic");
    pic.setAutoSize(true);
    PictureRef placed = decodeOnUse(QSize(40, 30));
    pic.setPicture(placed);
    // 40 pixels x 15 twips.
    EXPECT_EQ(pic.width(), 600.0f);
    EXPECT_EQ(placed->get("Width").toInt32(), 1058);
    EXPECT_EQ(decoded, 1) << "with its size given, placing and measuring decode nothing";
    // pixmap() needs the pixels themselves, so this is where the second picture is decoded.
    EXPECT_EQ(placed->pixmap().size(), QSize(40, 30));
    EXPECT_EQ(decoded, 2);

    PictureRef ahead = decodeOnUse(QSize(40, 30));
    ahead->decodeInBackground();
    // pixmap() has to return the finished picture whether or not the background decode is done by
    // now, and must not start a decode of its own.
    EXPECT_EQ(ahead->pixmap().toImage().pixel(0, 0), QColor(Qt::blue).rgb());
    EXPECT_EQ(decoded, 3) << "decoded once, on the other thread";
    EXPECT_EQ(ahead->pixmap().size(), QSize(40, 30));
    f.unload();
    // These references keep decoded images alive after the form is gone, so they are released
    // before the count is compared.
    measured.reset();
    placed.reset();
    ahead.reset();
    EXPECT_EQ(heldImageBytes(), before);
}
