// The splash object's progress bar: value with the repaint rule, range as text, text, colours,
// font and place.
#include "SplScr.h"

#include "forms/Forms.h"
#include "forms/ProgressBar.h"
#include "runtime/NumberFormats.h"
#include "runtime/Numbers.h"

using namespace qor;
using namespace qor::forms;

namespace {
// Reads a colour member by its id and converts the returned variant to the 32-bit OLE colour.
int32_t colour(Control &bar, DispId member) { return bar.get(member).toInt32(); }
} // namespace

ObjectRef SplScr::QorSplashProgressBarFont() { return form().Qorpgb().get(Mid::Font).toObject(); }
// Hands the reference straight to the bar by putRef; the check by fontOf that the text lines use
// is not made here.
void SplScr::QorSplashProgressBarFont(const ObjectRef &Value) { form().Qorpgb().putRef(Mid::Font, Value); }

QString SplScr::QorSplashProgressBarMax() { return rt::cstr(form().ProgressBarMax()); }
// The conversion runs before the call, so text that raises leaves the maximum unchanged. Max and
// Min are set one at a time and are not compared here.
void SplScr::QorSplashProgressBarMax(const QString &Value) { form().ProgressBarMax(rt::textToInt16(Value)); }
QString SplScr::QorSplashProgressBarMin() { return rt::cstr(form().ProgressBarMin()); }
void SplScr::QorSplashProgressBarMin(const QString &Value) { form().ProgressBarMin(rt::textToInt16(Value)); }

VbBool SplScr::QorSplashProgressBarVisible() { return VbBool::fromBool(form().Qorpgb().visible()); }
void SplScr::QorSplashProgressBarVisible(VbBool Value)
{
    // Visibility changes first, so that the layout that follows works with the new state.
    form().Qorpgb().setVisible(Value.isTrue());
    form().ResizeWindow();
}

int16_t SplScr::QorSplashProgressBarValue() { return form().Qorpgb().get(ProgressBar::IdValue).toInt16(); }
void SplScr::QorSplashProgressBarValue(int16_t Value)
{
    // The value goes in before the repaint test, so a forced repaint already draws the new value.
    form().Qorpgb().put(ProgressBar::IdValue, Variant(Value));
    // With a repaint finished at 0 ms, writes at 400 and 1000 ms only set the value; one at 1001
    // ms repaints.
    if (m_repaint.due()) {
        form().refresh();
        // Recorded after the refresh, so the time the repaint takes does not count towards the
        // second. Recorded before it, a repaint lasting 1500 ms would make the very next write due
        // again.
        m_repaint.done();
    }
    // Stands outside the test, so the window stays responsive between repaints. Event handlers can
    // run here before the let returns.
    doEvents();
}

QString SplScr::QorSplashProgressBarText() { return form().ProgressBarText(); }
void SplScr::QorSplashProgressBarText(const QString &Value) { form().ProgressBarText(Value); }

int32_t SplScr::QorSplashProgressBarTextColor() { return colour(form().Qorpgb(), ProgressBar::IdTextColor); }
void SplScr::QorSplashProgressBarTextColor(int32_t Value) { form().Qorpgb().put(ProgressBar::IdTextColor, Variant(Value)); }
int32_t SplScr::QorSplashProgressBarBackColor() { return colour(form().Qorpgb(), ProgressBar::IdBackColor); }
void SplScr::QorSplashProgressBarBackColor(int32_t Value) { form().Qorpgb().put(ProgressBar::IdBackColor, Variant(Value)); }
int32_t SplScr::QorSplashProgressBarBarColor() { return colour(form().Qorpgb(), ProgressBar::IdFillColor); }
// The interface's bar colour is the control's fill colour; its back colour is a separate member.
void SplScr::QorSplashProgressBarBarColor(int32_t Value) { form().Qorpgb().put(ProgressBar::IdFillColor, Variant(Value)); }

void SplScr::QorSplashProgressBarTopPos(int32_t Value)
{
    form().Qorpgb().setTop(float(Value));
    // One flag covers both edges, so letting the top alone also keeps the layout from moving the
    // left edge.
    form().DontMoveProgressBar = true;
}
int32_t SplScr::QorSplashProgressBarTopPos() { return iskel::wholeTwips(form().Qorpgb().top()); }
void SplScr::QorSplashProgressBarLeftPos(int32_t Value)
{
    form().Qorpgb().setLeft(float(Value));
    form().DontMoveProgressBar = true;
}
int32_t SplScr::QorSplashProgressBarLeftPos() { return iskel::wholeTwips(form().Qorpgb().left()); }
// Width and height are set without touching the pin, so a bar that was only resized can still be
// placed by the layout.
void SplScr::QorSplashProgressBarWidth(int32_t Value) { form().Qorpgb().setWidth(float(Value)); }
int32_t SplScr::QorSplashProgressBarWidth() { return iskel::wholeTwips(form().Qorpgb().width()); }
void SplScr::QorSplashProgressBarHeight(int32_t Value) { form().Qorpgb().setHeight(float(Value)); }
int32_t SplScr::QorSplashProgressBarHeight() { return iskel::wholeTwips(form().Qorpgb().height()); }
