// The splash object: the shared window, showing and hiding, position, picture and window values.
#include "SplScr.h"
#include "SharedWindow.h"

#include "automation/ClassRegistry.h"
#include "forms/Forms.h"
#include "runtime/Numbers.h"

using namespace qor;
using namespace qor::forms;

QOR_REGISTER_CLASS(SplScr, "Qor_SplashScreen.Qor_SplScr");

namespace iskel {

FontRef fontOf(const ObjectRef &value)
{
    if (!value)
        raiseError(ErrNo::ObjectNotSet);
    auto font = std::dynamic_pointer_cast<FontObject>(value);
    if (!font)
        raiseError(ErrNo::TypeMismatch);
    return font;
}

int32_t wholeTwips(float value) { return rt::toInt32(value); }

} // namespace iskel

SplScr::SplScr()
    : m_form(sharedWindow<frmSplash>()), m_noPicture(std::make_shared<Picture>()), m_picture(m_noPicture)
{
    // Reading the fonts builds the window, hidden and laid out.
    QorSplashProductFont();
    QorSplashVersionFont();
    QorSplashLabelFont();
    QorSplashBrandText(QString());
}

void SplScr::QorSplashShow() { form().Display(); }

void SplScr::QorSplashHide()
{
    if (!form().isLoaded())
        return;
    form().unload();
    // The picture went with the window's elements; the next build starts without one, as the
    // first did, and the picture's pixels are freed unless the caller still holds it.
    m_picture = m_noPicture;
}

VbBool SplScr::QorSplashCenter() { return form().Center(); }
void SplScr::QorSplashCenter(VbBool Value) { form().Center(Value); }

float SplScr::QorSplashLeftPos() { return m_leftPos; }
void SplScr::QorSplashLeftPos(float Value)
{
    m_leftPos = Value;
    form().LeftPos(Value);
}

float SplScr::QorSplashTopPos() { return m_topPos; }
void SplScr::QorSplashTopPos(float Value)
{
    m_topPos = Value;
    form().TopPos(Value);
}

int32_t SplScr::QorSplashBackColor() { return form().backColor(); }
void SplScr::QorSplashBackColor(int32_t Value) { form().setBackColor(Value); }

ObjectRef SplScr::QorSplashPicture() { return m_picture; }
void SplScr::QorSplashPicture(const ObjectRef &Value)
{
    PictureRef picture = pictureOf(Variant(Value));
    m_picture = Value;
    form().pic().setPicture(std::move(picture));
}

void SplScr::QorSplashBorderWidth(int16_t Value) { form().FrameWidth(Value); }
int16_t SplScr::QorSplashBorderWidth()
{
    form().load();
    return form().FrameWidth();
}

void SplScr::QorSplashMousePointer(int16_t Value) { form().setMousePointer(Value); }
int16_t SplScr::QorSplashMousePointer() { return form().mousePointer(); }
