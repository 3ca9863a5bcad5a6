#pragma once
#include "Qor_AbtWin.h"
#include "RecordedProperties.h"

#include <functional>

// An about window for the tests: it records every set, the show and the reading of the result in
// order ("Name=value"), its gets give back what was set last, and `show` plays the user (it sets
// `result` or raises an error). Like the real window, the result reads 0 (Registry) before any
// show and is preset to Exit by a show.
class RecordingAbout : public Qor_AbtWin, public RecordedProperties {
public:
    std::function<void()> show;
    // A show that fails with this error before the window comes up (0: none).
    int32_t failure = 0;
    int32_t result = QorAboutResultRegistry;
    void QorAboutShow() override
    {
        calls << "QorAboutShow";
        if (failure)
            qor::raiseError(failure);
        result = QorAboutResultExit;
        if (show)
            show();
    }
    void QorAboutHide() override { calls << "QorAboutHide"; }
    int32_t QorAboutResult() override
    {
        calls << "QorAboutResult";
        return result;
    }

public:
    QOR_RECORDED_REF(qor::ObjectRef, QorAboutInfoTextBox)
    QOR_RECORDED_REF(QString, QorAboutCaption)
    QOR_RECORDED_VALUE(qor::VbBool, QorAboutCenter)
    QOR_RECORDED_VALUE(float, QorAboutLeftPos)
    QOR_RECORDED_VALUE(float, QorAboutTopPos)
    QOR_RECORDED_REF(qor::ObjectRef, QorAboutIcon)
    QOR_RECORDED_REF(qor::ObjectRef, QorAboutCompanyLogo)
    QOR_RECORDED_REF(qor::ObjectRef, QorAboutProductPicture)
    QOR_RECORDED_REF(QString, QorAboutRegistryButtonCaption)
    QOR_RECORDED_REF(QString, QorAboutRegistryButtonToolTip)
    QOR_RECORDED_REF(QString, QorAboutExitButtonCaption)
    QOR_RECORDED_REF(QString, QorAboutExitButtonToolTip)
    QOR_RECORDED_REF(QString, QorAboutCompanyName)
    QOR_RECORDED_REF(QString, QorAboutCompanyStreet)
    QOR_RECORDED_REF(QString, QorAboutCompanyTown)
    QOR_RECORDED_REF(QString, QorAboutCompanyCountry)
    QOR_RECORDED_REF(QString, QorAboutCompanyTelephone)
    QOR_RECORDED_REF(QString, QorAboutCompanyFax)
    QOR_RECORDED_REF(QString, QorAboutCompanyEmail)
    QOR_RECORDED_REF(QString, QorAboutCompanyURL)
    QOR_RECORDED_REF(QString, QorAboutCompanyInfo)
    QOR_RECORDED_REF(QString, QorAboutCompanyTab)
    QOR_RECORDED_REF(QString, QorAboutProductInfo)
    QOR_RECORDED_REF(QString, QorAboutProductCopyright)
    QOR_RECORDED_REF(QString, QorAboutProductText)
    QOR_RECORDED_REF(QString, QorAboutProductTab)
    QOR_RECORDED_VALUE(int32_t, QorAboutFormType)
    QOR_RECORDED_REF(QString, QorAboutInternetEmailTitel)
    QOR_RECORDED_REF(QString, QorAboutInternetWWWTitel)
    QOR_RECORDED_REF(QString, QorAboutInternetEmail)
    QOR_RECORDED_REF(QString, QorAboutInternetWWW)
};
