#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <cstdint>

// The start-up window of the plug-ins: a picture with eight text lines and a progress bar laid
// over it. Every object drives the same single window of the process; the window is built hidden
// when the first object is created and destroyed when the last object goes.
//
// Colours are OLE colours (0x00BBGGRR, or 0x800000nn for system colour nn); places and sizes are
// twips, those of the bar and the text lines measured from the picture's top-left corner. Font
// and picture members hand out the element's own object: changing the returned font changes the
// element at once. A member that fails raises the error and leaves the steps before it done.
//
// The place members stand as let before get, the way the interface lists them.
class QOR_AUTOMATION_CLASS Qor_SplScr : public qor::AutomationObject {
public:
    // Shows the window modeless, laid out and centred, and processes pending events once.
    virtual void QorSplashShow() = 0;
    // Closes the window and destroys its elements, the picture with them; nothing when it is not
    // open. The window's own values (centring flag, stored position, pins) are kept for the next
    // build.
    virtual void QorSplashHide() = 0;

    // True centres the window at once; false moves it to the stored position.
    virtual qor::VbBool QorSplashCenter() = 0;
    virtual void QorSplashCenter(qor::VbBool Value) = 0;
    // The stored position; a let moves the window's edge at once while centring is off.
    virtual float QorSplashLeftPos() = 0;
    virtual void QorSplashLeftPos(float Value) = 0;
    virtual float QorSplashTopPos() = 0;
    virtual void QorSplashTopPos(float Value) = 0;

    virtual qor::ObjectRef QorSplashProgressBarFont() = 0;
    virtual void QorSplashProgressBarFont(const qor::ObjectRef &Value) = 0;
    // The bar's range as decimal text; a let that is no number raises 13, one outside 16 bits 6.
    virtual QString QorSplashProgressBarMax() = 0;
    virtual void QorSplashProgressBarMax(const QString &Value) = 0;
    virtual QString QorSplashProgressBarMin() = 0;
    virtual void QorSplashProgressBarMin(const QString &Value) = 0;
    // A let shows or hides the bar and lays the window out again.
    virtual qor::VbBool QorSplashProgressBarVisible() = 0;
    virtual void QorSplashProgressBarVisible(qor::VbBool Value) = 0;
    // A let sets the value, repaints the whole window when the last forced repaint is more than a
    // second ago, and processes pending events in every case.
    virtual int16_t QorSplashProgressBarValue() = 0;
    virtual void QorSplashProgressBarValue(int16_t Value) = 0;
    virtual QString QorSplashProgressBarText() = 0;
    virtual void QorSplashProgressBarText(const QString &Value) = 0;
    virtual int32_t QorSplashProgressBarTextColor() = 0;
    virtual void QorSplashProgressBarTextColor(int32_t Value) = 0;
    virtual int32_t QorSplashProgressBarBackColor() = 0;
    virtual void QorSplashProgressBarBackColor(int32_t Value) = 0;
    virtual int32_t QorSplashProgressBarBarColor() = 0;
    virtual void QorSplashProgressBarBarColor(int32_t Value) = 0;
    virtual int32_t QorSplashBackColor() = 0;
    virtual void QorSplashBackColor(int32_t Value) = 0;
    // The set shows the picture, which gives the picture frame its size; the get returns the
    // object last set (an empty picture at creation and after a hide).
    virtual qor::ObjectRef QorSplashPicture() = 0;
    virtual void QorSplashPicture(const qor::ObjectRef &Value) = 0;

    virtual qor::ObjectRef QorSplashProductFont() = 0;
    virtual void QorSplashProductFont(const qor::ObjectRef &Value) = 0;
    virtual int32_t QorSplashProductColor() = 0;
    virtual void QorSplashProductColor(int32_t Value) = 0;
    virtual QString QorSplashProductText() = 0;
    virtual void QorSplashProductText(const QString &Value) = 0;
    virtual qor::ObjectRef QorSplashVersionFont() = 0;
    virtual void QorSplashVersionFont(const qor::ObjectRef &Value) = 0;
    virtual int32_t QorSplashVersionColor() = 0;
    virtual void QorSplashVersionColor(int32_t Value) = 0;
    virtual QString QorSplashVersionText() = 0;
    virtual void QorSplashVersionText(const QString &Value) = 0;
    virtual int32_t QorSplashCopyrightColor() = 0;
    virtual void QorSplashCopyrightColor(int32_t Value) = 0;
    virtual QString QorSplashCopyrightText() = 0;
    virtual void QorSplashCopyrightText(const QString &Value) = 0;
    virtual int32_t QorSplashCompanyColor() = 0;
    virtual void QorSplashCompanyColor(int32_t Value) = 0;
    virtual QString QorSplashCompanyText() = 0;
    virtual void QorSplashCompanyText(const QString &Value) = 0;
    virtual qor::ObjectRef QorSplashCompanyFont() = 0;
    virtual void QorSplashCompanyFont(const qor::ObjectRef &Value) = 0;
    virtual int32_t QorSplashLicense1Color() = 0;
    virtual void QorSplashLicense1Color(int32_t Value) = 0;
    virtual QString QorSplashLicense1Text() = 0;
    virtual void QorSplashLicense1Text(const QString &Value) = 0;
    virtual int32_t QorSplashLicense2Color() = 0;
    virtual void QorSplashLicense2Color(int32_t Value) = 0;
    virtual QString QorSplashLicense2Text() = 0;
    virtual void QorSplashLicense2Text(const QString &Value) = 0;
    virtual int32_t QorSplashLicense3Color() = 0;
    virtual void QorSplashLicense3Color(int32_t Value) = 0;
    // License3 is the lowest line of the right-hand column; the plug-ins show their status there.
    virtual QString QorSplashLicense3Text() = 0;
    virtual void QorSplashLicense3Text(const QString &Value) = 0;
    // The font of the copyright line; the set gives it to the copyright and the three license
    // lines, not to the company or Brand lines.
    virtual qor::ObjectRef QorSplashLabelFont() = 0;
    virtual void QorSplashLabelFont(const qor::ObjectRef &Value) = 0;

