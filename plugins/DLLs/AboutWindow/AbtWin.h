/*
 * Puts the automation interface Qor_AbtWin over a frmAbout that all objects share. Texts have no
 * copy here: a get reads the window's control and a let writes it, so one object sees what another
 * wrote. An assigned text box, the picture references and the position are fields of each object
 * instead. Touching a control builds the window when it is not built, so even a get can build it,
 * hidden and with its design texts.
 */
#pragma once
#include "Qor_AbtWin.h"
#include "frmAbout.h"

#include <memory>
#include <optional>

// Qor_AbtWin over the one about window of the process, which goes with the last object.
class AbtWin : public Qor_AbtWin {
public:
    AbtWin();

    qor::ObjectRef QorAboutInfoTextBox() override;
    void QorAboutInfoTextBox(const qor::ObjectRef &Value) override;
    void QorAboutShow() override;
    void QorAboutHide() override;
    QString QorAboutCaption() override;
    void QorAboutCaption(const QString &Value) override;
    qor::VbBool QorAboutCenter() override;
    void QorAboutCenter(qor::VbBool Value) override;
    float QorAboutLeftPos() override;
    void QorAboutLeftPos(float Value) override;
    float QorAboutTopPos() override;
    void QorAboutTopPos(float Value) override;
    qor::ObjectRef QorAboutIcon() override;
    void QorAboutIcon(const qor::ObjectRef &Value) override;
    qor::ObjectRef QorAboutCompanyLogo() override;
    void QorAboutCompanyLogo(const qor::ObjectRef &Value) override;
    qor::ObjectRef QorAboutProductPicture() override;
    void QorAboutProductPicture(const qor::ObjectRef &Value) override;
    QString QorAboutRegistryButtonCaption() override;
    void QorAboutRegistryButtonCaption(const QString &Value) override;
    QString QorAboutRegistryButtonToolTip() override;
    void QorAboutRegistryButtonToolTip(const QString &Value) override;
    QString QorAboutExitButtonCaption() override;
    void QorAboutExitButtonCaption(const QString &Value) override;
    QString QorAboutExitButtonToolTip() override;
    void QorAboutExitButtonToolTip(const QString &Value) override;
    QString QorAboutCompanyName() override;
    void QorAboutCompanyName(const QString &Value) override;
    QString QorAboutCompanyStreet() override;
    void QorAboutCompanyStreet(const QString &Value) override;
    QString QorAboutCompanyTown() override;
    void QorAboutCompanyTown(const QString &Value) override;
    QString QorAboutCompanyCountry() override;
    void QorAboutCompanyCountry(const QString &Value) override;
    QString QorAboutCompanyTelephone() override;
    void QorAboutCompanyTelephone(const QString &Value) override;
    QString QorAboutCompanyFax() override;
    void QorAboutCompanyFax(const QString &Value) override;
    QString QorAboutCompanyEmail() override;
    void QorAboutCompanyEmail(const QString &Value) override;
    QString QorAboutCompanyURL() override;
    void QorAboutCompanyURL(const QString &Value) override;
    QString QorAboutCompanyInfo() override;
    void QorAboutCompanyInfo(const QString &Value) override;
    QString QorAboutCompanyTab() override;
    void QorAboutCompanyTab(const QString &Value) override;
    QString QorAboutProductInfo() override;
    void QorAboutProductInfo(const QString &Value) override;
    QString QorAboutProductCopyright() override;
    void QorAboutProductCopyright(const QString &Value) override;
    QString QorAboutProductText() override;
    void QorAboutProductText(const QString &Value) override;
    QString QorAboutProductTab() override;
    void QorAboutProductTab(const QString &Value) override;
    int32_t QorAboutFormType() override;
    void QorAboutFormType(int32_t Value) override;
    // Has no let: the window itself sets the result, to 1 when a show begins and then by the
    // toolbar button pressed.
    int32_t QorAboutResult() override;
    QString QorAboutInternetEmailTitel() override;
    void QorAboutInternetEmailTitel(const QString &Value) override;
    QString QorAboutInternetWWWTitel() override;
    void QorAboutInternetWWWTitel(const QString &Value) override;
    QString QorAboutInternetEmail() override;
    void QorAboutInternetEmail(const QString &Value) override;
    QString QorAboutInternetWWW() override;
    void QorAboutInternetWWW(const QString &Value) override;

private:
    // Does not test m_form, which must therefore hold a window for as long as the object is in
    // use.
    frmAbout &form() { return *m_form; }
    // A company row (0 to 7) or the ticker's text (8).
    QString companyRow(int16_t row) { return form().lblCompanyInfo(row).caption(); }
    // The number of arguments picks the overload: one reads the row, two write it. Both look the
    // label up anew, so no reference to a control is kept that a close would leave dangling.
    void companyRow(int16_t row, const QString &text) { form().lblCompanyInfo(row).setCaption(text); }
    // A link's address: a let shows the link, even with an empty address.
    void link(int16_t index, const QString &address);

    // Shared ownership keeps the window object, with its form type and result, alive until the
    // last holder lets go of it.
    std::shared_ptr<frmAbout> m_form;
    // The optional tells "never set" from "set to an empty reference", which a plain ObjectRef
    // could not.
    std::optional<qor::ObjectRef> m_infoTextBox; // set by a caller; else the live text box
    // Held per object, while the window has one place for each picture: after two objects have set
    // the same picture, each still holds its own reference.
    qor::ObjectRef m_icon, m_companyLogo, m_productPicture;
    // Also per object: two objects can hold different positions for the one window they share.
    float m_leftPos = 0, m_topPos = 0;
};
