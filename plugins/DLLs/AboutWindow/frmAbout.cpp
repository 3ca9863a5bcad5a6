// The about window: design, showing, arrangement, tab switching, links and the ticker.
#include "frmAbout.h"
#include "AboutImages.h"
#include "AboutLinks.h"
#include "AboutTickerSurface.h"

#include "automation/ErrorFrame.h"
#include "forms/Forms.h"
#include "runtime/Numbers.h"

using namespace qor;
using namespace qor::forms;

namespace {
// Pages and pictures are switched by moving, not hiding: the active one stands at its shown
// position, the other far to the left at kParked.
constexpr float kShownPage = 4245, kShownPicture = 75, kParked = -20000;
// Colours are laid out as 0x00BBGGRR, so the FF here is the blue byte.
constexpr int32_t kBlue = 0x00FF0000;
constexpr int32_t kNavy = 0x00800000;
// The high bit marks a Windows system colour and the low byte is its number, so the shade follows
// the user's colour scheme.
constexpr int32_t kButtonFace = int32_t(0x8000000F);
// Makes the control use the picture given to setMouseIcon.
constexpr int16_t kCustomPointer = 99;

void place(Control &c, float left, float top, float width, float height) { c.move(left, top, width, height); }

// Name and index together are what the accessors look the control up by later. The reference
// returned is good only until the window closes.
Label &designLabel(Form &f, const QString &name, int16_t index, Control *container, float left, float top,
                   float width, float height)
{
    auto &l = f.add<Label>(name, index, container);
    place(l, left, top, width, height);
    l.setCaption(QString());
    return l;
}

PictureBox &designPicture(Form &f, const QString &name, int16_t index, Control *container, float left, float top,
                          float width, float height)
{
    auto &p = f.add<PictureBox>(name, index, container);
    p.setBorderStyle(0);
    place(p, left, top, width, height);
    return p;
}
} // namespace

// The hooks are set once here, while design() runs again for each rebuild of the window.
frmAbout::frmAbout() : PlacedForm(QStringLiteral("frmAbout"))
{
    Load = [this] { Form_Load(); };
    Paint = [this] { Form_Paint(); };
}

// Holds the starting state only, as it runs again after every close. What depends on the form type
// or on pictures set earlier is applied by Form_Load.
void frmAbout::design()
{
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(0);
    setCaption(QString());
    setWidth(8430);

    designBars();
    for (int16_t i = 0; i < 2; ++i)
        designPicture(*this, QStringLiteral("pic"), i, nullptr, i == 0 ? kShownPicture : kParked, 480, 3990, 3990);
    for (int16_t i = 0; i < 2; ++i) {
        auto &page = add<forms::Frame>(QStringLiteral("fra"), i);
        page.setBorderStyle(0);
        page.setCaption(QString());
        place(page, i == 0 ? kShownPage : kParked, 615, 3990, 3825);
    }
    designCompanyPage(fra(0));
    designProductPage(fra(1));

    // The ticker's text, never shown.
    auto &info = designLabel(*this, QStringLiteral("lblCompanyInfo"), 8, nullptr, kParked, kParked, 3840, 1800);
    info.setVisible(false);
    auto &timer = add<TimerControl>(QStringLiteral("tmr"));
    // Stays off until Form_Paint has drawn the ticker's first text.
    timer.setEnabled(false);
    timer.Timer = [this](int16_t) { tmr_Timer(); };
}

