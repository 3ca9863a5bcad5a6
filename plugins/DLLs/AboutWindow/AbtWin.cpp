// The about object: the shared window, showing and closing, placement, pictures and mode.
#include "AbtWin.h"
#include "SharedWindow.h"

#include "automation/ClassRegistry.h"
#include "forms/Picture.h"

using namespace qor;
using namespace qor::forms;

QOR_REGISTER_CLASS(AbtWin, "Qor_AboutWindow.Qor_AbtWin");

namespace {
constexpr int16_t kCompanyTab = 1, kProductTab = 2;
} // namespace

// The window is built on first use, hidden, with the company page in front: a configure that never
// shows it never pays for it.
AbtWin::AbtWin() : m_form(sharedWindow<frmAbout>()) {}

ObjectRef AbtWin::QorAboutInfoTextBox()
{
    if (m_infoTextBox)
        return *m_infoTextBox;
    // The window is built anew after each close: hand out the text box of the current one.
    return std::static_pointer_cast<Dispatch>(form().txtProduct().shared_from_this());
}
void AbtWin::QorAboutInfoTextBox(const ObjectRef &Value) { m_infoTextBox = Value; }

void AbtWin::QorAboutShow() { form().Display(); }

void AbtWin::QorAboutHide()
{
    if (form().isLoaded())
        form().unload();
}

VbBool AbtWin::QorAboutCenter() { return form().Center(); }
void AbtWin::QorAboutCenter(VbBool Value) { form().Center(Value); }

float AbtWin::QorAboutLeftPos() { return m_leftPos; }
void AbtWin::QorAboutLeftPos(float Value)
{
    m_leftPos = Value;
    form().LeftPos(Value);
}

float AbtWin::QorAboutTopPos() { return m_topPos; }
void AbtWin::QorAboutTopPos(float Value)
{
    m_topPos = Value;
    form().TopPos(Value);
}

ObjectRef AbtWin::QorAboutIcon() { return m_icon; }
void AbtWin::QorAboutIcon(const ObjectRef &Value)
{
    m_icon = Value;
    form().setIcon(pictureOf(Variant(Value)));
}

ObjectRef AbtWin::QorAboutCompanyLogo() { return m_companyLogo; }
void AbtWin::QorAboutCompanyLogo(const ObjectRef &Value)
{
    m_companyLogo = Value;
    form().setPicture(0, pictureOf(Variant(Value)));
}

ObjectRef AbtWin::QorAboutProductPicture() { return m_productPicture; }
void AbtWin::QorAboutProductPicture(const ObjectRef &Value)
{
    m_productPicture = Value;
    form().setPicture(1, pictureOf(Variant(Value)));
}

int32_t AbtWin::QorAboutFormType() { return form().FormType(); }
void AbtWin::QorAboutFormType(int32_t Value) { form().FormType(Value); }
int32_t AbtWin::QorAboutResult() { return form().Result(); }

QString AbtWin::QorAboutCompanyTab() { return form().tabCaption(kCompanyTab); }
void AbtWin::QorAboutCompanyTab(const QString &Value) { form().setTabCaption(kCompanyTab, Value); }
QString AbtWin::QorAboutProductTab() { return form().tabCaption(kProductTab); }
void AbtWin::QorAboutProductTab(const QString &Value) { form().setTabCaption(kProductTab, Value); }
