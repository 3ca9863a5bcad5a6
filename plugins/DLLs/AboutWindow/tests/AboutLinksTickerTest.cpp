// The about window's links through the shell service, and its ticker on the real window.
#include "AboutFixture.h"

#include "forms/Graphics.h"
#include "system/DesktopOpener.h"

#include <QTest>
#include <QWidget>

using namespace qor;
using namespace qor::forms;

TEST_F(AboutTest, ClickedLinksOpenOnlyWebAndMailTargetsAndResetThePointer)
{
    sys::RecordingOpener opener;
    sys::ScopedDesktopOpener installed(opener);
    struct Case { int16_t index; const char *address; const char *opened; };
    const Case cases[] = {
        {0, "info@example.com", "mailto:info@example.com"},
        {1, "https://example.com", "https://example.com"},
        {1, "http://example.com", "http://example.com"},
        {1, "www.varnel.example", "http://www.varnel.example"}, // a bare host name
        {1, "www.example.com:8080/start", "http://www.example.com:8080/start"},
        {1, "file:///etc/passwd", nullptr},
        {1, "javascript:alert(1)", nullptr},
        {1, "/etc/passwd", nullptr},
        {1, "", nullptr},
    };
    ASSERT_TRUE(showAnd([&] {
        for (const Case &c : cases) {
            opener.targets.clear();
            if (c.index == 0)
                about->QorAboutInternetEmail(QString::fromLatin1(c.address));
            else
                about->QorAboutInternetWWW(QString::fromLatin1(c.address));
            QWidget *link = control<Label>("lblInternet", c.index).widget();
            // An empty link has no width to click on; its click is the label's event all the same.
            if (link->width() > 0)
                QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() / 2, link->height() / 2));
            else
                control<Label>("lblInternet", c.index).raise(control<Label>("lblInternet", c.index).Click);
            EXPECT_EQ(opener.targets, c.opened ? QStringList{QString::fromLatin1(c.opened)} : QStringList{})
                << c.address;
            EXPECT_EQ(Screen::mousePointer(), 0) << c.address;
        }
        about->QorAboutHide();
    }));
    // A shell that cannot start is passed over without a message or an error.
    opener.startSucceeds = false;
    about->QorAboutInternetEmail("");
    auto &mail = control<Label>("lblInternet", 0);
    EXPECT_EQ(raisedError([&] { mail.raise(mail.Click); }), 0);
    EXPECT_EQ(opener.targets.last(), "mailto:");
}

TEST_F(AboutTest, TickerStartsAtTheFirstPaintAndSlidesOnePixelPerTick)
{
    about->QorAboutCompanyInfo("Lighting control for buildings");
    ASSERT_TRUE(showAnd([&] {
        auto &timer = control<TimerControl>("tmr");
        EXPECT_EQ(timer.interval(), 50);
        auto &strip = control<PictureBox>("picScroll");
        timer.raise(timer.Timer); // shows the template from pixel 0
        const QImage first = strip.image();
        timer.raise(timer.Timer); // from pixel 1: the text has slid one pixel to the left
        const QImage second = strip.image();
        const int w = first.width() - 1, h = first.height();
        EXPECT_NE(first, second);
        EXPECT_EQ(second.copy(0, 0, w, h), first.copy(1, 0, w, h));
        for (int i = 0; i < 40; ++i) // on past the first characters
            timer.raise(timer.Timer);
        window().window()->close();
    }));
}

TEST_F(AboutTest, TickerSurvivesTextChangesAndAnEmptyText)
{
    ASSERT_TRUE(showAnd([&] {
        auto &timer = control<TimerControl>("tmr");
        about->QorAboutCompanyInfo("");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(raisedError([&] { timer.raise(timer.Timer); }), 0);
        about->QorAboutCompanyInfo("x");
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(raisedError([&] { timer.raise(timer.Timer); }), 0);
        about->QorAboutHide();
    }));
}
