/*
 * Stands in for a splash window with no window behind it: a test hands it to code that expects
 * Qor_SplScr and then checks what that code did. Each setter passes its property name and value to
 * record, which stores the value in m_values and appends a line to calls. Each getter goes through
 * value and reads the stored entry back, converted to the property's type. Show and hide append
 * their bare names to calls, so one list holds the order of settings relative to them. Getters add
 * nothing to the list, so a read can't be seen in it.
 */
#pragma once
#include "Qor_SplScr.h"

#include <QRegularExpression>
#include <QStringList>
#include <map>

// A splash window for the tests: it records every set and every show or hide in order ("Name=value"),
// and its gets give back what was set last (a default value before).
class RecordingSplash : public Qor_SplScr {
public:
    // Public so a test can compare the whole sequence or clear it between two phases. Clearing it
    // leaves m_values alone, so the getters still return what was set before the clearing.
    QStringList calls;
    // Narrows the list to the sets of one property, oldest first and with repeats kept. An empty
    // result means the property was never set since the list was last cleared, which a getter
    // can't tell, since it returns the default both for an unset property and for one set to that
    // default.
    QStringList setsOf(const QString &member) const
    {
        // The caret and the equals sign pin the whole name: "QorSplashProgressBarText" finds
        // "QorSplashProgressBarText=Loading" but not the entries of QorSplashProgressBarTextColor.
        // They also leave out the show and hide entries, which have no equals sign. The member
        // goes in as a pattern, unescaped, so "QorSplashLicense[123]Text" gathers the sets of all
        // three license texts.
        return calls.filter(QRegularExpression("^" + member + "="));
    }

private:
    // The latest value by property name. A name is absent until its first set, and that absence is
    // what makes a getter fall back to its default. Entries are replaced but not removed.
    std::map<QString, qor::Variant> m_values;
    // The common end of the setters. It keeps the value with its type for the getters and a text
    // form for the list, so both views come from the same call.
    void record(const QString &name, const qor::Variant &v)
    {
        // Overwrites an earlier value, while the list below keeps both. After
        // QorSplashBrandText("A") and then QorSplashBrandText("B"), the getter returns "B" and
        // calls holds "QorSplashBrandText=A" followed by "QorSplashBrandText=B".
        m_values[name] = v;
        // An object gets a fixed marker in place of its text, so two different fonts or pictures
        // leave identical entries. To check which object was passed, a test must read the property
        // back through its getter. The same value set twice gives two entries, because nothing is
        // compared with the previous one.
        calls << name + "=" + (v.isObject() ? QStringLiteral("<object>") : v.toString());
    }
    // The common start of the getters. It returns a copy, so converting the result can't alter
    // what is stored.
    qor::Variant value(const QString &name) const
    {
        // Uses find because the method is const and because operator[] would insert an entry for a
        // property that was merely read.
        auto it = m_values.find(name);
        // The default-constructed Variant signals that the property was never set. The getters
        // test for it with isEmpty, or with isObject for object properties, before they convert.
        return it == m_values.end() ? qor::Variant() : it->second;
    }

public:
    // Returns at once and changes no property, so values read after a show are the ones set before
    // it. Its place in calls shows which properties were set before the window would have come up
    // and which after.
    void QorSplashShow() override { calls << "QorSplashShow"; }
    void QorSplashHide() override { calls << "QorSplashHide"; }
    // The pattern of the plain value properties: an unset one yields its type's default without
    // running the conversion. The name is spelled out in the getter and in the setter, and the
    // spellings must agree. A mismatch would still compile, but the getter would go on returning
    // the default after a set.
    qor::VbBool QorSplashCenter() override { return value("QorSplashCenter").isEmpty() ? qor::VbBool{} : value("QorSplashCenter").toBool(); }
    // Records the flag and nothing else: the left and top positions keep whatever was set for
    // them.
    void QorSplashCenter(qor::VbBool Value) override { record("QorSplashCenter", qor::Variant(Value)); }
    // The value is held in single precision, so a test that passes 0.1 should compare the result
    // with 0.1f, not with the double 0.1.
    float QorSplashLeftPos() override { return value("QorSplashLeftPos").isEmpty() ? float{} : value("QorSplashLeftPos").toSingle(); }
    void QorSplashLeftPos(float Value) override { record("QorSplashLeftPos", qor::Variant(Value)); }
    float QorSplashTopPos() override { return value("QorSplashTopPos").isEmpty() ? float{} : value("QorSplashTopPos").toSingle(); }
    void QorSplashTopPos(float Value) override { record("QorSplashTopPos", qor::Variant(Value)); }
    // Object properties are tested with isObject rather than isEmpty, so toObject runs only on a
    // Variant that holds an object. In the other cases the caller gets a default-constructed
    // ObjectRef.
    qor::ObjectRef QorSplashProgressBarFont() override { return value("QorSplashProgressBarFont").isObject() ? value("QorSplashProgressBarFont").toObject() : qor::ObjectRef(); }
    void QorSplashProgressBarFont(const qor::ObjectRef &Value) override { record("QorSplashProgressBarFont", qor::Variant(Value)); }
    // The two bounds of the bar are texts, while its current value is a 16-bit integer, so a test
    // must compare the bounds as strings.
    QString QorSplashProgressBarMax() override { return value("QorSplashProgressBarMax").isEmpty() ? QString{} : value("QorSplashProgressBarMax").toString(); }
    void QorSplashProgressBarMax(const QString &Value) override { record("QorSplashProgressBarMax", qor::Variant(Value)); }
    QString QorSplashProgressBarMin() override { return value("QorSplashProgressBarMin").isEmpty() ? QString{} : value("QorSplashProgressBarMin").toString(); }
    void QorSplashProgressBarMin(const QString &Value) override { record("QorSplashProgressBarMin", qor::Variant(Value)); }
    qor::VbBool QorSplashProgressBarVisible() override { return value("QorSplashProgressBarVisible").isEmpty() ? qor::VbBool{} : value("QorSplashProgressBarVisible").toBool(); }
    void QorSplashProgressBarVisible(qor::VbBool Value) override { record("QorSplashProgressBarVisible", qor::Variant(Value)); }
    int16_t QorSplashProgressBarValue() override { return value("QorSplashProgressBarValue").isEmpty() ? int16_t{} : value("QorSplashProgressBarValue").toInt16(); }
    // The value is stored as given, with no check against the minimum and maximum. A run of
    // progress steps stays visible in order through setsOf, while the getter shows just the last
    // step.
    void QorSplashProgressBarValue(int16_t Value) override { record("QorSplashProgressBarValue", qor::Variant(Value)); }
    QString QorSplashProgressBarText() override { return value("QorSplashProgressBarText").isEmpty() ? QString{} : value("QorSplashProgressBarText").toString(); }
    // An empty text is recorded too, as the name and equals sign with nothing after them, so
    // setsOf still finds it.
    void QorSplashProgressBarText(const QString &Value) override { record("QorSplashProgressBarText", qor::Variant(Value)); }
    int32_t QorSplashProgressBarTextColor() override { return value("QorSplashProgressBarTextColor").isEmpty() ? int32_t{} : value("QorSplashProgressBarTextColor").toInt32(); }
    void QorSplashProgressBarTextColor(int32_t Value) override { record("QorSplashProgressBarTextColor", qor::Variant(Value)); }
    int32_t QorSplashProgressBarBackColor() override { return value("QorSplashProgressBarBackColor").isEmpty() ? int32_t{} : value("QorSplashProgressBarBackColor").toInt32(); }
    void QorSplashProgressBarBackColor(int32_t Value) override { record("QorSplashProgressBarBackColor", qor::Variant(Value)); }
    int32_t QorSplashProgressBarBarColor() override { return value("QorSplashProgressBarBarColor").isEmpty() ? int32_t{} : value("QorSplashProgressBarBarColor").toInt32(); }
    void QorSplashProgressBarBarColor(int32_t Value) override { record("QorSplashProgressBarBarColor", qor::Variant(Value)); }
    int32_t QorSplashBackColor() override { return value("QorSplashBackColor").isEmpty() ? int32_t{} : value("QorSplashBackColor").toInt32(); }
    void QorSplashBackColor(int32_t Value) override { record("QorSplashBackColor", qor::Variant(Value)); }
    qor::ObjectRef QorSplashPicture() override { return value("QorSplashPicture").isObject() ? value("QorSplashPicture").toObject() : qor::ObjectRef(); }
    void QorSplashPicture(const qor::ObjectRef &Value) override { record("QorSplashPicture", qor::Variant(Value)); }
    qor::ObjectRef QorSplashProductFont() override { return value("QorSplashProductFont").isObject() ? value("QorSplashProductFont").toObject() : qor::ObjectRef(); }
    void QorSplashProductFont(const qor::ObjectRef &Value) override { record("QorSplashProductFont", qor::Variant(Value)); }
    int32_t QorSplashProductColor() override { return value("QorSplashProductColor").isEmpty() ? int32_t{} : value("QorSplashProductColor").toInt32(); }
    // Colors are kept as plain signed 32-bit numbers, with no conversion or range check, so the
    // getter returns the same number that was set.
    void QorSplashProductColor(int32_t Value) override { record("QorSplashProductColor", qor::Variant(Value)); }
    QString QorSplashProductText() override { return value("QorSplashProductText").isEmpty() ? QString{} : value("QorSplashProductText").toString(); }
    void QorSplashProductText(const QString &Value) override { record("QorSplashProductText", qor::Variant(Value)); }
    qor::ObjectRef QorSplashVersionFont() override { return value("QorSplashVersionFont").isObject() ? value("QorSplashVersionFont").toObject() : qor::ObjectRef(); }
    void QorSplashVersionFont(const qor::ObjectRef &Value) override { record("QorSplashVersionFont", qor::Variant(Value)); }
    int32_t QorSplashVersionColor() override { return value("QorSplashVersionColor").isEmpty() ? int32_t{} : value("QorSplashVersionColor").toInt32(); }
    void QorSplashVersionColor(int32_t Value) override { record("QorSplashVersionColor", qor::Variant(Value)); }
    QString QorSplashVersionText() override { return value("QorSplashVersionText").isEmpty() ? QString{} : value("QorSplashVersionText").toString(); }
    void QorSplashVersionText(const QString &Value) override { record("QorSplashVersionText", qor::Variant(Value)); }
    int32_t QorSplashCopyrightColor() override { return value("QorSplashCopyrightColor").isEmpty() ? int32_t{} : value("QorSplashCopyrightColor").toInt32(); }
    void QorSplashCopyrightColor(int32_t Value) override { record("QorSplashCopyrightColor", qor::Variant(Value)); }
    QString QorSplashCopyrightText() override { return value("QorSplashCopyrightText").isEmpty() ? QString{} : value("QorSplashCopyrightText").toString(); }
    void QorSplashCopyrightText(const QString &Value) override { record("QorSplashCopyrightText", qor::Variant(Value)); }
    int32_t QorSplashCompanyColor() override { return value("QorSplashCompanyColor").isEmpty() ? int32_t{} : value("QorSplashCompanyColor").toInt32(); }
    void QorSplashCompanyColor(int32_t Value) override { record("QorSplashCompanyColor", qor::Variant(Value)); }
    QString QorSplashCompanyText() override { return value("QorSplashCompanyText").isEmpty() ? QString{} : value("QorSplashCompanyText").toString(); }
    void QorSplashCompanyText(const QString &Value) override { record("QorSplashCompanyText", qor::Variant(Value)); }
    qor::ObjectRef QorSplashCompanyFont() override { return value("QorSplashCompanyFont").isObject() ? value("QorSplashCompanyFont").toObject() : qor::ObjectRef(); }
    void QorSplashCompanyFont(const qor::ObjectRef &Value) override { record("QorSplashCompanyFont", qor::Variant(Value)); }
    // The three license lines are separate properties with their own keys. Setting one leaves the
    // others at their last value or default.
    int32_t QorSplashLicense1Color() override { return value("QorSplashLicense1Color").isEmpty() ? int32_t{} : value("QorSplashLicense1Color").toInt32(); }
    void QorSplashLicense1Color(int32_t Value) override { record("QorSplashLicense1Color", qor::Variant(Value)); }
    QString QorSplashLicense1Text() override { return value("QorSplashLicense1Text").isEmpty() ? QString{} : value("QorSplashLicense1Text").toString(); }
    void QorSplashLicense1Text(const QString &Value) override { record("QorSplashLicense1Text", qor::Variant(Value)); }
    int32_t QorSplashLicense2Color() override { return value("QorSplashLicense2Color").isEmpty() ? int32_t{} : value("QorSplashLicense2Color").toInt32(); }
    void QorSplashLicense2Color(int32_t Value) override { record("QorSplashLicense2Color", qor::Variant(Value)); }
    QString QorSplashLicense2Text() override { return value("QorSplashLicense2Text").isEmpty() ? QString{} : value("QorSplashLicense2Text").toString(); }
    void QorSplashLicense2Text(const QString &Value) override { record("QorSplashLicense2Text", qor::Variant(Value)); }
    int32_t QorSplashLicense3Color() override { return value("QorSplashLicense3Color").isEmpty() ? int32_t{} : value("QorSplashLicense3Color").toInt32(); }
    void QorSplashLicense3Color(int32_t Value) override { record("QorSplashLicense3Color", qor::Variant(Value)); }
    QString QorSplashLicense3Text() override { return value("QorSplashLicense3Text").isEmpty() ? QString{} : value("QorSplashLicense3Text").toString(); }
    void QorSplashLicense3Text(const QString &Value) override { record("QorSplashLicense3Text", qor::Variant(Value)); }
    qor::ObjectRef QorSplashLabelFont() override { return value("QorSplashLabelFont").isObject() ? value("QorSplashLabelFont").toObject() : qor::ObjectRef(); }
    void QorSplashLabelFont(const qor::ObjectRef &Value) override { record("QorSplashLabelFont", qor::Variant(Value)); }
    // From here on some setters stand before their getters. The order has no effect, since the two
    // overloads differ by their parameter.
    void QorSplashProgressBarTopPos(int32_t Value) override { record("QorSplashProgressBarTopPos", qor::Variant(Value)); }
    int32_t QorSplashProgressBarTopPos() override { return value("QorSplashProgressBarTopPos").isEmpty() ? int32_t{} : value("QorSplashProgressBarTopPos").toInt32(); }
    void QorSplashProgressBarLeftPos(int32_t Value) override { record("QorSplashProgressBarLeftPos", qor::Variant(Value)); }
    int32_t QorSplashProgressBarLeftPos() override { return value("QorSplashProgressBarLeftPos").isEmpty() ? int32_t{} : value("QorSplashProgressBarLeftPos").toInt32(); }
    void QorSplashProgressBarWidth(int32_t Value) override { record("QorSplashProgressBarWidth", qor::Variant(Value)); }
    int32_t QorSplashProgressBarWidth() override { return value("QorSplashProgressBarWidth").isEmpty() ? int32_t{} : value("QorSplashProgressBarWidth").toInt32(); }
    void QorSplashProgressBarHeight(int32_t Value) override { record("QorSplashProgressBarHeight", qor::Variant(Value)); }
    int32_t QorSplashProgressBarHeight() override { return value("QorSplashProgressBarHeight").isEmpty() ? int32_t{} : value("QorSplashProgressBarHeight").toInt32(); }
    // The parameter is 16 bits wide, so a larger integer is narrowed at the call, before it is
    // recorded: 40000 arrives as 40000 - 65536 = -25536, and both the list and the getter show
    // that number.
    void QorSplashBorderWidth(int16_t Value) override { record("QorSplashBorderWidth", qor::Variant(Value)); }
    int16_t QorSplashBorderWidth() override { return value("QorSplashBorderWidth").isEmpty() ? int16_t{} : value("QorSplashBorderWidth").toInt16(); }
    // Positions are independent numbers here. Nothing is laid out, so moving one label changes no
    // other property.
    void QorSplashCopyrightTop(int32_t Value) override { record("QorSplashCopyrightTop", qor::Variant(Value)); }
    int32_t QorSplashCopyrightTop() override { return value("QorSplashCopyrightTop").isEmpty() ? int32_t{} : value("QorSplashCopyrightTop").toInt32(); }
    void QorSplashCopyrightLeft(int32_t Value) override { record("QorSplashCopyrightLeft", qor::Variant(Value)); }
    int32_t QorSplashCopyrightLeft() override { return value("QorSplashCopyrightLeft").isEmpty() ? int32_t{} : value("QorSplashCopyrightLeft").toInt32(); }
    void QorSplashCompanyTop(int32_t Value) override { record("QorSplashCompanyTop", qor::Variant(Value)); }
    int32_t QorSplashCompanyTop() override { return value("QorSplashCompanyTop").isEmpty() ? int32_t{} : value("QorSplashCompanyTop").toInt32(); }
    void QorSplashCompanyLeft(int32_t Value) override { record("QorSplashCompanyLeft", qor::Variant(Value)); }
    int32_t QorSplashCompanyLeft() override { return value("QorSplashCompanyLeft").isEmpty() ? int32_t{} : value("QorSplashCompanyLeft").toInt32(); }
    void QorSplashLicense1Top(int32_t Value) override { record("QorSplashLicense1Top", qor::Variant(Value)); }
    int32_t QorSplashLicense1Top() override { return value("QorSplashLicense1Top").isEmpty() ? int32_t{} : value("QorSplashLicense1Top").toInt32(); }
    void QorSplashLicense1Left(int32_t Value) override { record("QorSplashLicense1Left", qor::Variant(Value)); }
    int32_t QorSplashLicense1Left() override { return value("QorSplashLicense1Left").isEmpty() ? int32_t{} : value("QorSplashLicense1Left").toInt32(); }
    void QorSplashLicense2Top(int32_t Value) override { record("QorSplashLicense2Top", qor::Variant(Value)); }
    int32_t QorSplashLicense2Top() override { return value("QorSplashLicense2Top").isEmpty() ? int32_t{} : value("QorSplashLicense2Top").toInt32(); }
    void QorSplashLicense2Left(int32_t Value) override { record("QorSplashLicense2Left", qor::Variant(Value)); }
    int32_t QorSplashLicense2Left() override { return value("QorSplashLicense2Left").isEmpty() ? int32_t{} : value("QorSplashLicense2Left").toInt32(); }
    void QorSplashLicense3Top(int32_t Value) override { record("QorSplashLicense3Top", qor::Variant(Value)); }
    int32_t QorSplashLicense3Top() override { return value("QorSplashLicense3Top").isEmpty() ? int32_t{} : value("QorSplashLicense3Top").toInt32(); }
    void QorSplashLicense3Left(int32_t Value) override { record("QorSplashLicense3Left", qor::Variant(Value)); }
    int32_t QorSplashLicense3Left() override { return value("QorSplashLicense3Left").isEmpty() ? int32_t{} : value("QorSplashLicense3Left").toInt32(); }
    void QorSplashProductTop(int32_t Value) override { record("QorSplashProductTop", qor::Variant(Value)); }
    int32_t QorSplashProductTop() override { return value("QorSplashProductTop").isEmpty() ? int32_t{} : value("QorSplashProductTop").toInt32(); }
    void QorSplashProductLeft(int32_t Value) override { record("QorSplashProductLeft", qor::Variant(Value)); }
    int32_t QorSplashProductLeft() override { return value("QorSplashProductLeft").isEmpty() ? int32_t{} : value("QorSplashProductLeft").toInt32(); }
    void QorSplashVersionTop(int32_t Value) override { record("QorSplashVersionTop", qor::Variant(Value)); }
    int32_t QorSplashVersionTop() override { return value("QorSplashVersionTop").isEmpty() ? int32_t{} : value("QorSplashVersionTop").toInt32(); }
    void QorSplashVersionLeft(int32_t Value) override { record("QorSplashVersionLeft", qor::Variant(Value)); }
    int32_t QorSplashVersionLeft() override { return value("QorSplashVersionLeft").isEmpty() ? int32_t{} : value("QorSplashVersionLeft").toInt32(); }
    void QorSplashMousePointer(int16_t Value) override { record("QorSplashMousePointer", qor::Variant(Value)); }
    int16_t QorSplashMousePointer() override { return value("QorSplashMousePointer").isEmpty() ? int16_t{} : value("QorSplashMousePointer").toInt16(); }
    int32_t QorSplashBrandColor() override { return value("QorSplashBrandColor").isEmpty() ? int32_t{} : value("QorSplashBrandColor").toInt32(); }
    void QorSplashBrandColor(int32_t Value) override { record("QorSplashBrandColor", qor::Variant(Value)); }
    QString QorSplashBrandText() override { return value("QorSplashBrandText").isEmpty() ? QString{} : value("QorSplashBrandText").toString(); }
    void QorSplashBrandText(const QString &Value) override { record("QorSplashBrandText", qor::Variant(Value)); }
    qor::ObjectRef QorSplashBrandFont() override { return value("QorSplashBrandFont").isObject() ? value("QorSplashBrandFont").toObject() : qor::ObjectRef(); }
    void QorSplashBrandFont(const qor::ObjectRef &Value) override { record("QorSplashBrandFont", qor::Variant(Value)); }
    void QorSplashBrandTop(int32_t Value) override { record("QorSplashBrandTop", qor::Variant(Value)); }
    int32_t QorSplashBrandTop() override { return value("QorSplashBrandTop").isEmpty() ? int32_t{} : value("QorSplashBrandTop").toInt32(); }
    void QorSplashBrandLeft(int32_t Value) override { record("QorSplashBrandLeft", qor::Variant(Value)); }
    int32_t QorSplashBrandLeft() override { return value("QorSplashBrandLeft").isEmpty() ? int32_t{} : value("QorSplashBrandLeft").toInt32(); }
};
