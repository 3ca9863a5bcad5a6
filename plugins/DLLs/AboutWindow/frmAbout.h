#pragma once
#include "FormPlacement.h"
#include "Ticker.h"

#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/PictureBox.h"

#include <array>
#include <optional>

// The about and install window: a picture on the left, a tab strip with the company page (eight
// rows, mail and web links, the company-information ticker) and the product page (two lines and
// a read-only text box), and in install mode a toolbar whose Registry and Exit buttons close the
// window and say which was pressed. Closing the window destroys its controls; its form type,
// result, centring flag, position and the ticker's pixel offset stay with the window object.
class frmAbout : public PlacedForm {
public:
    frmAbout();

    // Shows the window modally; returns when it has been closed.
    void Display();
    // 1 shows the toolbar (install mode); any other value hides it. A let lays the window out.
    int32_t FormType() const { return m_formType; }
    void FormType(int32_t value);
    // 0 when the Registry button closed the window, 1 after any other close. It reads 1 until a
    // show has been closed by that button, so that no failure can pass for the registration request.
    int32_t Result() const { return m_result; }

    // Controls; touching one builds the window (hidden) when it is not built.
    qor::forms::Control &tbr();
    qor::forms::Control &tbs();
    qor::forms::PictureBox &pic(int16_t index);
    // The company logo (0) or the product picture (1). A window not built yet takes it when it is
    // built: the start-up sets both, and a run that never shows the window never builds it.
    void setPicture(int16_t index, const qor::forms::PictureRef &picture);
    qor::forms::Frame &fra(int16_t index);
    qor::forms::Label &lblCompanyInfo(int16_t index);
    qor::forms::Label &lblInternetTitel(int16_t index);
    qor::forms::Label &lblInternet(int16_t index);
    qor::forms::Label &lblProductInfo(int16_t index);
    qor::forms::TextBox &txtProduct();
    qor::forms::PictureBox &picTemplate();
    qor::forms::PictureBox &picScroll();
    qor::forms::TimerControl &tmr();

    // The caption of a toolbar button or a tab, and a button's tool tip (tabs and buttons count from 1).
    QString buttonCaption(int16_t button);
    void setButtonCaption(int16_t button, const QString &caption);
    QString buttonToolTip(int16_t button);
    void setButtonToolTip(int16_t button, const QString &tip);
    QString tabCaption(int16_t tab);
    void setTabCaption(int16_t tab, const QString &caption);

    // What the window's events do, callable as the events call them.
    void tbr_ButtonClick(const QString &key);
    void tbs_Click();
    void lblInternet_Click(int16_t index);
    void tmr_Timer();

    const jorvex::TickerState &tickerState() const { return m_ticker; }

protected:
    void design() override;

private:
    void designCompanyPage(qor::forms::Frame &page);
    void designProductPage(qor::forms::Frame &page);
    void designBars();
    void setToolbarVisible(bool on);
    int16_t selectedTab();
    void Form_Load();
    void Form_Paint();
    void ArrangeControls();

    int32_t m_formType = 0;
    int32_t m_result = 1;
    std::array<std::optional<qor::forms::PictureRef>, 2> m_pendingPictures;
    bool m_firstPaint = false;
    jorvex::TickerState m_ticker;
};
