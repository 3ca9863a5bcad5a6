/*
 * Follows forms from construction through loading, showing and unloading, and checks the order of
 * their events, their place in the Forms collection and their geometry. A form is loaded by its
 * first use, not by its constructor, and it can be loaded again after an unload. QueryUnload comes
 * before Unload and can refuse, which leaves the form loaded. Several tests compare with the
 * number of forms loaded beforehand, because the collection is shared by the whole process.
 */
#include "FormsTestSupport.h"

#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Forms.h"
#include "forms/Frame.h"
#include "forms/Labels.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

namespace {
// A form that counts its events and unloads itself from its own button's Click.
class CountingForm : public Form {
public:
    CountingForm() : Form("frmCounting")
    {
        Load = [this] { ++loads; };
        // Notes the mode of each attempt, refused ones included. Any value put into cancel by this
        // handler, here -1, keeps the form loaded.
        QueryUnload = [this](int16_t &cancel, int16_t mode) {
            modes.push_back(mode);
            if (refuse)
                cancel = -1;
        };
        Unload = [this](int16_t &) {
            ++unloads;
            unload(); // unloading a form that is already unloading does nothing
        };
    }
    int loads = 0, unloads = 0;
    bool refuse = false;
    std::vector<int16_t> modes;

protected:
    void design() override
    {
        setCaption("Counting");
        auto &b = add<CommandButton>("cmdClose");
        b.Click = [this](int16_t) {
            unload();
            ++clicksAfterUnload; // the handler goes on safely after its form is gone
        };
        add<TextBox>("txtValue");
    }

public:
    int clicksAfterUnload = 0;
};
} // namespace

TEST_F(FormsTest, FirstTouchOfAPropertyLoadsTheFormAndRunsLoad)
{
    CountingForm f;
    // Neither the constructor nor Forms::find() loads the form. Reading the caption does, and it
    // already returns the text set in design().
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(Forms::find("frmCounting"), nullptr);
    EXPECT_EQ(f.caption(), "Counting");
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(Forms::find("frmCounting"), &f);
    EXPECT_EQ(Forms::find("frmcounting"), nullptr); // names compare case-sensitively
    f.setTag("1358");
    EXPECT_EQ(f.loads, 1);
}

TEST_F(FormsTest, QueryUnloadCancelKeepsTheFormAndModesTellCodeFromUser)
{
    CountingForm f;
    f.show();
    f.refuse = true;
    EXPECT_FALSE(f.unload());
    f.window()->close(); // the close box
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.visible());
    // Both refused attempts got as far as QueryUnload, one from code and one from the close box,
    // and Unload ran for neither.
    EXPECT_EQ(f.modes, (std::vector<int16_t>{UnloadMode::FormCode, UnloadMode::FormControlMenu}));
    EXPECT_EQ(f.unloads, 0);
    f.refuse = false;
    EXPECT_TRUE(f.close(UnloadMode::AppWindows));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 1);
}

TEST_F(FormsTest, UnloadFromInsideItsOwnClickIsDeferredAndTheNextUseReloads)
{
    CountingForm f;
    f.show();
    // QPointer turns null when the window is destroyed, which shows below that the window is
    // really deleted and not just hidden.
    QPointer<QWidget> window = f.window();
    auto &button = f.ctl<CommandButton>("cmdClose");
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    // The handler ran to its end although the form was unloaded in the middle of it.
    EXPECT_EQ(f.clicksAfterUnload, 1);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 1);
    // The window is deleted later, since it is still in use during the click. The test has no
    // running event loop to do that, so it sends the pending deletions itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    f.ctl<TextBox>("txtValue").setText("x");
    // ctl() loaded the form a second time, and Load ran again with it.
    EXPECT_EQ(f.loads, 2);
}

TEST_F(FormsTest, StaleControlReferenceFailsCleanlyAfterUnload)
{
    CountingForm f;
    // Looking up a control does not load the form, so there is nothing to find yet.
    ControlRef old = f.findControl("txtValue", -1);
    ASSERT_FALSE(old);
    f.load();
    old = f.findControl("TXTVALUE", -1); // names without regard to case
    ASSERT_TRUE(old);
    f.unload();
    // The reference keeps the object itself in existence, so the call can raise a proper error
    // after the unload.
    EXPECT_EQ(errorOf([&] { old->put("Text", Variant("x")); }), kObjectUnloaded);
    EXPECT_FALSE(old->isAlive());
}

TEST_F(FormsTest, ModalShowRunsANestedLoopUntilTheFormCloses)
{
    CountingForm f;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The third tick unloads the form, which ends the loop inside show(1). No events are
        // processed after that, so the count stays at exactly 3.
        if (++ticks == 3)
            f.unload();
    });
    timer.start(5);
    f.show(1);
    EXPECT_EQ(ticks, 3); // timers ran inside the modal loop
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(FormsTest, PaintArrivesAfterShowReturnsNeverInsideIt)
{
    Form f("frmPaint");
    int paints = 0;
    bool inShow = false;
    bool paintedInsideShow = false;
    // inShow is true just while show() runs, so a paint made inside that call would be caught
    // here.
    f.Paint = [&] {
        ++paints;
        paintedInsideShow |= inShow;
    };
    inShow = true;
    f.show();
    inShow = false;
    EXPECT_EQ(paints, 0);
    ASSERT_TRUE(waitFor([&] { return paints >= 1; }));
    EXPECT_FALSE(paintedInsideShow);
    f.unload();
}

