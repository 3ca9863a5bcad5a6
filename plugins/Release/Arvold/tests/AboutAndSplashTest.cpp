// Arvold's own start-up, about and install windows, filled from its string table and pictures as
// the program fills them. With QOR_SCREENSHOT_DIR set, each leaves its picture there (the
// README's pictures of these windows come from this).
#include "ArvoldFixture.h"

#include "M_PlugIn.h"
#include "M_Resources.h"

#include "forms/Forms.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/TabStrip.h"
#include "forms/Toolbar.h"
#include "runtime/App.h"
#include "system/DesktopOpener.h"

#include "Qor_AbtWin.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace arvoldtest;

namespace {
// Throws instead of returning null, so a test whose window was not loaded fails with a message
// before it touches the form.
forms::Form &window(const char *name)
{
    forms::Form *f = forms::Forms::find(QString::fromLatin1(name));
    if (!f)
        throw std::runtime_error("window not loaded");
    return *f;
}

// Every label of the window shows its whole text: one line within its width (a trailing blank may
// be cut), or wrapped lines within its height.
void expectWholeTexts(forms::Form &f, const QString &what)
{
    for (const auto &c : f.controls()) {
        auto *label = qobject_cast<QLabel *>(c->widget());
        // Hidden labels are passed over, so a window with several pages needs a call for each page
        // while that page is selected.
        if (!label || label->text().isEmpty() || !c->visible())
            continue;
        // A wrapped label needs enough height for its text at the present width; a single line is
        // measured against the contents rectangle, which leaves out frame and margins.
        if (label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << what.toStdString() << ": " << label->text().toStdString();
        else
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text().trimmed()), label->contentsRect().width())
                << what.toStdString() << ": " << label->text().toStdString();
    }
}

// The picture fills its picture box: no empty area beside or below it.
void expectFilledBox(forms::PictureBox &box, const QString &what)
{
    // A failed ASSERT leaves only this helper, not the calling test, and keeps the lines below
    // from using a missing picture.
    ASSERT_TRUE(box.picture()) << what.toStdString();
    const QSize shown = box.picture()->pixmap().size();
    // A larger picture passes too: 200 pixels in a box 198 wide is accepted, 197 is not.
    EXPECT_GE(shown.width(), box.widget()->width()) << what.toStdString();
    EXPECT_GE(shown.height(), box.widget()->height()) << what.toStdString();
}

// Runs ShowAbout with the mode and runs `whileShown` once the window is up; it must close it.
int32_t showAboutAnd(int32_t formType, const std::function<void(forms::Form &)> &whileShown)
{
    bool ran = false;
    // A named std::function, because the lambda has to hand itself to the next timer while the
    // window is not ready.
    std::function<void()> poll = [&] {
        forms::Form *f = forms::Forms::find(QStringLiteral("frmAbout"));
        // Being visible is not enough: the checks also wait until the form's tmr timer is enabled.
        if (f && f->visible() && f->ctl<forms::TimerControl>(QStringLiteral("tmr")).enabled()) {
            ran = true;
            whileShown(*f);
            // Returning without a new timer ends the polling, so whileShown runs once.
            return;
        }
        QTimer::singleShot(10, poll);
    };
    // Queued before ShowAbout, which holds this function until the window is closed; the poll runs
    // from the event loop in the meantime.
    QTimer::singleShot(0, poll);
    const int32_t result = ShowAbout(formType);
    // Without this, a window that never appeared would let the test pass with its checks skipped.
    EXPECT_TRUE(ran) << "the window never came up";
    return result;
}
} // namespace

class ArvoldWindowsTest : public ArvoldFixture {
protected:
    void SetUp() override
    {
        ArvoldFixture::SetUp();
        // The tests open and close windows in turn; by default Qt would quit the application when
        // the last one closes.
        QApplication::setQuitOnLastWindowClosed(false);
        // As the program starts.
        App::setTitle(plugInSettings().programName);
        App::setVersion(plugInSettings().majorVersion, plugInSettings().minorVersion, plugInSettings().build);
        plugIn().gSplScr = createObject<Qor_SplScr>(QStringLiteral("Qor_SplashScreen.Qor_SplScr"));
        plugIn().gAbtWin = createObject<Qor_AbtWin>(QStringLiteral("Qor_AboutWindow.Qor_AbtWin"));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the splash goes first, then the application data, then the
        // fixture.
        plugIn().gSplScr->QorSplashHide();
        App::reset();
        ArvoldFixture::TearDown();
    }
};

