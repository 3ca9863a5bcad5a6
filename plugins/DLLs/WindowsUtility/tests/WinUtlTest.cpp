#include "Qor_WinUtl.h"
#include "RaisedError.h"
#include "WinUtlFakes.h"

#include "automation/ClassRegistry.h"
#include "forms/Form.h"
#include "forms/Forms.h"
#include "runtime/Clock.h"
#include "runtime/Numbers.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace qor;
using namespace winutl_test;

namespace {
class WinUtlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        util = createObject<Qor_WinUtl>(QStringLiteral("Qor_WindowsUtility.Qor_WinUtl"));
        // The expected places below are worked out from this size, so changing it means
        // recomputing them.
        qputenv("QOR_SCREEN_SIZE", "1024x768"); // 15360 x 11520 twips
    }
    // The separator is state outside the fixture. Without the reset, the comma set by the text box
    // test would carry over into later tests.
    void TearDown() override { rt::resetDecimalSeparatorFromLocale(); }
    std::shared_ptr<Qor_WinUtl> util;
};

float valueOf(const std::shared_ptr<ScriptObject> &o, DispId id) { return o->value(id).toSingle(); }
} // namespace

TEST_F(WinUtlTest, FormCenterPlacesOnTheScreenOrOverTheParentAndKeepsOnScreen)
{
    struct Case {
        const char *what;
        bool withParent;
        float pLeft, pTop, pWidth, pHeight;
        float width, height;
        float left, top;
    };
    // Over a parent the form's left is parent left + (parent width - form width) / 2. The
    // pulled-back row gives 12000 + (3000 - 6000) / 2 = 10500, whose right edge 16500 passes
    // 15360, so left becomes 15360 - 6000 = 9360. At the left edge -1500 is raised to 0. The 16000
    // wide form stays at 5500, as it cannot fit on the screen anyway.
    const Case cases[] = {
        {"centred on the screen", false, 0, 0, 0, 0, 6000, 4000, 4680, 3760},
        {"wider than the screen starts at its middle", false, 0, 0, 0, 0, 16000, 4000, 7680, 3760},
        {"over a parent", true, 3000, 2000, 6000, 4000, 3000, 2000, 4500, 3000},
        {"wider than a parent at the left edge", true, 0, 0, 3000, 2000, 6000, 4000, 0, 0},
        {"sticking out right and bottom is pulled back", true, 12000, 9000, 3000, 2000, 6000, 4000, 9360, 7520},
        {"larger than the screen is not pulled back", true, 12000, 0, 3000, 2000, 16000, 2000, 5500, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The form starts at 1, 1, a place no row expects, so a Move that never came would show.
        auto form = makeForm(1, 1, c.width, c.height);
        ObjectRef formRef = form;
        if (c.withParent) {
            ObjectRef parent = makeForm(c.pLeft, c.pTop, c.pWidth, c.pHeight);
            util->QorFormCenter(formRef, &parent);
        } else {
            util->QorFormCenter(formRef);
        }
        EXPECT_FLOAT_EQ(valueOf(form, 1), c.left);
        EXPECT_FLOAT_EQ(valueOf(form, 2), c.top);
    }
}

TEST_F(WinUtlTest, FormCenterWithANothingParentCentresOnTheScreen)
{
    auto form = makeForm(1, 1, 6000, 4000);
    ObjectRef formRef = form, nothing;
    // A pointer to an empty reference must act like no pointer at all: both lead to the centring
    // on the screen.
    util->QorFormCenter(formRef, &nothing);
    EXPECT_FLOAT_EQ(valueOf(form, 1), 4680);
}

TEST_F(WinUtlTest, FormCenterSkipsFailingStepsAndNeverRaises)
{
    // Starts from a clean error state, so that the check after the call can only see what the call
    // left behind.
    Err().clear();
    auto form = makeForm(1, 1, 6000, 4000);
    ObjectRef formRef = form;
    auto parent = makeForm(3000, 2000, 6000, 4000);
    parent->failNext(1, ErrNo::NotSupported); // the parent's Left cannot be read
    ObjectRef parentRef = parent;
    EXPECT_EQ(raisedError([&] { util->QorFormCenter(formRef, &parentRef); }), 0);
    // The failed read leaves left at its initial 0, and Move still runs with that value.
    EXPECT_FLOAT_EQ(valueOf(form, 1), 0);    // horizontal step skipped
    EXPECT_FLOAT_EQ(valueOf(form, 2), 2000); // vertical still done
    EXPECT_FALSE(Err().isSet());             // the caller's error state is untouched

    ObjectRef nothing, noMove = std::make_shared<ScriptObject>();
    // An empty form reference returns before the first step. The object without members fails at
    // each read and at Move, and all of these failures are skipped.
    EXPECT_EQ(raisedError([&] { util->QorFormCenter(nothing); }), 0);
    EXPECT_EQ(raisedError([&] { util->QorFormCenter(noMove); }), 0);
}

TEST_F(WinUtlTest, MakeEmptyTurnsEmptyAndNullIntoEmptyText)
{
    Variant empty;
    EXPECT_EQ(util->QorMakeEmpty(empty), Variant(QString()));
    EXPECT_EQ(empty, Variant(QString())); // the caller's variable became ""

    Variant null = Variant::null();
    EXPECT_EQ(util->QorMakeEmpty(null), Variant(QString()));
    // Only an Empty variable is overwritten. For Null the text is just the return value, and the
    // caller's variable stays Null.
    EXPECT_TRUE(null.isNull());

    Variant zero(int16_t(0));
    EXPECT_EQ(util->QorMakeEmpty(zero), Variant(int16_t(0)));
    Variant text("x");
    EXPECT_EQ(util->QorMakeEmpty(text), Variant("x"));
}

TEST_F(WinUtlTest, ComboBoxSelectsTheFirstExactMatchOrNone)
{
    // "B" and the data 20 stand at both 1 and 2, so the expected index 1 shows that the first
    // match wins.
    auto combo = std::make_shared<ComboBox>(QStringList{"A", "B", "B", "c"}, std::vector<int32_t>{10, 20, 20, 30});
    ObjectRef ref = combo;
    struct Case { QString text; int16_t index; };
    // "C" follows the hit on "c" at 3, so its -1 shows that a miss clears the earlier selection
    // and that case counts.
    for (const Case &c : {Case{"B", 1}, Case{"c", 3}, Case{"C", -1}, Case{"", -1}}) {
        QString text = c.text;
        util->QorSetComboBoxText(ref, text);
        EXPECT_EQ(combo->listIndex, c.index) << c.text.toStdString();
    }
    for (auto [data, index] : {std::pair{20, 1}, {30, 3}, {40, -1}}) {
        int32_t d = data;
        util->QorSetComboBoxItemData(ref, d);
        EXPECT_EQ(combo->listIndex, index) << data;
    }
    ObjectRef nothing, label = std::make_shared<ScriptObject>("Label");
    QString text = "A";
    // Unlike the form helpers, these let errors out: an empty reference and an object without the
    // combo box members each raise their own number.
    EXPECT_EQ(raisedError([&] { util->QorSetComboBoxText(nothing, text); }), ErrNo::ObjectNotSet);
    EXPECT_EQ(raisedError([&] { util->QorSetComboBoxText(label, text); }), ErrNo::NotSupported);
}

TEST_F(WinUtlTest, BitsAtPositionsZeroToThirty)
{
    struct GetCase { int32_t value; int16_t pos; bool bit; };
    // 5 is binary 101, so bits 0 and 2 are set and bit 1 is not. Position -1 has an empty mask and
    // therefore reads as False.
    for (const GetCase &c : {GetCase{5, 0, true}, {5, 1, false}, {5, 2, true}, {5, -1, false},
                             {0x40000000, 30, true}, {-1, 30, true}}) {
        EXPECT_EQ(util->QorGetBit(c.value, c.pos), VbBool::fromBool(c.bit)) << c.value << " bit " << c.pos;
    }
    struct SetCase { int32_t value; int16_t pos; VbBool bit; int32_t result; };
    // Clearing bit 0 of -1 gives -2, and clearing bit 1 of 7 gives 5. At position -1 the mask is
    // 0, so setting and clearing both return the value unchanged.
    for (const SetCase &c : {SetCase{5, 1, VbTrue, 7}, {-1, 0, VbFalse, -2}, {7, 1, VbFalse, 5},
                             {5, 1, VbBool(int16_t(1)), 5}, // only -1 sets
                             {0, 30, VbTrue, 0x40000000}, {5, -1, VbTrue, 5}, {5, -1, VbFalse, 5}}) {
        EXPECT_EQ(util->QorSetBit(c.value, c.pos, c.bit), c.result) << c.value << " bit " << c.pos;
    }
    // The mask is made before the value is used, so position 31 overflows whatever the value is,
    // even when the bit is only to be cleared.
    EXPECT_EQ(raisedError([&] { util->QorGetBit(1, 31); }), ErrNo::Overflow);
    EXPECT_EQ(raisedError([&] { util->QorSetBit(1, 31, VbTrue); }), ErrNo::Overflow);
    EXPECT_EQ(raisedError([&] { util->QorSetBit(-1, 31, VbFalse); }), ErrNo::Overflow);
}

TEST_F(WinUtlTest, UnloadFormUnloadsTheLastLoadedOfThatName)
{
    auto first = makeForm(0, 0, 1, 1, "frmInfo");
    auto other = makeForm(0, 0, 1, 1, "frmMain");
    auto last = makeForm(0, 0, 1, 1, "frmInfo");
    ObjectRef forms = std::make_shared<FormsCollection>(std::vector<ObjectRef>{first, other, last});

    QString name = "frmInfo";
    EXPECT_EQ(util->QorUnloadForm(name, forms), VbTrue);
    EXPECT_TRUE(last->log().contains("call Unload()"));
    EXPECT_FALSE(first->log().contains("call Unload()"));

    QString unknown = "frmmain"; // names compare with case
    // Finding no form is not an error, so the result is still True. True therefore does not prove
    // that a form was unloaded.
    EXPECT_EQ(util->QorUnloadForm(unknown, forms), VbTrue);
    EXPECT_FALSE(other->log().contains("call Unload()"));
}

TEST_F(WinUtlTest, UnloadFormReportsErrorsAsFalseOnly)
{
    Err().clear();
    auto form = makeForm(0, 0, 1, 1, "frmMain");
    form->failNext(7, 5); // the unload fails
    ObjectRef forms = std::make_shared<FormsCollection>(std::vector<ObjectRef>{form}), nothing;
    QString name = "frmMain";
    EXPECT_EQ(util->QorUnloadForm(name, forms), VbFalse);
    // Without a collection, reading Count fails, the count stays 0 and the loop does not run. The
    // recorded error alone turns the result to False.
    EXPECT_EQ(util->QorUnloadForm(name, nothing), VbFalse);
    EXPECT_FALSE(Err().isSet());
}

TEST_F(WinUtlTest, FormIsLoadedFindsANameWithCase)
{
    ObjectRef forms = std::make_shared<FormsCollection>(
        std::vector<ObjectRef>{makeForm(0, 0, 1, 1, "frmLNS"), makeForm(0, 0, 1, 1, "frmMain")}), nothing;
    struct Case { QString name; VbBool loaded; };
    // The two hits stand at positions 1 and 0, so both ends of the collection are searched.
    for (const Case &c : {Case{"frmMain", VbTrue}, {"frmLNS", VbTrue}, {"FRMMAIN", VbFalse}, {"", VbFalse}}) {
        QString name = c.name;
        EXPECT_EQ(util->QorFormIsLoaded(name, forms), c.loaded) << c.name.toStdString();
    }
    QString name = "frmMain";
    // The failed Count leaves nothing to search, so the answer is a plain False and no error
    // reaches the caller.
    EXPECT_EQ(util->QorFormIsLoaded(name, nothing), VbFalse);
}

TEST_F(WinUtlTest, TextBoxShowsTheValueColouredByItsRange)
{
    rt::setDecimalSeparator(','); // the shown text keeps "." whatever the user's setting
    struct Case { Variant value, min, max; int32_t colour; const char *text; };
    const int32_t red = 255, windowText = int32_t(0x80000008);
    // The limits belong to the range: 10 with a maximum of 10 keeps the normal colour, while 12.5
    // turns red. A Null minimum also gives red, though 5 lies below the maximum. The text of -0.25
    // has no zero before the point.
    const Case cases[] = {
        {Variant(12.5), Variant(int16_t(0)), Variant(int16_t(10)), red, "12.5"},
        {Variant(int32_t(10)), Variant(int16_t(0)), Variant(int16_t(10)), windowText, "10"},
        {Variant(-0.25f), Variant(-1.0), Variant(0.0), windowText, "-.25"},
        {Variant(int16_t(5)), Variant::null(), Variant(int16_t(10)), red, "5"},
    };
    for (const Case &c : cases) {
        auto box = std::make_shared<ScriptObject>("TextBox");
        box->defineProperty(1, "ForeColor");
        box->defineProperty(2, "Text");
        ObjectRef ref = box;
        Variant value = c.value, min = c.min, max = c.max;
        util->QorSetTextBox(ref, value, min, max);
        EXPECT_EQ(box->value(1).toInt32(), c.colour) << c.text;
        EXPECT_EQ(box->value(2).toString(), QString(c.text));

        // Replaces the text first, so that the colour-only helper would be caught if it wrote the
        // value again.
        box->setValue(2, Variant("kept"));
        util->QorSetTextBoxColor(ref, value, min, max);
        EXPECT_EQ(box->value(1).toInt32(), c.colour) << c.text;
        EXPECT_EQ(box->value(2).toString(), QString("kept"));
    }
}

TEST_F(WinUtlTest, TextBoxWithoutTextRaisesAfterColouring)
{
    auto box = std::make_shared<ScriptObject>("Label");
    box->defineProperty(1, "ForeColor");
    ObjectRef ref = box;
    Variant value(int16_t(1)), min(int16_t(0)), max(int16_t(2));
    EXPECT_EQ(raisedError([&] { util->QorSetTextBox(ref, value, min, max); }), ErrNo::NotSupported);
    // The colour is set before the text is written, so it stays changed although the call raised.
    EXPECT_EQ(box->value(1).toInt32(), int32_t(0x80000008));
}

TEST_F(WinUtlTest, CheckBoxTicksByTheCheckedValueAndMarksOutOfRange)
{
    struct Case { int32_t value, checked, colour; int16_t ticked; };
    const int32_t red = 255, buttonText = int32_t(0x80000012);
    // The range check comes before the match: -1 equals its checked value, yet the box is red and
    // not ticked. Within the range only equality ticks, so 1 against 0 keeps the normal colour and
    // stays clear.
    for (const Case &c : {Case{2, 1, red, 0}, {-1, -1, red, 0}, {0, 0, buttonText, 1}, {1, 1, buttonText, 1},
                          {1, 0, buttonText, 0}}) {
        auto box = std::make_shared<ScriptObject>("CheckBox");
        box->defineProperty(1, "ForeColor");
        box->defineProperty(2, "Value");
        ObjectRef ref = box;
        int32_t value = c.value, checked = c.checked;
        util->QorSetCheckBox(ref, value, checked);
        EXPECT_EQ(box->value(1).toInt32(), c.colour) << c.value << "/" << c.checked;
        EXPECT_EQ(box->value(2).toInt32(), c.ticked) << c.value << "/" << c.checked;
    }
}

TEST_F(WinUtlTest, PauseWaitsOnTheMonotonicClock)
{
    // The clock stands half a second before a midnight of the time of day: a monotonic clock does
    // not start again at 0, so the pause ends after its two seconds.
    rt::ScopedManualClock clock(86399500);
    int16_t seconds = 2;
    util->QorPause(seconds);
    // 86399500 + 2000 = 86401500, which lies beyond the 86400000 milliseconds of a day.
    EXPECT_EQ(clock.nowMs(), 86401500);
    EXPECT_EQ(clock.sleptMs(), 2000);

    // Zero and negative times must return without waiting, so the total slept stays at 2000.
    for (int16_t none : {int16_t(0), int16_t(-5)}) {
        util->QorPause(none);
        EXPECT_EQ(clock.sleptMs(), 2000);
    }
}

TEST_F(WinUtlTest, RealFormsAreCentredFoundAndUnloaded)
{
    // QApplication keeps references to argc and argv, so they must live as long as it does; hence
    // the statics.
    static int argc = 1;
    static char name[] = "WindowsUtility_tests";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv); // offscreen under the tests
    // Otherwise Qt could ask the application to quit when a form's window closes and no other is
    // open.
    QApplication::setQuitOnLastWindowClosed(false);

    auto info = std::make_shared<forms::Form>("frmLonWorksInfo", [](forms::Form &f) {
        f.setWidth(4560);
        f.setHeight(2640);
    });
    auto main = std::make_shared<forms::Form>("frmMain");
    info->load();
    main->load();
    ObjectRef infoRef = info, loaded = forms::Forms::object();

    util->QorFormCenter(infoRef);
    // These come to 5400 and 4440.
    EXPECT_FLOAT_EQ(info->left(), (15360 - 4560) / 2);
    EXPECT_FLOAT_EQ(info->top(), (11520 - 2640) / 2);

    QString infoName = "frmLonWorksInfo", mainName = "frmMain";
    EXPECT_EQ(util->QorFormIsLoaded(infoName, loaded), VbTrue);
    EXPECT_EQ(util->QorUnloadForm(infoName, loaded), VbTrue);
    EXPECT_FALSE(info->isLoaded());
    EXPECT_EQ(util->QorFormIsLoaded(infoName, loaded), VbFalse);
    EXPECT_EQ(util->QorFormIsLoaded(mainName, loaded), VbTrue);
    // Takes the second form out of the shared collection too, so the test leaves neither of its
    // forms loaded.
    main->unload();
}
