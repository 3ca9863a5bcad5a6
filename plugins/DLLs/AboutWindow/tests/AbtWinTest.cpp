// The about class: design values, rows and captions, modes and results, arrangement, tabs,
// the rebuilt window and the product text box.
#include "AboutFixture.h"

#include "forms/TabStrip.h"
#include "forms/Toolbar.h"

#include <QToolButton>

using namespace qor;
using namespace qor::forms;

// The lookup for the form has to come first, because the later checks go through window(), which
// builds the form when it finds none.
TEST_F(AboutTest, NewObjectReadsTheDesignValues)
{
    EXPECT_EQ(Forms::find(QStringLiteral("frmAbout")), nullptr) << "the window is built on first use, not with the object";
    EXPECT_EQ(about->QorAboutCenter(), VbFalse);
    EXPECT_EQ(about->QorAboutLeftPos(), 0.0f);
    EXPECT_EQ(about->QorAboutTopPos(), 0.0f);
    EXPECT_EQ(about->QorAboutFormType(), QorAboutFormTypeAbout);
    EXPECT_EQ(about->QorAboutResult(), QorAboutResultExit) << "no show yet: never the registration request";
    EXPECT_EQ(about->QorAboutCompanyTab(), "Tab1");
    EXPECT_EQ(about->QorAboutProductTab(), "Tab2");
    EXPECT_EQ(about->QorAboutRegistryButtonCaption(), "Eintrag  in Windows-Registry");
    EXPECT_EQ(about->QorAboutExitButtonCaption(), "Beenden");
    EXPECT_EQ(about->QorAboutProductText(), "Hier steht dann der Text.\r\n");
    EXPECT_EQ(about->QorAboutCaption(), "");
    // The links start hidden and appear once an address is set, even an empty one.
    EXPECT_FALSE(control<Label>("lblInternet", 0).visible());
    // Reaching a control loads the form without showing it, so by now it exists but is not
    // visible.
    EXPECT_FALSE(window().visible());
    EXPECT_FLOAT_EQ(window().width(), 8430);
}

TEST_F(AboutTest, TextPropertiesWriteTheirOwnControls)
{
    using Set = void (Qor_AbtWin::*)(const QString &);
    using Get = QString (Qor_AbtWin::*)();
    // Getter and setter share one name, so the Set and Get pointer types pick the overload for
    // each row of the table.
    struct Row { Set set; Get get; const char *control; int16_t index; };
    const Row rows[] = {
        {&Qor_AbtWin::QorAboutCompanyName, &Qor_AbtWin::QorAboutCompanyName, "lblCompanyInfo", 0},
        {&Qor_AbtWin::QorAboutCompanyStreet, &Qor_AbtWin::QorAboutCompanyStreet, "lblCompanyInfo", 1},
        {&Qor_AbtWin::QorAboutCompanyTown, &Qor_AbtWin::QorAboutCompanyTown, "lblCompanyInfo", 2},
        {&Qor_AbtWin::QorAboutCompanyCountry, &Qor_AbtWin::QorAboutCompanyCountry, "lblCompanyInfo", 3},
        {&Qor_AbtWin::QorAboutCompanyTelephone, &Qor_AbtWin::QorAboutCompanyTelephone, "lblCompanyInfo", 4},
        {&Qor_AbtWin::QorAboutCompanyFax, &Qor_AbtWin::QorAboutCompanyFax, "lblCompanyInfo", 5},
        {&Qor_AbtWin::QorAboutCompanyEmail, &Qor_AbtWin::QorAboutCompanyEmail, "lblCompanyInfo", 6},
        {&Qor_AbtWin::QorAboutCompanyURL, &Qor_AbtWin::QorAboutCompanyURL, "lblCompanyInfo", 7},
        {&Qor_AbtWin::QorAboutCompanyInfo, &Qor_AbtWin::QorAboutCompanyInfo, "lblCompanyInfo", 8},
        {&Qor_AbtWin::QorAboutProductInfo, &Qor_AbtWin::QorAboutProductInfo, "lblProductInfo", 0},
        {&Qor_AbtWin::QorAboutProductCopyright, &Qor_AbtWin::QorAboutProductCopyright, "lblProductInfo", 1},
        {&Qor_AbtWin::QorAboutInternetEmailTitel, &Qor_AbtWin::QorAboutInternetEmailTitel, "lblInternetTitel", 0},
        {&Qor_AbtWin::QorAboutInternetWWWTitel, &Qor_AbtWin::QorAboutInternetWWWTitel, "lblInternetTitel", 1},
    };
    for (const Row &r : rows) {
        // Row 3, for example, writes "lblCompanyInfo 3". A text that differs from row to row
        // exposes a getter or setter wired to another row's control.
        const QString text = QStringLiteral("%1 %2").arg(QLatin1String(r.control)).arg(r.index);
        ((*about).*r.set)(text);
        EXPECT_EQ(((*about).*r.get)(), text);
        // The label is read directly as well, since a getter and a setter that both used the same
        // wrong control would still agree with each other.
        EXPECT_EQ(control<Label>(r.control, r.index).caption(), text);
    }
    // Each title keeps its own text.
    EXPECT_EQ(about->QorAboutInternetEmailTitel(), "lblInternetTitel 0");
    EXPECT_TRUE(control<Label>("lblCompanyInfo", 0).font()->bold());
    EXPECT_FALSE(control<Label>("lblCompanyInfo", 1).font()->bold());

    about->QorAboutRegistryButtonToolTip("Write the entry");
    about->QorAboutExitButtonCaption("Quit");
    auto &bar = control<Toolbar>("tbr");
    // Button 1 is the registry entry, 2 the separator and 3 the exit, the same positions that
    // buttonWidget takes.
    EXPECT_EQ(bar.buttons()[1].toolTipText, "Write the entry");
    EXPECT_EQ(bar.buttons()[3].caption, "Quit");
    about->QorAboutProductTab("Product");
    EXPECT_EQ(control<TabStrip>("tbs").tabs()[2].caption, "Product");
}