    // The bar's place. A let of the top or left edge pins the bar: the layout leaves it alone.
    virtual void QorSplashProgressBarTopPos(int32_t Value) = 0;
    virtual int32_t QorSplashProgressBarTopPos() = 0;
    virtual void QorSplashProgressBarLeftPos(int32_t Value) = 0;
    virtual int32_t QorSplashProgressBarLeftPos() = 0;
    virtual void QorSplashProgressBarWidth(int32_t Value) = 0;
    virtual int32_t QorSplashProgressBarWidth() = 0;
    virtual void QorSplashProgressBarHeight(int32_t Value) = 0;
    virtual int32_t QorSplashProgressBarHeight() = 0;
    // The margin between the window's edge and the picture; a let lays the window out again.
    virtual void QorSplashBorderWidth(int16_t Value) = 0;
    virtual int16_t QorSplashBorderWidth() = 0;
    // Places of the column's lines. A let pins the line: the layout neither moves it nor counts
    // it for the column's width.
    virtual void QorSplashCopyrightTop(int32_t Value) = 0;
    virtual int32_t QorSplashCopyrightTop() = 0;
    virtual void QorSplashCopyrightLeft(int32_t Value) = 0;
    virtual int32_t QorSplashCopyrightLeft() = 0;
    virtual void QorSplashCompanyTop(int32_t Value) = 0;
    virtual int32_t QorSplashCompanyTop() = 0;
    virtual void QorSplashCompanyLeft(int32_t Value) = 0;
    virtual int32_t QorSplashCompanyLeft() = 0;
    virtual void QorSplashLicense1Top(int32_t Value) = 0;
    virtual int32_t QorSplashLicense1Top() = 0;
    virtual void QorSplashLicense1Left(int32_t Value) = 0;
    virtual int32_t QorSplashLicense1Left() = 0;
    virtual void QorSplashLicense2Top(int32_t Value) = 0;
    virtual int32_t QorSplashLicense2Top() = 0;
    virtual void QorSplashLicense2Left(int32_t Value) = 0;
    virtual int32_t QorSplashLicense2Left() = 0;
    virtual void QorSplashLicense3Top(int32_t Value) = 0;
    virtual int32_t QorSplashLicense3Top() = 0;
    virtual void QorSplashLicense3Left(int32_t Value) = 0;
    virtual int32_t QorSplashLicense3Left() = 0;
    // The product and version lines are never moved by the layout.
    virtual void QorSplashProductTop(int32_t Value) = 0;
    virtual int32_t QorSplashProductTop() = 0;
    virtual void QorSplashProductLeft(int32_t Value) = 0;
    virtual int32_t QorSplashProductLeft() = 0;
    virtual void QorSplashVersionTop(int32_t Value) = 0;
    virtual int32_t QorSplashVersionTop() = 0;
    virtual void QorSplashVersionLeft(int32_t Value) = 0;
    virtual int32_t QorSplashVersionLeft() = 0;
    // The pointer shape over the window (0 the default; the platform's shape numbers).
    virtual void QorSplashMousePointer(int16_t Value) = 0;
    virtual int16_t QorSplashMousePointer() = 0;

    // The Brand line: its own font, never moved by the layout.
    virtual int32_t QorSplashBrandColor() = 0;
    virtual void QorSplashBrandColor(int32_t Value) = 0;
    virtual QString QorSplashBrandText() = 0;
    virtual void QorSplashBrandText(const QString &Value) = 0;
    virtual qor::ObjectRef QorSplashBrandFont() = 0;
    virtual void QorSplashBrandFont(const qor::ObjectRef &Value) = 0;
    virtual void QorSplashBrandTop(int32_t Value) = 0;
    virtual int32_t QorSplashBrandTop() = 0;
    virtual void QorSplashBrandLeft(int32_t Value) = 0;
    virtual int32_t QorSplashBrandLeft() = 0;
};
