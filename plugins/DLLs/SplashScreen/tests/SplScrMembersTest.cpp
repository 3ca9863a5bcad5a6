// The splash class's progress members, fonts, events, closing and life.
#include "SplashFixture.h"

#include "forms/FontObject.h"

#include <QCloseEvent>
#include <QTimer>

using namespace qor;

// Range limits travel as texts and are converted to 16-bit integers before the bar sees them, so a
// failed conversion leaves the old limit in place.
TEST_F(SplashTest, RangeTextsConvertAndFailWithoutChangingTheBar)
{
    splash->QorSplashProgressBarMax("250");
    EXPECT_EQ(splash->QorSplashProgressBarMax(), "250");
    splash->QorSplashProgressBarMin("-5");
    EXPECT_EQ(splash->QorSplashProgressBarMin(), "-5");
    EXPECT_EQ(splash->QorSplashProgressBarMax(), "250");
    splash->QorSplashProgressBarMax("2.5");
    EXPECT_EQ(splash->QorSplashProgressBarMax(), "2") << "a half goes to the even neighbour";
    // Sets a known limit that each failing write below must leave alone.
    splash->QorSplashProgressBarMax("100");

    struct Case { const char *text; int32_t error; };
    // 40000 lies above 32767 and -32769 one below the lowest 16-bit value; a text without a number
    // is a type mismatch, not an overflow.
    for (Case c : {Case{"abc", ErrNo::TypeMismatch}, Case{"", ErrNo::TypeMismatch}, Case{"40000", ErrNo::Overflow},
                   Case{"-32769", ErrNo::Overflow}}) {
        EXPECT_EQ(raisedError([&] { splash->QorSplashProgressBarMax(c.text); }), c.error) << c.text;
        EXPECT_EQ(splash->QorSplashProgressBarMax(), "100") << c.text;
    }
}

TEST_F(SplashTest, BarMembersReadBackWhatWasWritten)
{
    splash->QorSplashProgressBarMin("0");
    splash->QorSplashProgressBarMax("100");
    // The range is set first, so that 70 lies inside it.
    splash->QorSplashProgressBarValue(70);
    splash->QorSplashProgressBarText("Reading");
    // Three different colours, so that two properties mixed up with each other would not read back
    // correctly.
    splash->QorSplashProgressBarBackColor(0x666666);
    splash->QorSplashProgressBarBarColor(0xFFFFFF);
    splash->QorSplashProgressBarTextColor(0x123456);
    EXPECT_EQ(splash->QorSplashProgressBarValue(), 70);
    EXPECT_EQ(splash->QorSplashProgressBarText(), "Reading");
    EXPECT_EQ(splash->QorSplashProgressBarBackColor(), 0x666666);
    EXPECT_EQ(splash->QorSplashProgressBarBarColor(), 0xFFFFFF);
    EXPECT_EQ(splash->QorSplashProgressBarTextColor(), 0x123456);
}

TEST_F(SplashTest, EveryProgressWriteProcessesPendingEvents)
{
    splash->QorSplashShow();
    int ran = 0;
    // The repaint rule allows at most one repaint a second, but event processing must not be
    // skipped with it.
    for (int16_t value : {10, 20}) { // the second lies within a second of the first
        // A zero timer fires only when events are processed, and the test runs no event loop
        // itself, so each count comes from a progress write.
        QTimer::singleShot(0, [&] { ++ran; });
        splash->QorSplashProgressBarValue(value);
    }
    EXPECT_EQ(ran, 2);
}

TEST_F(SplashTest, LabelFontGoesToTheCopyrightAndLicenseLinesOnly)
{
    ObjectRef font = splash->QorSplashLabelFont();
    // Changes the font object itself; the write below then hands that object to the four lines.
    std::dynamic_pointer_cast<forms::FontObject>(font)->setBold(true);
    splash->QorSplashLabelFont(font);
    for (int16_t i : {0, 2, 3, 4})
        EXPECT_TRUE(line(i).font()->bold()) << i;
    // The company and brand lines have font objects of their own from the design, so the change
    // does not reach them.
    EXPECT_FALSE(line(1).font()->bold());
    EXPECT_FALSE(line(5).font()->bold());
    // The property returns the very font object the line uses, not a copy.
    EXPECT_EQ(splash->QorSplashCompanyFont(), line(1).font());

    // An empty reference and an object of the wrong kind fail with different errors.
    EXPECT_EQ(raisedError([&] { splash->QorSplashBrandFont(ObjectRef()); }), ErrNo::ObjectNotSet);
    EXPECT_EQ(raisedError([&] { splash->QorSplashBrandFont(splash->QorSplashPicture()); }), ErrNo::TypeMismatch);
}

TEST_F(SplashTest, UserCannotCloseTheShownWindow)
{
    splash->QorSplashShow();
    // The native widget is needed here, because the close has to arrive as a user's would and not
    // as an unload from code.
    QWidget *w = window().window();
    ASSERT_TRUE(w && w->isVisible());
    w->close(); // what the close command and Alt+F4 ask for
    // Lets anything the close has queued run before the checks.
    QApplication::processEvents();
    EXPECT_TRUE(window().isLoaded());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SplashTest, HideDestroysTheElementsAndKeepsTheWindowValues)
{
    // The text belongs to an element and is lost with it; the pin and the centring flag belong to
    // the window object and survive.
    splash->QorSplashLicense3Text("Status");
    splash->QorSplashLicense3Top(500);
    splash->QorSplashCenter(VbTrue);
    ObjectRef picture = splash->QorSplashPicture();
    splash->QorSplashShow();
    splash->QorSplashHide();
    // A second hide finds no window and must pass without an error.
    EXPECT_EQ(raisedError([&] { splash->QorSplashHide(); }), 0);
    EXPECT_EQ(forms::Forms::find("frmSplash"), nullptr);

    // The next use builds the window again from its design, hidden.
    EXPECT_EQ(splash->QorSplashLicense3Text(), "");
    EXPECT_FALSE(window().visible());
    EXPECT_EQ(splash->QorSplashCenter(), VbTrue);
    EXPECT_EQ(splash->QorSplashBorderWidth(), 45);
    // No picture was set in this test, so this is the same empty picture object before and after
    // the rebuild.
    EXPECT_EQ(splash->QorSplashPicture(), picture);
    // License3 is still pinned: its design place stays, the line above stacks from it.
    EXPECT_EQ(splash->QorSplashLicense2Top(), splash->QorSplashLicense3Top() - 210);
    // The surviving pin keeps the line at its new place through the layout in the show.
    splash->QorSplashLicense3Top(900);
    splash->QorSplashShow();
    EXPECT_EQ(splash->QorSplashLicense3Top(), 900);
}

TEST_F(SplashTest, ObjectsShareOneWindowWhichGoesWithTheLast)
{
    auto second = createObject<Qor_SplScr>(QStringLiteral("Qor_SplashScreen.Qor_SplScr"));
    // Written through one object and read through the other: both work on the same window.
    second->QorSplashCopyrightText("shared");
    EXPECT_EQ(splash->QorSplashCopyrightText(), "shared");
    splash->QorSplashShow();
    // The window was shown through this object, yet it must outlive it.
    splash.reset();
    EXPECT_TRUE(window().visible()) << "another object still holds the window";
    second.reset();
    // With the last object gone the form is unloaded, not merely hidden.
    EXPECT_EQ(forms::Forms::find("frmSplash"), nullptr);
}
