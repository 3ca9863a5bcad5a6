#pragma once
#include "Qor_AbtWin.h"

#include <QStringList>
#include <functional>
#include <map>

// An about window for the tests: it records every set, the show and the reading of the result in
// order ("Name=value"), its gets give back what was set last, and `show` plays the user (it sets
// `result` or raises an error). Like the real window, the result reads 0 (Registry) before any
// show and is preset to Exit by a show.
class RecordingAbout : public Qor_AbtWin {
public:
    QStringList calls;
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

private:
    std::map<QString, qor::Variant> m_values;
    void record(const QString &name, const qor::Variant &v)
    {
        m_values[name] = v;
        calls << name + "=" + (v.isObject() ? QStringLiteral("<object>") : v.toString());
    }
    qor::Variant value(const QString &name) const
    {
        auto it = m_values.find(name);
        return it == m_values.end() ? qor::Variant() : it->second;
    }

public:
    qor::ObjectRef QorAboutInfoTextBox() override { return value("QorAboutInfoTextBox").isObject() ? value("QorAboutInfoTextBox").toObject() : qor::ObjectRef(); }
    void QorAboutInfoTextBox(const qor::ObjectRef &Value) override { record("QorAboutInfoTextBox", qor::Variant(Value)); }
    QString QorAboutCaption() override { return value("QorAboutCaption").isEmpty() ? QString{} : value("QorAboutCaption").toString(); }
    void QorAboutCaption(const QString &Value) override { record("QorAboutCaption", qor::Variant(Value)); }
    qor::VbBool QorAboutCenter() override { return value("QorAboutCenter").isEmpty() ? qor::VbBool{} : value("QorAboutCenter").toBool(); }
    void QorAboutCenter(qor::VbBool Value) override { record("QorAboutCenter", qor::Variant(Value)); }
    float QorAboutLeftPos() override { return value("QorAboutLeftPos").isEmpty() ? float{} : value("QorAboutLeftPos").toSingle(); }
    void QorAboutLeftPos(float Value) override { record("QorAboutLeftPos", qor::Variant(Value)); }
    float QorAboutTopPos() override { return value("QorAboutTopPos").isEmpty() ? float{} : value("QorAboutTopPos").toSingle(); }
    void QorAboutTopPos(float Value) override { record("QorAboutTopPos", qor::Variant(Value)); }
    qor::ObjectRef QorAboutIcon() override { return value("QorAboutIcon").isObject() ? value("QorAboutIcon").toObject() : qor::ObjectRef(); }
    void QorAboutIcon(const qor::ObjectRef &Value) override { record("QorAboutIcon", qor::Variant(Value)); }
    qor::ObjectRef QorAboutCompanyLogo() override { return value("QorAboutCompanyLogo").isObject() ? value("QorAboutCompanyLogo").toObject() : qor::ObjectRef(); }
    void QorAboutCompanyLogo(const qor::ObjectRef &Value) override { record("QorAboutCompanyLogo", qor::Variant(Value)); }
    qor::ObjectRef QorAboutProductPicture() override { return value("QorAboutProductPicture").isObject() ? value("QorAboutProductPicture").toObject() : qor::ObjectRef(); }
    void QorAboutProductPicture(const qor::ObjectRef &Value) override { record("QorAboutProductPicture", qor::Variant(Value)); }
    QString QorAboutRegistryButtonCaption() override { return value("QorAboutRegistryButtonCaption").isEmpty() ? QString{} : value("QorAboutRegistryButtonCaption").toString(); }
    void QorAboutRegistryButtonCaption(const QString &Value) override { record("QorAboutRegistryButtonCaption", qor::Variant(Value)); }
    QString QorAboutRegistryButtonToolTip() override { return value("QorAboutRegistryButtonToolTip").isEmpty() ? QString{} : value("QorAboutRegistryButtonToolTip").toString(); }
    void QorAboutRegistryButtonToolTip(const QString &Value) override { record("QorAboutRegistryButtonToolTip", qor::Variant(Value)); }
    QString QorAboutExitButtonCaption() override { return value("QorAboutExitButtonCaption").isEmpty() ? QString{} : value("QorAboutExitButtonCaption").toString(); }
    void QorAboutExitButtonCaption(const QString &Value) override { record("QorAboutExitButtonCaption", qor::Variant(Value)); }
    QString QorAboutExitButtonToolTip() override { return value("QorAboutExitButtonToolTip").isEmpty() ? QString{} : value("QorAboutExitButtonToolTip").toString(); }
    void QorAboutExitButtonToolTip(const QString &Value) override { record("QorAboutExitButtonToolTip", qor::Variant(Value)); }
    QString QorAboutCompanyName() override { return value("QorAboutCompanyName").isEmpty() ? QString{} : value("QorAboutCompanyName").toString(); }
    void QorAboutCompanyName(const QString &Value) override { record("QorAboutCompanyName", qor::Variant(Value)); }
    QString QorAboutCompanyStreet() override { return value("QorAboutCompanyStreet").isEmpty() ? QString{} : value("QorAboutCompanyStreet").toString(); }
    void QorAboutCompanyStreet(const QString &Value) override { record("QorAboutCompanyStreet", qor::Variant(Value)); }
    QString QorAboutCompanyTown() override { return value("QorAboutCompanyTown").isEmpty() ? QString{} : value("QorAboutCompanyTown").toString(); }
    void QorAboutCompanyTown(const QString &Value) override { record("QorAboutCompanyTown", qor::Variant(Value)); }
    QString QorAboutCompanyCountry() override { return value("QorAboutCompanyCountry").isEmpty() ? QString{} : value("QorAboutCompanyCountry").toString(); }
    void QorAboutCompanyCountry(const QString &Value) override { record("QorAboutCompanyCountry", qor::Variant(Value)); }
    QString QorAboutCompanyTelephone() override { return value("QorAboutCompanyTelephone").isEmpty() ? QString{} : value("QorAboutCompanyTelephone").toString(); }
    void QorAboutCompanyTelephone(const QString &Value) override { record("QorAboutCompanyTelephone", qor::Variant(Value)); }
    QString QorAboutCompanyFax() override { return value("QorAboutCompanyFax").isEmpty() ? QString{} : value("QorAboutCompanyFax").toString(); }
    void QorAboutCompanyFax(const QString &Value) override { record("QorAboutCompanyFax", qor::Variant(Value)); }
    QString QorAboutCompanyEmail() override { return value("QorAboutCompanyEmail").isEmpty() ? QString{} : value("QorAboutCompanyEmail").toString(); }
    void QorAboutCompanyEmail(const QString &Value) override { record("QorAboutCompanyEmail", qor::Variant(Value)); }
    QString QorAboutCompanyURL() override { return value("QorAboutCompanyURL").isEmpty() ? QString{} : value("QorAboutCompanyURL").toString(); }
    void QorAboutCompanyURL(const QString &Value) override { record("QorAboutCompanyURL", qor::Variant(Value)); }
    QString QorAboutCompanyInfo() override { return value("QorAboutCompanyInfo").isEmpty() ? QString{} : value("QorAboutCompanyInfo").toString(); }
    void QorAboutCompanyInfo(const QString &Value) override { record("QorAboutCompanyInfo", qor::Variant(Value)); }
    QString QorAboutCompanyTab() override { return value("QorAboutCompanyTab").isEmpty() ? QString{} : value("QorAboutCompanyTab").toString(); }
    void QorAboutCompanyTab(const QString &Value) override { record("QorAboutCompanyTab", qor::Variant(Value)); }
    QString QorAboutProductInfo() override { return value("QorAboutProductInfo").isEmpty() ? QString{} : value("QorAboutProductInfo").toString(); }
    void QorAboutProductInfo(const QString &Value) override { record("QorAboutProductInfo", qor::Variant(Value)); }
    QString QorAboutProductCopyright() override { return value("QorAboutProductCopyright").isEmpty() ? QString{} : value("QorAboutProductCopyright").toString(); }
    void QorAboutProductCopyright(const QString &Value) override { record("QorAboutProductCopyright", qor::Variant(Value)); }
    QString QorAboutProductText() override { return value("QorAboutProductText").isEmpty() ? QString{} : value("QorAboutProductText").toString(); }
    void QorAboutProductText(const QString &Value) override { record("QorAboutProductText", qor::Variant(Value)); }
    QString QorAboutProductTab() override { return value("QorAboutProductTab").isEmpty() ? QString{} : value("QorAboutProductTab").toString(); }
    void QorAboutProductTab(const QString &Value) override { record("QorAboutProductTab", qor::Variant(Value)); }
    int32_t QorAboutFormType() override { return value("QorAboutFormType").isEmpty() ? int32_t{} : value("QorAboutFormType").toInt32(); }
    void QorAboutFormType(int32_t Value) override { record("QorAboutFormType", qor::Variant(Value)); }
    QString QorAboutInternetEmailTitel() override { return value("QorAboutInternetEmailTitel").isEmpty() ? QString{} : value("QorAboutInternetEmailTitel").toString(); }
    void QorAboutInternetEmailTitel(const QString &Value) override { record("QorAboutInternetEmailTitel", qor::Variant(Value)); }
    QString QorAboutInternetWWWTitel() override { return value("QorAboutInternetWWWTitel").isEmpty() ? QString{} : value("QorAboutInternetWWWTitel").toString(); }
    void QorAboutInternetWWWTitel(const QString &Value) override { record("QorAboutInternetWWWTitel", qor::Variant(Value)); }
    QString QorAboutInternetEmail() override { return value("QorAboutInternetEmail").isEmpty() ? QString{} : value("QorAboutInternetEmail").toString(); }
    void QorAboutInternetEmail(const QString &Value) override { record("QorAboutInternetEmail", qor::Variant(Value)); }
    QString QorAboutInternetWWW() override { return value("QorAboutInternetWWW").isEmpty() ? QString{} : value("QorAboutInternetWWW").toString(); }
    void QorAboutInternetWWW(const QString &Value) override { record("QorAboutInternetWWW", qor::Variant(Value)); }
};
