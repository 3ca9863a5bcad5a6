// The splash object's text lines: colours, texts, fonts and places.
#include "SplScr.h"

using namespace qor;
using namespace qor::forms;

namespace {
// Turns the label's typed font reference into the general object reference that the interface
// returns.
ObjectRef fontRef(Label &l) { return l.font(); }
// fontOf checks the object before the label is touched, so Nothing or an object of another kind
// raises and the label keeps its font.
void setFont(Label &l, const ObjectRef &value) { l.setFont(iskel::fontOf(value)); }
} // namespace

// Moves the line, then pins it. In this order a move that raises leaves the line unpinned and
// still under the layout's control.
void SplScr::pinLineTop(Line l, int32_t value)
{
    line(l).setTop(float(value));
    // The form hands out the flag by reference, one for each line, so the assignment changes the
    // form's own state. Nothing in this class sets it back to false.
    form().DontMoveLine(l) = true;
}

// Sets the same flag as pinLineTop. A pinned line also drops out of the column's width, so the
// next layout may shift the remaining lines sideways.
void SplScr::pinLineLeft(Line l, int32_t value)
{
    line(l).setLeft(float(value));
    form().DontMoveLine(l) = true;
}

// Also called by the constructor, where the returned font is dropped and the call matters for
// building the window.
ObjectRef SplScr::QorSplashProductFont() { return fontRef(form().lblProductName()); }
void SplScr::QorSplashProductFont(const ObjectRef &Value) { setFont(form().lblProductName(), Value); }
int32_t SplScr::QorSplashProductColor() { return form().lblProductName().foreColor(); }
void SplScr::QorSplashProductColor(int32_t Value) { form().lblProductName().setForeColor(Value); }
QString SplScr::QorSplashProductText() { return form().lblProductName().caption(); }
// Only the caption changes here; no new layout is requested, unlike the let of the bar's
// visibility.
void SplScr::QorSplashProductText(const QString &Value) { form().lblProductName().setCaption(Value); }

ObjectRef SplScr::QorSplashVersionFont() { return fontRef(form().lblVersion()); }
void SplScr::QorSplashVersionFont(const ObjectRef &Value) { setFont(form().lblVersion(), Value); }
int32_t SplScr::QorSplashVersionColor() { return form().lblVersion().foreColor(); }
void SplScr::QorSplashVersionColor(int32_t Value) { form().lblVersion().setForeColor(Value); }
QString SplScr::QorSplashVersionText() { return form().lblVersion().caption(); }
void SplScr::QorSplashVersionText(const QString &Value) { form().lblVersion().setCaption(Value); }

// From here on the column's lines are reached by index through line(), while product and version
// have accessors of their own on the form.
int32_t SplScr::QorSplashCopyrightColor() { return line(Copyright).foreColor(); }
void SplScr::QorSplashCopyrightColor(int32_t Value) { line(Copyright).setForeColor(Value); }
QString SplScr::QorSplashCopyrightText() { return line(Copyright).caption(); }
void SplScr::QorSplashCopyrightText(const QString &Value) { line(Copyright).setCaption(Value); }

int32_t SplScr::QorSplashCompanyColor() { return line(Company).foreColor(); }
void SplScr::QorSplashCompanyColor(int32_t Value) { line(Company).setForeColor(Value); }
QString SplScr::QorSplashCompanyText() { return line(Company).caption(); }
void SplScr::QorSplashCompanyText(const QString &Value) { line(Company).setCaption(Value); }
// The company line has its own font member because QorSplashLabelFont passes it over.
ObjectRef SplScr::QorSplashCompanyFont() { return fontRef(line(Company)); }
void SplScr::QorSplashCompanyFont(const ObjectRef &Value) { setFont(line(Company), Value); }

int32_t SplScr::QorSplashLicense1Color() { return line(License1).foreColor(); }
void SplScr::QorSplashLicense1Color(int32_t Value) { line(License1).setForeColor(Value); }
QString SplScr::QorSplashLicense1Text() { return line(License1).caption(); }
void SplScr::QorSplashLicense1Text(const QString &Value) { line(License1).setCaption(Value); }
int32_t SplScr::QorSplashLicense2Color() { return line(License2).foreColor(); }
void SplScr::QorSplashLicense2Color(int32_t Value) { line(License2).setForeColor(Value); }
QString SplScr::QorSplashLicense2Text() { return line(License2).caption(); }
void SplScr::QorSplashLicense2Text(const QString &Value) { line(License2).setCaption(Value); }
int32_t SplScr::QorSplashLicense3Color() { return line(License3).foreColor(); }
void SplScr::QorSplashLicense3Color(int32_t Value) { line(License3).setForeColor(Value); }
QString SplScr::QorSplashLicense3Text() { return line(License3).caption(); }
void SplScr::QorSplashLicense3Text(const QString &Value) { line(License3).setCaption(Value); }

ObjectRef SplScr::QorSplashLabelFont() { return fontRef(line(Copyright)); }
// The same object is checked again for each line, so an unusable one raises at the first line and
// none of the four changes.
void SplScr::QorSplashLabelFont(const ObjectRef &Value)
{
    // The company and Brand lines keep their own fonts.
    for (Line l : {Copyright, License1, License2, License3})
        setFont(line(l), Value);
}

