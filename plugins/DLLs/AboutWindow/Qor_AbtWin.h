#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <cstdint>

// The form types of the about window (QorAboutFormTypes).
inline constexpr int32_t QorAboutFormTypeAbout = 0;   // no toolbar
inline constexpr int32_t QorAboutFormTypeInstall = 1; // toolbar with the Registry and Exit buttons

// How the about window was closed (QorAboutResults).
inline constexpr int32_t QorAboutResultRegistry = 0; // by the toolbar button "Registry"
inline constexpr int32_t QorAboutResultExit = 1;     // in any other way

// The about and install window: a picture and two tab pages (company rows, links and a scrolling
// company-information line; product lines and a text box). Every object drives the same single
// window of the process. A let writes the window at once; closing the window destroys its
// controls, and the next access builds it again from its design texts (the object does not write
// its copies back: callers set every property before each show). The form type, result, centring
// flag and position survive a close.
class QOR_AUTOMATION_CLASS Qor_AbtWin : public qor::AutomationObject {
public:
    // The product text box of the current window, while no other object was set; a set replaces
    // the reference and does not touch the window.
    virtual qor::ObjectRef QorAboutInfoTextBox() = 0;
    virtual void QorAboutInfoTextBox(const qor::ObjectRef &Value) = 0;
    // Shows the window modally; returns when it has been closed.
    virtual void QorAboutShow() = 0;
    // Closes and destroys the window; the result stays.
    virtual void QorAboutHide() = 0;

    virtual QString QorAboutCaption() = 0;
    virtual void QorAboutCaption(const QString &Value) = 0;
    // True centres the window at once; false moves it to the stored position.
    virtual qor::VbBool QorAboutCenter() = 0;
    virtual void QorAboutCenter(qor::VbBool Value) = 0;
    // The stored position; a let moves the window at once unless centring is on.
    virtual float QorAboutLeftPos() = 0;
    virtual void QorAboutLeftPos(float Value) = 0;
    virtual float QorAboutTopPos() = 0;
    virtual void QorAboutTopPos(float Value) = 0;
    // Pictures: the set stores the reference and shows the picture; the get returns the reference.
    virtual qor::ObjectRef QorAboutIcon() = 0;
    virtual void QorAboutIcon(const qor::ObjectRef &Value) = 0;
    virtual qor::ObjectRef QorAboutCompanyLogo() = 0;
    virtual void QorAboutCompanyLogo(const qor::ObjectRef &Value) = 0;
    virtual qor::ObjectRef QorAboutProductPicture() = 0;
    virtual void QorAboutProductPicture(const qor::ObjectRef &Value) = 0;
    virtual QString QorAboutRegistryButtonCaption() = 0;
    virtual void QorAboutRegistryButtonCaption(const QString &Value) = 0;
    virtual QString QorAboutRegistryButtonToolTip() = 0;
    virtual void QorAboutRegistryButtonToolTip(const QString &Value) = 0;
    virtual QString QorAboutExitButtonCaption() = 0;
    virtual void QorAboutExitButtonCaption(const QString &Value) = 0;
    virtual QString QorAboutExitButtonToolTip() = 0;
    virtual void QorAboutExitButtonToolTip(const QString &Value) = 0;
    // The eight rows of the company page, row 1 bold.
    virtual QString QorAboutCompanyName() = 0;
    virtual void QorAboutCompanyName(const QString &Value) = 0;
    virtual QString QorAboutCompanyStreet() = 0;
    virtual void QorAboutCompanyStreet(const QString &Value) = 0;
    virtual QString QorAboutCompanyTown() = 0;
    virtual void QorAboutCompanyTown(const QString &Value) = 0;
    virtual QString QorAboutCompanyCountry() = 0;
    virtual void QorAboutCompanyCountry(const QString &Value) = 0;
    virtual QString QorAboutCompanyTelephone() = 0;
    virtual void QorAboutCompanyTelephone(const QString &Value) = 0;
    virtual QString QorAboutCompanyFax() = 0;
    virtual void QorAboutCompanyFax(const QString &Value) = 0;
    virtual QString QorAboutCompanyEmail() = 0;
    virtual void QorAboutCompanyEmail(const QString &Value) = 0;
    virtual QString QorAboutCompanyURL() = 0;
    virtual void QorAboutCompanyURL(const QString &Value) = 0;
    // The text of the scrolling company-information line.
    virtual QString QorAboutCompanyInfo() = 0;
    virtual void QorAboutCompanyInfo(const QString &Value) = 0;
    virtual QString QorAboutCompanyTab() = 0;
    virtual void QorAboutCompanyTab(const QString &Value) = 0;
    virtual QString QorAboutProductInfo() = 0;
    virtual void QorAboutProductInfo(const QString &Value) = 0;
    virtual QString QorAboutProductCopyright() = 0;
    virtual void QorAboutProductCopyright(const QString &Value) = 0;
    virtual QString QorAboutProductText() = 0;
    virtual void QorAboutProductText(const QString &Value) = 0;
    virtual QString QorAboutProductTab() = 0;
    virtual void QorAboutProductTab(const QString &Value) = 0;
    // The toolbar is shown exactly for QorAboutFormTypeInstall.
    virtual int32_t QorAboutFormType() = 0;
    virtual void QorAboutFormType(int32_t Value) = 0;
    // How the window was last closed; QorAboutResultExit until a show has completed.
    virtual int32_t QorAboutResult() = 0;
    virtual QString QorAboutInternetEmailTitel() = 0;
    virtual void QorAboutInternetEmailTitel(const QString &Value) = 0;
    virtual QString QorAboutInternetWWWTitel() = 0;
    virtual void QorAboutInternetWWWTitel(const QString &Value) = 0;
    // The links: a let shows the address as a clickable link (visible even when empty).
    virtual QString QorAboutInternetEmail() = 0;
    virtual void QorAboutInternetEmail(const QString &Value) = 0;
    virtual QString QorAboutInternetWWW() = 0;
    virtual void QorAboutInternetWWW(const QString &Value) = 0;
};