TEST_F(ArvoldWindowsTest, StartUpWindowShowsTheProductAndItsProgress)
{
    InitApp(VbTrue, VbTrue);
    Qor_SplScr &splash = *plugIn().gSplScr;
    // The placeholder and the progress value are filled in before the texts are measured, so the
    // check covers the licence line with a name in it.
    splash.QorSplashLicense3Text(fillPlaceHolders(gLoadResString(1505), {Variant(QStringLiteral("Demo"))}));
    splash.QorSplashProgressBarValue(30);
    forms::Form &f = window("frmSplash");
    EXPECT_TRUE(f.visible());
    expectWholeTexts(f, "splash");
    f.screenshot(QStringLiteral("start-up"));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ArvoldWindowsTest, AboutAndInstallWindowsShowTheMakersTextsWhole)
{
    InitApp(VbFalse, VbFalse);
    sys::RecordingOpener opener;
    // Puts the recording opener in place for this scope, so the click on the web address is
    // recorded. The opener is declared first and therefore outlives the object that refers to it.
    sys::ScopedDesktopOpener installed(opener);
    struct Case { int32_t formType; const char *name; };
    // Both modes must show the same pages and texts; they differ here only in how the window is
    // closed.
    for (const Case c : {Case{QorAboutFormTypeAbout, "about"}, Case{QorAboutFormTypeInstall, "install"}}) {
        const QString name = QString::fromLatin1(c.name);
        const int32_t result = showAboutAnd(c.formType, [&](forms::Form &f) {
            EXPECT_EQ(f.ctl<forms::Label>(QStringLiteral("lblCompanyInfo"), 0).caption(), "Varnel Lighting Systems");
            // The window's middle may lie up to 15 units from the screen's: with a screen height
            // of 800, from 385 to 415.
            EXPECT_NEAR(f.top() + f.height() / 2, forms::Screen::height() / 2, 15) << c.name;
            expectFilledBox(f.ctl<forms::PictureBox>(QStringLiteral("pic"), 0), name + " logo");
            expectWholeTexts(f, name + " company page");
            f.screenshot(name + QStringLiteral("-company"));

            // The product page has to be selected before its labels are measured, since
            // expectWholeTexts skips hidden ones.
            f.ctl<forms::TabStrip>(QStringLiteral("tbs")).select(2);
            expectFilledBox(f.ctl<forms::PictureBox>(QStringLiteral("pic"), 1), name + " product picture");
            expectWholeTexts(f, name + " product page");
            EXPECT_EQ(f.ctl<forms::Label>(QStringLiteral("lblProductInfo"), 1).caption(),
                      "Copyright (C) Varnel Lighting Systems. All rights reserved.");
            f.screenshot(name + QStringLiteral("-product"));

            // The maker's web address is written without its scheme.
            f.ctl<forms::TabStrip>(QStringLiteral("tbs")).select(1);
            QWidget *web = f.ctl<forms::Label>(QStringLiteral("lblInternet"), 1).widget();
            QTest::mouseClick(web, Qt::LeftButton, {}, web->rect().center());
            // takeLast also removes the entry, so the second pass cannot succeed on the address
            // recorded by the first.
            EXPECT_EQ(opener.targets.takeLast(), "http://www.varnel.example");

            // One of these must close the window, or ShowAbout would not return. Install leaves
            // through toolbar button 3, about through the window's own close, and both have to
            // give QorAboutResultExit.
            if (c.formType == QorAboutFormTypeInstall)
                f.ctl<forms::Toolbar>(QStringLiteral("tbr")).buttonWidget(3)->click();
            else
                f.window()->close();
        });
        EXPECT_EQ(result, QorAboutResultExit) << c.name;
    }
    EXPECT_TRUE(reported.empty());
}