TEST_F(AboutTest, LinksBecomeVisibleWhenSetEvenWhenEmpty)
{
    // Visibility follows the call to the setter, not the text: the empty address shows its label
    // just like the filled one.
    about->QorAboutInternetEmail("");
    about->QorAboutInternetWWW("https://example.com");
    EXPECT_TRUE(control<Label>("lblInternet", 0).visible());
    EXPECT_TRUE(control<Label>("lblInternet", 1).visible());
    EXPECT_EQ(about->QorAboutInternetWWW(), "https://example.com");
    EXPECT_EQ(control<Label>("lblInternet", 1).mousePointer(), 99);
}

TEST_F(AboutTest, ResultSaysHowTheWindowWasClosed)
{
    // The text in `how` selects the way of closing in the lambda below, and `result` is what the
    // object must report afterwards.
    struct Case { int32_t formType; const char *how; int32_t result; };
    // The registry case runs first on purpose of order: all cases share one about object, so the
    // exit cases after it also show that an earlier registry result is not carried over.
    const Case cases[] = {
        {QorAboutFormTypeInstall, "Registry", QorAboutResultRegistry},
        {QorAboutFormTypeInstall, "Exit", QorAboutResultExit},
        {QorAboutFormTypeInstall, "close box", QorAboutResultExit},
        {QorAboutFormTypeAbout, "close box", QorAboutResultExit},
        {QorAboutFormTypeInstall, "QorAboutHide", QorAboutResultExit},
    };
    for (const Case &c : cases) {
        about->QorAboutFormType(c.formType);
        const QString how = QString::fromLatin1(c.how);
        ASSERT_TRUE(showAnd([&] {
            if (how == "close box")
                window().window()->close();
            else if (how == "QorAboutHide")
                about->QorAboutHide();
            else
                control<Toolbar>("tbr").buttonWidget(how == "Registry" ? 1 : 3)->click();
        })) << c.how;
        // Every way of closing, QorAboutHide included, unloads the form instead of only hiding it.
        // The result read next therefore has to outlive the form.
        EXPECT_EQ(Forms::find("frmAbout"), nullptr) << c.how;
        EXPECT_EQ(about->QorAboutResult(), c.result) << c.how;
    }
}

TEST_F(AboutTest, SeparatorAndUnknownKeysDoNothing)
{
    about->QorAboutFormType(QorAboutFormTypeInstall);
    ASSERT_TRUE(showAnd([&] {
        EXPECT_EQ(control<Toolbar>("tbr").buttonWidget(2), nullptr) << "the separator has no button";
        // With no widget to click, the event is called directly with the separator's button, and
        // the window must stay open.
        control<Toolbar>("tbr").ButtonClick(control<Toolbar>("tbr").buttons()[2]);
        EXPECT_TRUE(window().visible());
        // showAnd returns only when the window closes, so the action ends with a real click. The
        // registry result then shows that this click decided the outcome.
        control<Toolbar>("tbr").buttonWidget(1)->click();
    }));
    EXPECT_EQ(about->QorAboutResult(), QorAboutResultRegistry);
}

