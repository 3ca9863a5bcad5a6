// The about object's texts: caption, toolbar buttons, company rows, product lines and links.
#include "AbtWin.h"

using namespace qor;

namespace {
// Toolbar buttons count from 1 and the separator between the two takes number 2, so Exit is 3.
// These must follow the order in which frmAbout::designBars adds the buttons; otherwise the
// properties below would write to the wrong one.
constexpr int16_t kRegistryButton = 1, kExitButton = 3;
// Each value is the index of a lblCompanyInfo label, so the order matters: Name is 0, Url is 7,
// and Ticker is 8, the hidden label that lies outside the company page.
enum Row : int16_t { Name, Street, Town, Country, Telephone, Fax, Email, Url, Ticker };
} // namespace

QString AbtWin::QorAboutCaption() { return form().caption(); }
void AbtWin::QorAboutCaption(const QString &Value) { form().setCaption(Value); }

// The toolbar is built for every form type and merely hidden, so its captions and tool tips can be
// set before QorAboutFormType shows it.
QString AbtWin::QorAboutRegistryButtonCaption() { return form().buttonCaption(kRegistryButton); }
void AbtWin::QorAboutRegistryButtonCaption(const QString &Value) { form().setButtonCaption(kRegistryButton, Value); }
QString AbtWin::QorAboutRegistryButtonToolTip() { return form().buttonToolTip(kRegistryButton); }
void AbtWin::QorAboutRegistryButtonToolTip(const QString &Value) { form().setButtonToolTip(kRegistryButton, Value); }
QString AbtWin::QorAboutExitButtonCaption() { return form().buttonCaption(kExitButton); }
void AbtWin::QorAboutExitButtonCaption(const QString &Value) { form().setButtonCaption(kExitButton, Value); }
QString AbtWin::QorAboutExitButtonToolTip() { return form().buttonToolTip(kExitButton); }
void AbtWin::QorAboutExitButtonToolTip(const QString &Value) { form().setButtonToolTip(kExitButton, Value); }

// The pairs from here to the ticker's text differ only in the row. A further row needs a value in
// Row, a label in frmAbout::designCompanyPage and a pair here.
QString AbtWin::QorAboutCompanyName() { return companyRow(Name); }
void AbtWin::QorAboutCompanyName(const QString &Value) { companyRow(Name, Value); }
QString AbtWin::QorAboutCompanyStreet() { return companyRow(Street); }
void AbtWin::QorAboutCompanyStreet(const QString &Value) { companyRow(Street, Value); }
QString AbtWin::QorAboutCompanyTown() { return companyRow(Town); }
void AbtWin::QorAboutCompanyTown(const QString &Value) { companyRow(Town, Value); }
QString AbtWin::QorAboutCompanyCountry() { return companyRow(Country); }
void AbtWin::QorAboutCompanyCountry(const QString &Value) { companyRow(Country, Value); }
QString AbtWin::QorAboutCompanyTelephone() { return companyRow(Telephone); }
void AbtWin::QorAboutCompanyTelephone(const QString &Value) { companyRow(Telephone, Value); }
QString AbtWin::QorAboutCompanyFax() { return companyRow(Fax); }
void AbtWin::QorAboutCompanyFax(const QString &Value) { companyRow(Fax, Value); }
// A plain row of text: the clickable address is QorAboutInternetEmail, and setting one leaves the
// other as it is.
QString AbtWin::QorAboutCompanyEmail() { return companyRow(Email); }
void AbtWin::QorAboutCompanyEmail(const QString &Value) { companyRow(Email, Value); }
QString AbtWin::QorAboutCompanyURL() { return companyRow(Url); }
void AbtWin::QorAboutCompanyURL(const QString &Value) { companyRow(Url, Value); }
// A let does not restart a running ticker. With the ticker at character 5, a longer new text
// appears from character 6 at the next redraw; a text of 3 characters has no character 5, so the
// next step starts again at 1.
QString AbtWin::QorAboutCompanyInfo() { return companyRow(Ticker); }
void AbtWin::QorAboutCompanyInfo(const QString &Value) { companyRow(Ticker, Value); }

QString AbtWin::QorAboutProductInfo() { return form().lblProductInfo(0).caption(); }
void AbtWin::QorAboutProductInfo(const QString &Value) { form().lblProductInfo(0).setCaption(Value); }
QString AbtWin::QorAboutProductCopyright() { return form().lblProductInfo(1).caption(); }
void AbtWin::QorAboutProductCopyright(const QString &Value) { form().lblProductInfo(1).setCaption(Value); }
// The box is locked against typing only; a let from code still replaces the whole text.
QString AbtWin::QorAboutProductText() { return form().txtProduct().text(); }
void AbtWin::QorAboutProductText(const QString &Value) { form().txtProduct().setText(Value); }

// Titles and links share their index: 0 is mail, 1 is web. Setting a title does not show the link
// beside it.
QString AbtWin::QorAboutInternetEmailTitel() { return form().lblInternetTitel(0).caption(); }
void AbtWin::QorAboutInternetEmailTitel(const QString &Value) { form().lblInternetTitel(0).setCaption(Value); }
QString AbtWin::QorAboutInternetWWWTitel() { return form().lblInternetTitel(1).caption(); }
void AbtWin::QorAboutInternetWWWTitel(const QString &Value) { form().lblInternetTitel(1).setCaption(Value); }

// The caption is also the address that a click passes to openLink. It is set before the label is
// shown, so that an old text does not appear first.
void AbtWin::link(int16_t index, const QString &address)
{
    form().lblInternet(index).setCaption(address);
    form().lblInternet(index).setVisible(true);
}
// Empty before the first let and also after a let of an empty address, so it does not tell whether
// the link is visible.
QString AbtWin::QorAboutInternetEmail() { return form().lblInternet(0).caption(); }
void AbtWin::QorAboutInternetEmail(const QString &Value) { link(0, Value); }
QString AbtWin::QorAboutInternetWWW() { return form().lblInternet(1).caption(); }
void AbtWin::QorAboutInternetWWW(const QString &Value) { link(1, Value); }