// A let of 1200 moves the line's top to 1200 twips and pins it, so a later layout leaves both its
// edges where they are.
void SplScr::QorSplashCopyrightTop(int32_t Value) { pinLineTop(Copyright, Value); }
// Places are kept as float and read back whole: 150.5 gives 150 and 151.5 gives 152, as halves go
// to the even number.
int32_t SplScr::QorSplashCopyrightTop() { return iskel::wholeTwips(line(Copyright).top()); }
void SplScr::QorSplashCopyrightLeft(int32_t Value) { pinLineLeft(Copyright, Value); }
int32_t SplScr::QorSplashCopyrightLeft() { return iskel::wholeTwips(line(Copyright).left()); }
void SplScr::QorSplashCompanyTop(int32_t Value) { pinLineTop(Company, Value); }
int32_t SplScr::QorSplashCompanyTop() { return iskel::wholeTwips(line(Company).top()); }
void SplScr::QorSplashCompanyLeft(int32_t Value) { pinLineLeft(Company, Value); }
int32_t SplScr::QorSplashCompanyLeft() { return iskel::wholeTwips(line(Company).left()); }
void SplScr::QorSplashLicense1Top(int32_t Value) { pinLineTop(License1, Value); }
int32_t SplScr::QorSplashLicense1Top() { return iskel::wholeTwips(line(License1).top()); }
void SplScr::QorSplashLicense1Left(int32_t Value) { pinLineLeft(License1, Value); }
int32_t SplScr::QorSplashLicense1Left() { return iskel::wholeTwips(line(License1).left()); }
void SplScr::QorSplashLicense2Top(int32_t Value) { pinLineTop(License2, Value); }
int32_t SplScr::QorSplashLicense2Top() { return iskel::wholeTwips(line(License2).top()); }
void SplScr::QorSplashLicense2Left(int32_t Value) { pinLineLeft(License2, Value); }
int32_t SplScr::QorSplashLicense2Left() { return iskel::wholeTwips(line(License2).left()); }
// This line is the foot of the column. Pinned at 3000, it makes the next layout stack the unpinned
// lines above it upwards from 3000 and no longer from the bottom of the picture.
void SplScr::QorSplashLicense3Top(int32_t Value) { pinLineTop(License3, Value); }
int32_t SplScr::QorSplashLicense3Top() { return iskel::wholeTwips(line(License3).top()); }
void SplScr::QorSplashLicense3Left(int32_t Value) { pinLineLeft(License3, Value); }
int32_t SplScr::QorSplashLicense3Left() { return iskel::wholeTwips(line(License3).left()); }

// No pin is needed, since the layout does not move this line. The conversion to float is exact up
// to 16777216 twips; 16777217 would become 16777216.
void SplScr::QorSplashProductTop(int32_t Value) { form().lblProductName().setTop(float(Value)); }
int32_t SplScr::QorSplashProductTop() { return iskel::wholeTwips(form().lblProductName().top()); }
void SplScr::QorSplashProductLeft(int32_t Value) { form().lblProductName().setLeft(float(Value)); }
int32_t SplScr::QorSplashProductLeft() { return iskel::wholeTwips(form().lblProductName().left()); }
// Set directly, like the product line, so there is no flag to keep in step.
void SplScr::QorSplashVersionTop(int32_t Value) { form().lblVersion().setTop(float(Value)); }
int32_t SplScr::QorSplashVersionTop() { return iskel::wholeTwips(form().lblVersion().top()); }
void SplScr::QorSplashVersionLeft(int32_t Value) { form().lblVersion().setLeft(float(Value)); }
int32_t SplScr::QorSplashVersionLeft() { return iskel::wholeTwips(form().lblVersion().left()); }

// The Brand line shares the index access of the column's lines, but its index 5 lies past the five
// that the layout arranges.
int32_t SplScr::QorSplashBrandColor() { return line(Brand).foreColor(); }
void SplScr::QorSplashBrandColor(int32_t Value) { line(Brand).setForeColor(Value); }
QString SplScr::QorSplashBrandText() { return line(Brand).caption(); }
void SplScr::QorSplashBrandText(const QString &Value) { line(Brand).setCaption(Value); }
ObjectRef SplScr::QorSplashBrandFont() { return fontRef(line(Brand)); }
void SplScr::QorSplashBrandFont(const ObjectRef &Value) { setFont(line(Brand), Value); }
// Uses setTop and not pinLineTop, because the pins concern only the column's lines.
void SplScr::QorSplashBrandTop(int32_t Value) { line(Brand).setTop(float(Value)); }
int32_t SplScr::QorSplashBrandTop() { return iskel::wholeTwips(line(Brand).top()); }
void SplScr::QorSplashBrandLeft(int32_t Value) { line(Brand).setLeft(float(Value)); }
int32_t SplScr::QorSplashBrandLeft() { return iskel::wholeTwips(line(Brand).left()); }