TEST_F(FormsTest, FormsCollectionListsLoadedFormsInLoadOrder)
{
    Form a("frmA"), b("frmB");
    // Forms loaded earlier come first in the list, so the positions are counted from here. b is
    // loaded first and stands before a.
    const int before = Forms::count();
    b.load();
    a.load();
    ASSERT_EQ(Forms::count(), before + 2);
    EXPECT_EQ(&Forms::item(before), &b);
    EXPECT_EQ(&Forms::item(before + 1), &a);
    b.unload();
    EXPECT_EQ(Forms::count(), before + 1);
    // The last valid index is one below the count.
    EXPECT_EQ(errorOf([] { Forms::item(Forms::count()); }), ErrNo::SubscriptOutOfRange);
}

TEST_F(FormsTest, GeometryIsInTwipsAndTheScreenIs15360By11520)
{
    EXPECT_EQ(Screen::width(), 15360.0f);
    EXPECT_EQ(Screen::height(), 11520.0f);
    Form f("frmGeo", [](Form &f) {
        f.setBorderStyle(1);
        f.setStartUpPosition(2);
        f.move(0, 0, 4500, 3000);
        f.add<TextBox>("txt").move(1500, 300, 1200, 285);
    });
    auto &t = f.ctl<TextBox>("txt");
    // At 15 twips a pixel, 1500, 300, 1200 and 285 give 100, 20, 80 and 19.
    EXPECT_EQ(t.widget()->geometry(), QRect(100, 20, 80, 19));
    EXPECT_EQ(f.width(), 4500.0f); // the outer size
    // The inner width is smaller, as the window's border is part of the outer size.
    EXPECT_LT(f.scaleWidth(), 4500.0f);
    f.show();
    // Start position 2 centres the form on the screen: (15360 - 4500) / 2 = 5430.
    EXPECT_EQ(f.left(), float(int((15360 - 4500) / 2)));
    f.unload();
}

// On an X display as well (the X run of these tests): Left and Top are where the window stands.
TEST_F(FormsTest, AFormThatStartsCentredIsCentredWithTheSizeItsLoadGave)
{
    struct Case {
        const char *name;
        std::function<void(Form &)> load;
        bool centred;
    };
    const Case cases[] = {
        {"size set in Load", [](Form &f) { f.setWidth(6000); f.setHeight(4200); }, true},
        {"a position given by code", [](Form &f) { f.move(300, 450); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form f("frmCentred", [&c](Form &f) {
            f.setBorderStyle(1);
            f.setStartUpPosition(2);
            f.move(0, 0, 4500, 3000);
            // Load changes the form after its design size of 4500 by 3000 is set, so centring has
            // to wait until Load has run.
            f.Load = [&f, &c] { c.load(f); };
        });
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
        QTest::qWait(50); // a window manager may move it once more
        // With 6000 by 4200 from Load the form stands at (15360 - 6000) / 2 = 4680 and (11520 -
        // 4200) / 2 = 3660. A form moved by its own code keeps that place and is not centred.
        const float left = c.centred ? float(int((Screen::width() - f.width()) / 2)) : 300;
        const float top = c.centred ? float(int((Screen::height() - f.height()) / 2)) : 450;
        EXPECT_EQ(f.left(), left);
        EXPECT_EQ(f.top(), top);
        // The Qt window stands 3 pixels right of Left: 300 twips are 20 pixels, so x() is 23.
        EXPECT_EQ(f.window()->x(), qRound(left / Screen::twipsPerPixelX()) + 3);
        f.unload();
    }
}

TEST_F(FormsTest, FirstShowAndModalCloseWriteScreenshotsWhenAsked)
{
    QTemporaryDir dir;
    qputenv("QOR_SCREENSHOT_DIR", dir.path().toUtf8());
    Form f("frmShot", [](Form &f) { f.add<Label>("lbl").setCaption("Hello"); });
    // show(1) blocks until the form closes, so the hide() that ends it is scheduled first.
    QTimer::singleShot(20, [&] { f.hide(); });
    f.show(1);
    qunsetenv("QOR_SCREENSHOT_DIR");
    const QStringList files = QDir(dir.path()).entryList({"*.png"});
    // One picture comes from the first show and one from the modal close.
    EXPECT_EQ(files.size(), 2) << files.join(",").toStdString();
    f.unload();
}

TEST_F(FormsTest, SessionEndClosesEveryFormWithItsModeAndReportsTheLastOne)
{
    const int before = Forms::count();
    CountingForm a;
    Form b("frmB");
    a.load();
    b.load();
    int empty = 0;
    Forms::setLastFormUnloadedHandler([&] { ++empty; });
    a.refuse = true;
    // One refusal makes the result false, but it does not keep the other form loaded.
    EXPECT_FALSE(Forms::closeAll(UnloadMode::AppWindows));
    EXPECT_FALSE(b.isLoaded());
    EXPECT_TRUE(a.isLoaded());
    a.refuse = false;
    EXPECT_TRUE(Forms::closeAll(UnloadMode::AppWindows));
    // Each closeAll() asks the form once, and the mode it was given reaches QueryUnload unchanged.
    EXPECT_EQ(a.modes, (std::vector<int16_t>{UnloadMode::AppWindows, UnloadMode::AppWindows}));
    // The handler runs only when no form at all is left, so forms loaded before this test would
    // keep it from being called.
    EXPECT_EQ(empty, before == 0 ? 1 : 0);
    // The handler refers to the local variable empty and must be removed before the test returns.
    Forms::setLastFormUnloadedHandler({});
}