void frmAbout::designCompanyPage(forms::Frame &page)
{
    // Rows are 195 high and 210 apart: row 7 starts at 75 + 1470 = 1545 and ends at 1740, above
    // the links at 1965.
    for (int16_t i = 0; i < 8; ++i) {
        auto &row = designLabel(*this, QStringLiteral("lblCompanyInfo"), i, &page, 75, 75 + 210.0f * i, 3840, 195);
        if (i == 0)
            row.setFont(FontObject::create(QStringLiteral("MS Sans Serif"), 8.25f, true));
    }
    for (int16_t i = 0; i < 2; ++i) {
        const float top = 1965 + 210.0f * i;
        designLabel(*this, QStringLiteral("lblInternetTitel"), i, &page, 75, top, 630, 195);
        auto &link = designLabel(*this, QStringLiteral("lblInternet"), i, &page, 735, top, 0, 195);
        // Each link has a font object of its own, so the underline does not reach other labels.
        auto font = FontObject::create();
        font->setUnderline(true);
        link.setFont(font);
        link.setForeColor(kBlue);
        // The width starts at 0 and follows the address, so the clickable area is as wide as the
        // text.
        link.setAutoSize(true);
        link.setVisible(false);
        link.setMouseIcon(jorvex::handPointer());
        link.setMousePointer(kCustomPointer);
        link.Click = [this](int16_t index) { lblInternet_Click(index); };
    }
    // The template is 510 wider than the strip (4350 against 3840), which leaves room for the
    // strip to slide across the first character without running off the right edge.
    auto &tmpl = designPicture(*this, QStringLiteral("picTemplate"), -1, &page, 105, 2940, 4350, 330);
    tmpl.setVisible(false);
    tmpl.setScaleMode(3);
    tmpl.setForeColor(kNavy);
    tmpl.setBackColor(kButtonFace);
    designPicture(*this, QStringLiteral("picScroll"), -1, &page, 75, 3510, 3840, 285).setScaleMode(3);
}

void frmAbout::designProductPage(forms::Frame &page)
{
    designLabel(*this, QStringLiteral("lblProductInfo"), 0, &page, 75, 75, 3840, 405).setWordWrap(true);
    // A copyright notice is often longer than one line: it wraps into the room above the text box.
    designLabel(*this, QStringLiteral("lblProductInfo"), 1, &page, 75, 705, 3840, 405).setWordWrap(true);
    auto &text = add<TextBox>(QStringLiteral("txtProduct"), -1, &page);
    place(text, 75, 1125, 3840, 2625);
    text.setMultiLine(true, 2);
    text.setLocked(true);
    text.setBackColor(kButtonFace);
    // Stands until QorAboutProductText replaces it, and returns with each rebuild.
    text.setText(QStringLiteral("Hier steht dann der Text.\r\n"));
}

PictureBox &frmAbout::pic(int16_t index) { return ctl<PictureBox>(QStringLiteral("pic"), index); }

// Before the window is built, a later set replaces an earlier one, and an index other than 0 or 1
// throws from at().
void frmAbout::setPicture(int16_t index, const PictureRef &picture)
{
    if (isLoaded())
        pic(index).setPicture(picture);
    else
        m_pendingPictures.at(size_t(index)) = picture;
}
// These accessors search by name and index on every call, since controls are destroyed and made
// anew with the window.
forms::Frame &frmAbout::fra(int16_t index) { return ctl<forms::Frame>(QStringLiteral("fra"), index); }
Label &frmAbout::lblCompanyInfo(int16_t index) { return ctl<Label>(QStringLiteral("lblCompanyInfo"), index); }
Label &frmAbout::lblInternetTitel(int16_t index) { return ctl<Label>(QStringLiteral("lblInternetTitel"), index); }
Label &frmAbout::lblInternet(int16_t index) { return ctl<Label>(QStringLiteral("lblInternet"), index); }
Label &frmAbout::lblProductInfo(int16_t index) { return ctl<Label>(QStringLiteral("lblProductInfo"), index); }
TextBox &frmAbout::txtProduct() { return ctl<TextBox>(QStringLiteral("txtProduct")); }
PictureBox &frmAbout::picTemplate() { return ctl<PictureBox>(QStringLiteral("picTemplate")); }
PictureBox &frmAbout::picScroll() { return ctl<PictureBox>(QStringLiteral("picScroll")); }
TimerControl &frmAbout::tmr() { return ctl<TimerControl>(QStringLiteral("tmr")); }