TEST_F(AboutTest, ArrangementMakesRoomForTheToolbarInInstallModeOnly)
{
    struct Case { int32_t formType; bool toolbar; };
    // The value 2 is arranged like the about mode, without a toolbar, yet is read back unchanged.
    // Because the window stays loaded between cases, the last one also checks that the toolbar's
    // room is given back after install mode.
    for (Case c : {Case{QorAboutFormTypeAbout, false}, Case{QorAboutFormTypeInstall, true}, Case{2, false}}) {
        about->QorAboutFormType(c.formType);
        auto &bar = control<Toolbar>("tbr");
        EXPECT_EQ(bar.visible(), c.toolbar) << c.formType;
        // All expected positions shift by the toolbar's height. Without a toolbar the tab strip is
        // at 165 and the window is 4920 high; a bar 400 high would make that 565 and 5320.
        const float h = c.toolbar ? bar.height() : 0;
        EXPECT_FLOAT_EQ(control<TabStrip>("tbs").top(), h + 165) << c.formType;
        EXPECT_FLOAT_EQ(control<PictureBox>("pic", 1).top(), h + 480) << c.formType;
        EXPECT_FLOAT_EQ(control<Frame>("fra", 0).top(), h + 615) << c.formType;
        EXPECT_FLOAT_EQ(window().height(), h + 4920) << c.formType;
        EXPECT_EQ(about->QorAboutFormType(), c.formType);
    }
}

TEST_F(AboutTest, TabsBringTheirPageAndPictureToTheFront)
{
    auto &tabs = control<TabStrip>("tbs");
    struct Case { int32_t tab; float company, product; };
    // A page is put away by moving it to -20000, not by hiding it. Tab 2 comes first, so the
    // second case has to bring the company page back and move the product page out.
    for (Case c : {Case{2, -20000, 4245}, Case{1, 4245, -20000}}) {
        tabs.select(c.tab);
        EXPECT_FLOAT_EQ(control<Frame>("fra", 0).left(), c.company) << c.tab;
        EXPECT_FLOAT_EQ(control<Frame>("fra", 1).left(), c.product) << c.tab;
        // Each picture goes with its page: 75 while the page is at 4245, otherwise -20000. For tab
        // 2 that puts picture 0 at -20000 and picture 1 at 75. Comparing the floats with == is
        // exact here, as 4245 has an exact float value.
        EXPECT_FLOAT_EQ(control<PictureBox>("pic", 0).left(), c.company == 4245 ? 75 : -20000) << c.tab;
        EXPECT_FLOAT_EQ(control<PictureBox>("pic", 1).left(), c.product == 4245 ? 75 : -20000) << c.tab;
    }
}

TEST_F(AboutTest, ClosedWindowComesBackFromItsDesignKeepingItsWindowValues)
{
    about->QorAboutCompanyName("Maker");
    about->QorAboutFormType(QorAboutFormTypeInstall);
    about->QorAboutCenter(VbTrue);
    // Kept across the close so that it can be compared with the box of the rebuilt window.
    ObjectRef firstBox = about->QorAboutInfoTextBox();
    ASSERT_TRUE(showAnd([&] { window().window()->close(); }));

    // The company name lived on a label and went with the form, so the design's empty text is
    // back. Form type and centring are held outside the form and survive.
    EXPECT_EQ(about->QorAboutCompanyName(), "");
    EXPECT_EQ(about->QorAboutFormType(), QorAboutFormTypeInstall);
    EXPECT_EQ(about->QorAboutCenter(), VbTrue);
    // The text box handed out now is the live one; the old reference is stale, not reused.
    ObjectRef box = about->QorAboutInfoTextBox();
    EXPECT_NE(box, firstBox);
    // Pointer identity matters: callers set properties on this box, and a copy would leave the
    // visible control unchanged.
    EXPECT_EQ(box.get(), &control<TextBox>("txtProduct"));
    box->put(QStringLiteral("BorderStyle"), Variant(int16_t(1)));

    // A caller's own object replaces it and leaves the window alone.
    auto other = std::make_shared<ScriptObject>();
    about->QorAboutInfoTextBox(other);
    EXPECT_EQ(about->QorAboutInfoTextBox(), ObjectRef(other));
}

TEST_F(AboutTest, PositionMovesTheWindowOnlyWhileCentringIsOff)
{
    about->QorAboutCenter(VbTrue);
    // Taken before the position is set, so that it holds the place centring chose.
    const float centredLeft = window().left();
    about->QorAboutLeftPos(300);
    about->QorAboutTopPos(450);
    EXPECT_FLOAT_EQ(window().left(), centredLeft);
    // While centring is on, a new position is remembered but not applied: the getter gives 300
    // although the window has not moved.
    EXPECT_EQ(about->QorAboutLeftPos(), 300.0f);
    // Switching centring off applies the remembered 300 and 450 without the caller setting them
    // again.
    about->QorAboutCenter(VbFalse);
    EXPECT_FLOAT_EQ(window().left(), 300);
    EXPECT_FLOAT_EQ(window().top(), 450);
}

