// The about window in install mode as a plug-in fills it, both pages. With QOR_SCREENSHOT_DIR
// set, the window leaves a picture of each page there.
#include "AboutFixture.h"

#include "forms/Picture.h"
#include "forms/TabStrip.h"
#include "forms/Toolbar.h"

#include <QImage>
#include <QPainter>
#include <QToolButton>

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