void frmAbout::Form_Load()
{
    setWidth(8430);
    pic(0).setLeft(kShownPicture);
    pic(1).setLeft(kParked);
    fra(0).setLeft(kShownPage);
    fra(1).setLeft(kParked);
    for (int16_t i = 0; i < 2; ++i) {
        // The optional lets an empty picture count as set. It is used up here, so a later rebuild
        // does not get the picture again.
        if (auto &pending = m_pendingPictures[size_t(i)]) {
            pic(i).setPicture(*pending);
            pending.reset();
        }
    }
    // The window has its arranged height from the start, so that centring it before its first
    // show places it by its real size.
    setToolbarVisible(m_formType == 1);
    // Must follow setToolbarVisible, because the layout reads the toolbar's visibility.
    ArrangeControls();
}

void frmAbout::Display()
{
    // Both values must be set before show, which returns only after the close: the flag lets the
    // first paint start the ticker, and the 1 clears a Registry result left by an earlier show.
    m_firstPaint = true;
    m_result = 1;
    show(1);
}

// Does its work on the first paint of each show. The flag is cleared last, so if a step throws,
// the next paint tries again.
void frmAbout::Form_Paint()
{
    if (!m_firstPaint)
        return;
    setToolbarVisible(m_formType == 1);
    ArrangeControls();
    jorvex::AboutTickerSurface surface(*this);
    jorvex::startTicker(m_ticker, surface);
    // One pixel per tick of 50 ms makes at most 20 pixels a second.
    tmr().setInterval(50);
    tmr().setEnabled(true);
    m_firstPaint = false;
}

// Shifts everything down by the toolbar's height, or by 0 when it is hidden, and fits the window
// around the tab strip. With the strip 4320 high and no toolbar, the window height is 4320 + 165 +
// 435 = 4920; a toolbar 600 high makes it 5520 and puts the pages at 1215.
void frmAbout::ArrangeControls()
{
    const int16_t h = tbr().visible() ? rt::toInt16(tbr().height()) : int16_t(0);
    // The sum is formed in 64 bits, so it cannot overflow before the 16-bit check sees it.
    auto plus = [h](int16_t n) { return float(rt::checkedInt16(int64_t(h) + n)); };
    pic(0).setTop(plus(480));
    pic(1).setTop(plus(480));
    fra(0).setTop(plus(615));
    fra(1).setTop(plus(615));
    tbs().setTop(plus(165));
    const float before = height();
    setHeight(tbs().height() + tbs().top() + 435);
    // A centred window stays centred when the toolbar changes its height.
    if (Center().isTrue() && height() != before)
        m_placement.centre();
}

void frmAbout::FormType(int32_t value)
{
    // Stored before any control is touched: if the next line builds the window, Form_Load already
    // reads the new type.
    m_formType = value;
    setToolbarVisible(value == 1);
    ArrangeControls();
}

// Tabs count from 1 and pages from 0, so tab 2 shows page 1. With no tab selected, selectedTab
// gives 0 and both pages are parked.
void frmAbout::tbs_Click()
{
    const int16_t selected = selectedTab();
    for (int16_t j = 0; j < 2; ++j) {
        const bool shown = j == selected - 1;
        fra(j).setLeft(shown ? kShownPage : kParked);
        pic(j).setLeft(shown ? kShownPicture : kParked);
    }
}

// The keys are those given in designBars. The result is set before unload, because closing lets
// Display return and its caller may then read Result. An unknown key leaves the window open.
void frmAbout::tbr_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Registry"))
        m_result = 0;
    else if (key == QLatin1String("Exit"))
        m_result = 1;
    else
        return;
    unload();
}

void frmAbout::lblInternet_Click(int16_t index)
{
    QString caption;
    ignoring([&](auto &f) { f.step([&] { caption = lblInternet(index).caption(); }); });
    jorvex::openLink(index, caption);
}

void frmAbout::tmr_Timer()
{
    // A timer event has no caller to report to: a failing step is passed over and the next tick
    // tries again.
    try {
        jorvex::AboutTickerSurface surface(*this);
        jorvex::tickerStep(m_ticker, surface);
    } catch (...) {
    }
    // Guarded on its own, so that waiting events are handled even after a failed step. It comes
    // last because such an event may close the window and destroy the controls.
    try {
        doEvents();
    } catch (...) {
    }
}
