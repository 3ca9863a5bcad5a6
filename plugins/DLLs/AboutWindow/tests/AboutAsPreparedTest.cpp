// The about window in install mode as a plug-in fills it, both pages. With QOR_SCREENSHOT_DIR
// set, the window leaves a picture of each page there.
#include "AboutFixture.h"

#include "forms/Picture.h"
#include "forms/TabStrip.h"
#include "forms/Toolbar.h"

#include "system/Pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QtTest/QTest>

using namespace qor;
using namespace qor::forms;

namespace {
ObjectRef picture(const QColor &colour, const QString &text)
{
    QImage image(266, 266, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return pictureFromImage(image);
}
} // namespace

TEST_F(AboutTest, InstallWindowAsAPlugInFillsIt)
{
    about->QorAboutCompanyLogo(picture(QColor(0x00, 0x70, 0x30), "Company logo"));
    about->QorAboutProductPicture(picture(QColor(0x30, 0x30, 0x90), "Product picture"));
    about->QorAboutCaption("Light Controller PlugIn");
    about->QorAboutCenter(VbTrue);
    about->QorAboutCompanyName("Example Lighting Ltd.");
    about->QorAboutCompanyStreet("1 Sample Street");
    about->QorAboutCompanyTown("12345 Sample Town");
    about->QorAboutCompanyCountry("Exampleland");
    about->QorAboutCompanyTelephone("Phone +00 123 4567");
    about->QorAboutCompanyFax("Fax +00 123 4568");
    about->QorAboutCompanyURL("www.example.com");
    about->QorAboutInfoTextBox()->put(QStringLiteral("BorderStyle"), Variant(int16_t(1)));
    about->QorAboutCompanyInfo("Lighting control for buildings, offices and halls");
    about->QorAboutInternetEmailTitel("E-Mail:");
    about->QorAboutInternetEmail("info@example.com");
    about->QorAboutInternetWWWTitel("Web:");
    about->QorAboutInternetWWW("https://www.example.com");
    about->QorAboutProductInfo("Light Controller PlugIn Version 1.2 (Build 1005) for LNS/LCA");
    about->QorAboutProductCopyright("Copyright notice of the maker");
    about->QorAboutProductText("Configures the light controller's parameters.\r\n");
    about->QorAboutRegistryButtonCaption("Register");
    about->QorAboutExitButtonCaption("Exit");
    about->QorAboutCompanyTab("Company");
    about->QorAboutProductTab("Product");
    about->QorAboutFormType(QorAboutFormTypeInstall);

    ASSERT_TRUE(showAnd([&] {
        for (int i = 0; i < 30; ++i) // let the ticker run a little
            control<TimerControl>("tmr").raise(control<TimerControl>("tmr").Timer);
        window().screenshot(QStringLiteral("company"));
        control<TabStrip>("tbs").select(2);
        EXPECT_FLOAT_EQ(control<Frame>("fra", 1).left(), 4245);
        window().screenshot(QStringLiteral("product"));
        control<Toolbar>("tbr").buttonWidget(3)->click();
    }));
    EXPECT_EQ(about->QorAboutResult(), QorAboutResultExit);
}

// As the screen shows it, on every platform plugin (the X run of these tests reads an X display):
// a company logo as a plug-in keeps it, an 8-bit RGB PNG of green bars on white.
TEST_F(AboutTest, TheCompanyLogoShowsItsOwnPixels)
{
    QImage drawn(120, 60, QImage::Format_RGB888);
    drawn.fill(Qt::white);
    QPainter(&drawn).fillRect(10, 10, 100, 12, QColor(0x00, 0x99, 0x33));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(drawn.save(&buffer, "PNG"));
    const QImage logo = sys::pictureFromBytes(png);
    about->QorAboutCompanyLogo(pictureFromImage(logo));
    about->QorAboutFormType(QorAboutFormTypeInstall);

    QImage shown;
    ASSERT_TRUE(showAnd([&] {
        QWidget *pic = control<PictureBox>("pic", 0).widget();
        QTest::qWait(100); // the window system has the window's pixels
        const QPoint at = pic->mapToGlobal(QPoint(0, 0));
        shown = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 120, 60).toImage();
        about->QorAboutHide();
    }));
    ASSERT_EQ(shown.size(), QSize(120, 60));
    for (const QPoint p : {QPoint(5, 5), QPoint(20, 15), QPoint(61, 16), QPoint(109, 21), QPoint(60, 40)})
        EXPECT_EQ(QColor(shown.pixel(p)).name(), QColor(logo.pixel(p)).name()) << p.x() << "," << p.y();
}
