/*
 * Drives the start-up window for automation callers. Members pass through form() or line() to the
 * shared frmSplash and its controls, so what one object sets there is seen through the others too.
 * Kept per object are the picture handed back, the stored position and the repaint timing. The
 * constructor already builds the window hidden, so texts, fonts and colours can be set before
 * QorSplashShow makes it visible. The bodies are split by subject: window and picture, progress
 * bar, text lines.
 */
#pragma once
#include "Qor_SplScr.h"
#include "RepaintRule.h"
#include "frmSplash.h"

#include "forms/Picture.h"

#include <memory>

// Qor_SplScr over the one splash window of the process, which goes with the last object (the user
// cannot close it, so nobody else could).
class SplScr : public Qor_SplScr {
public:
    // Builds the window by way of the font getters, then empties the Brand line. This runs for
    // each new object, also when the window already exists, so creating a second object clears a
    // Brand text set through the first.
    SplScr();

    void QorSplashShow() override;
    // Returns early when the window is not loaded, leaving m_picture as it is. Otherwise it
    // unloads first and then puts m_picture back to m_noPicture, so the getter does not hand out a
    // picture the window no longer shows.
    void QorSplashHide() override;
    qor::VbBool QorSplashCenter() override;
    void QorSplashCenter(qor::VbBool Value) override;
    // Answers from m_leftPos without asking the window: the float last let through this object, or
    // 0 before the first let. Centring the window therefore does not change the result.
    float QorSplashLeftPos() override;
    void QorSplashLeftPos(float Value) override;
    float QorSplashTopPos() override;
    void QorSplashTopPos(float Value) override;
    qor::ObjectRef QorSplashProgressBarFont() override;
    void QorSplashProgressBarFont(const qor::ObjectRef &Value) override;
    QString QorSplashProgressBarMax() override;
    // The text is converted to a 16-bit number before the form is called, so a text that raises
    // leaves the old limit standing.
    void QorSplashProgressBarMax(const QString &Value) override;
    QString QorSplashProgressBarMin() override;
    void QorSplashProgressBarMin(const QString &Value) override;
    qor::VbBool QorSplashProgressBarVisible() override;
    void QorSplashProgressBarVisible(qor::VbBool Value) override;
    int16_t QorSplashProgressBarValue() override;
    void QorSplashProgressBarValue(int16_t Value) override;
    QString QorSplashProgressBarText() override;
    void QorSplashProgressBarText(const QString &Value) override;
    int32_t QorSplashProgressBarTextColor() override;
    void QorSplashProgressBarTextColor(int32_t Value) override;
    int32_t QorSplashProgressBarBackColor() override;
    void QorSplashProgressBarBackColor(int32_t Value) override;
    int32_t QorSplashProgressBarBarColor() override;
    void QorSplashProgressBarBarColor(int32_t Value) override;
    int32_t QorSplashBackColor() override;
    void QorSplashBackColor(int32_t Value) override;
    qor::ObjectRef QorSplashPicture() override;
    // Converts the object to a picture first and only then stores and shows it. An object that
    // raises in the conversion leaves both m_picture and the picture frame as they were.
    void QorSplashPicture(const qor::ObjectRef &Value) override;
    qor::ObjectRef QorSplashProductFont() override;
    void QorSplashProductFont(const qor::ObjectRef &Value) override;
    int32_t QorSplashProductColor() override;
    void QorSplashProductColor(int32_t Value) override;
    QString QorSplashProductText() override;
    void QorSplashProductText(const QString &Value) override;
    qor::ObjectRef QorSplashVersionFont() override;
    void QorSplashVersionFont(const qor::ObjectRef &Value) override;
    int32_t QorSplashVersionColor() override;
    void QorSplashVersionColor(int32_t Value) override;
    QString QorSplashVersionText() override;
    void QorSplashVersionText(const QString &Value) override;
    int32_t QorSplashCopyrightColor() override;
    void QorSplashCopyrightColor(int32_t Value) override;
    QString QorSplashCopyrightText() override;
    void QorSplashCopyrightText(const QString &Value) override;
    int32_t QorSplashCompanyColor() override;
    void QorSplashCompanyColor(int32_t Value) override;
    QString QorSplashCompanyText() override;
    void QorSplashCompanyText(const QString &Value) override;
    qor::ObjectRef QorSplashCompanyFont() override;
    void QorSplashCompanyFont(const qor::ObjectRef &Value) override;
    int32_t QorSplashLicense1Color() override;
    void QorSplashLicense1Color(int32_t Value) override;
    QString QorSplashLicense1Text() override;
    void QorSplashLicense1Text(const QString &Value) override;
    int32_t QorSplashLicense2Color() override;
    void QorSplashLicense2Color(int32_t Value) override;
    QString QorSplashLicense2Text() override;
    void QorSplashLicense2Text(const QString &Value) override;
    int32_t QorSplashLicense3Color() override;
    void QorSplashLicense3Color(int32_t Value) override;
    QString QorSplashLicense3Text() override;
    void QorSplashLicense3Text(const QString &Value) override;
    qor::ObjectRef QorSplashLabelFont() override;
    void QorSplashLabelFont(const qor::ObjectRef &Value) override;
    void QorSplashProgressBarTopPos(int32_t Value) override;
    int32_t QorSplashProgressBarTopPos() override;
    void QorSplashProgressBarLeftPos(int32_t Value) override;
    int32_t QorSplashProgressBarLeftPos() override;
    void QorSplashProgressBarWidth(int32_t Value) override;
    int32_t QorSplashProgressBarWidth() override;
    void QorSplashProgressBarHeight(int32_t Value) override;
    int32_t QorSplashProgressBarHeight() override;
    void QorSplashBorderWidth(int16_t Value) override;
    // Loads the window before reading the width; the let passes its value on without that step.
    int16_t QorSplashBorderWidth() override;
    void QorSplashCopyrightTop(int32_t Value) override;
    int32_t QorSplashCopyrightTop() override;
    void QorSplashCopyrightLeft(int32_t Value) override;
    int32_t QorSplashCopyrightLeft() override;
    void QorSplashCompanyTop(int32_t Value) override;
    int32_t QorSplashCompanyTop() override;
    void QorSplashCompanyLeft(int32_t Value) override;
    int32_t QorSplashCompanyLeft() override;
    void QorSplashLicense1Top(int32_t Value) override;
    int32_t QorSplashLicense1Top() override;
    void QorSplashLicense1Left(int32_t Value) override;
    int32_t QorSplashLicense1Left() override;
    void QorSplashLicense2Top(int32_t Value) override;
    int32_t QorSplashLicense2Top() override;
    void QorSplashLicense2Left(int32_t Value) override;
    int32_t QorSplashLicense2Left() override;
    void QorSplashLicense3Top(int32_t Value) override;
    int32_t QorSplashLicense3Top() override;
    void QorSplashLicense3Left(int32_t Value) override;
    int32_t QorSplashLicense3Left() override;
    void QorSplashProductTop(int32_t Value) override;
    int32_t QorSplashProductTop() override;
    void QorSplashProductLeft(int32_t Value) override;
    int32_t QorSplashProductLeft() override;
    void QorSplashVersionTop(int32_t Value) override;
    int32_t QorSplashVersionTop() override;
    void QorSplashVersionLeft(int32_t Value) override;
    int32_t QorSplashVersionLeft() override;
    void QorSplashMousePointer(int16_t Value) override;
    int16_t QorSplashMousePointer() override;
    int32_t QorSplashBrandColor() override;
    void QorSplashBrandColor(int32_t Value) override;
    QString QorSplashBrandText() override;
    void QorSplashBrandText(const QString &Value) override;
    qor::ObjectRef QorSplashBrandFont() override;
    void QorSplashBrandFont(const qor::ObjectRef &Value) override;
    void QorSplashBrandTop(int32_t Value) override;
    int32_t QorSplashBrandTop() override;
    void QorSplashBrandLeft(int32_t Value) override;
    int32_t QorSplashBrandLeft() override;

private:
    // The constructor fills m_form from sharedWindow, which returns an existing or a newly made
    // window, so there is no null check here.
    frmSplash &form() { return *m_form; }
    // The column's lines and the Brand line by their index in lbl().
    enum Line : int16_t { Copyright = 0, Company = 1, License1 = 2, License2 = 3, License3 = 4, Brand = 5 };
    // The enum value is the index of the label, so renumbering Line would send the text, colour,
    // font and place members to other labels. Brand is reachable here as well, although it is not
    // part of the column.
    qor::forms::Label &line(Line l) { return m_form->lbl(l); }
    // A let of a column line's edge moves the line and then pins it.
    void pinLineTop(Line l, int32_t value);
    // Both edges share one flag per line: letting only the left edge also stops the layout from
    // moving the top.
    void pinLineLeft(Line l, int32_t value);

    // Has to be an owning pointer: sharedWindow keeps just a weak one, so without this share the
    // window would be destroyed as soon as it was made.
    std::shared_ptr<frmSplash> m_form;
    // The empty picture that stands for no picture. It must stay declared before m_picture,
    // because members are initialised in declaration order and m_picture starts as a copy of this
    // reference.
    const qor::ObjectRef m_noPicture;
    // Holds the object exactly as the caller passed it, so the getter returns that same object and
    // not the result of the conversion.
    qor::ObjectRef m_picture;
    float m_leftPos = 0, m_topPos = 0;
    // Belongs to the object, not to the window: each object measures its own second between forced
    // repaints.
    iskel::RepaintRule m_repaint;
};

namespace iskel {
// The font object a font property is given; Nothing raises 91, another object 13.
qor::forms::FontRef fontOf(const qor::ObjectRef &value);
// A place read back: the nearest whole twip, a half to the even one.
int32_t wholeTwips(float value);
} // namespace iskel