TEST_F(AboutTest, PicturesAreKeptByReference)
{
    auto logo = std::make_shared<Picture>(QPixmap(20, 10));
    about->QorAboutCompanyLogo(logo);
    about->QorAboutIcon(logo);
    EXPECT_EQ(about->QorAboutCompanyLogo(), ObjectRef(logo));
    EXPECT_EQ(control<PictureBox>("pic", 0).picture(), logo);
    // A picture that was never set reads as null, and setting the logo does not touch it.
    EXPECT_EQ(about->QorAboutProductPicture(), nullptr);
    // An object that is no picture is refused with an error at the setter.
    EXPECT_EQ(raisedError([&] { about->QorAboutProductPicture(std::make_shared<ScriptObject>()); }),
              ErrNo::TypeMismatch);
}

// The show is called through a plain pointer because a second shared reference would keep the
// object alive, and the reset inside the poll would then not release the last one.
TEST_F(AboutTest, ReleasingTheLastObjectEndsTheModalShow)
{
    // The host's call runs on the object it then releases while the window is up.
    Qor_AbtWin *shownBy = about.get();
    bool released = false, hung = false;
    // The poll re-arms itself by name, which needs a std::function. It and the flags are captured
    // by reference, so they must live until the show returns.
    std::function<void()> poll = [&] {
        Form *f = Forms::find(QStringLiteral("frmAbout"));
        // Waits for the same signs as showAnd, a visible window with its timer running, so that
        // the release falls inside the modal show.
        if (f && f->visible() && control<TimerControl>("tmr").enabled()) {
            about.reset();
            released = true;
            return;
        }
        QTimer::singleShot(10, poll);
    };
    // The timer fires only once an event loop runs, here the one inside QorAboutShow.
    QTimer::singleShot(0, poll);
    QTimer guard;
    guard.setSingleShot(true);
    // The guard cannot hide the window through `about` as showAnd does, because that reference may
    // already be empty. It ends the event loops instead and notes that it had to.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        hung = true;
        QCoreApplication::exit(); // ends every running event loop, the modal one too
    });
    guard.start(5000);
    shownBy->QorAboutShow();
    // Without this check, a show that returned at once without a window would pass as well.
    EXPECT_TRUE(released);
    EXPECT_FALSE(hung) << "the show went on waiting for a window that was gone";
    EXPECT_EQ(Forms::find(QStringLiteral("frmAbout")), nullptr);
}

TEST_F(AboutTest, CentredWindowStandsInTheMiddleOfTheScreenInBothModes)
{
    // Centring comes before the mode, as the plug-ins set them.
    ASSERT_EQ(Screen::width(), 15360.0f);
    // The middle expected below, 7680 by 5760, is worked out from this screen size, so another
    // size stops the test here.
    ASSERT_EQ(Screen::height(), 11520.0f);
    // The modes differ in height by the toolbar, and the third round checks the way back from
    // install mode.
    for (int32_t formType : {QorAboutFormTypeAbout, QorAboutFormTypeInstall, QorAboutFormTypeAbout}) {
        about->QorAboutCenter(VbTrue);
        // Setting the mode after centring may change the height, so the top has to be worked out
        // again.
        about->QorAboutFormType(formType);
        ASSERT_TRUE(showAnd([&] {
            Form &w = window();
            // With the design width of 8430, half of it being 4215, the left edge should lie near
            // 3465.
            EXPECT_NEAR(w.left() + w.width() / 2, 15360 / 2, 15) << formType;
            EXPECT_NEAR(w.top() + w.height() / 2, 11520 / 2, 15) << formType;
            about->QorAboutHide();
        })) << formType;
    }
}

// The start-up gives the pictures to a window that a configure never shows: they wait for the
// window and are on it when it is built.
TEST_F(AboutTest, PicturesGivenBeforeTheWindowIsBuiltAreOnItWhenItIs)
{
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(QColor(0, 160, 0));
    // Cast to the interface type so that the getters' references can be compared with it directly.
    const ObjectRef picture = std::static_pointer_cast<Dispatch>(pictureFromImage(logo));
    about->QorAboutCompanyLogo(picture);
    about->QorAboutProductPicture(picture);
    // Neither setter may build the form, and the logo must be readable while it is still waiting.
    EXPECT_EQ(Forms::find(QStringLiteral("frmAbout")), nullptr);
    EXPECT_EQ(about->QorAboutCompanyLogo(), picture);
    // The first control() call builds the window here, and both picture boxes must then hold the
    // very object given earlier.
    for (int16_t i = 0; i < 2; ++i)
        EXPECT_EQ(std::static_pointer_cast<Dispatch>(control<PictureBox>("pic", i).picture()), picture) << i;
}
