/*
 * Builds a sample form that shows controls of the layer with ready-made content. The constructor
 * passes on a name, and design() creates the controls in sequence, a container before its contents
 * and the image list before the toolbar that uses it. Where a field of a tool or panel is written
 * directly, a changed() call follows so that the control takes it up. No event handlers are
 * attached here, so the form shows states rather than behaviour.
 */
#include "DemoForm.h"

#include "forms/Buttons.h"
#include "forms/Colors.h"
#include "forms/ComboBox.h"
#include "forms/CommonDialog.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/ImageList.h"
#include "forms/Labels.h"
#include "forms/ListView.h"
#include "forms/MenuBar.h"
#include "forms/PictureBox.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"
#include "forms/TabStrip.h"
#include "forms/Toolbar.h"
#include "forms/UpDown.h"

#include <QImage>
#include <QPainter>

namespace qor::forms {

namespace {
// Runs from blue at the left to red at the right; x = 150 of 300 gives red 127 and blue 128. The
// division by w - 1 needs a width of at least 2.
PictureRef gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            img.setPixelColor(x, y, QColor(x * 255 / (w - 1), 0, 255 - x * 255 / (w - 1)));
    return pictureFromImage(img);
}

PictureRef square(const QColor &c)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(c);
    return pictureFromImage(img);
}
} // namespace

DemoForm::DemoForm() : Form(QStringLiteral("frmDemo")) {}

void DemoForm::design()
{
    setCaption(QStringLiteral("Forms layer demo"));
    setBorderStyle(1);
    setStartUpPosition(2);
    setKeyPreview(true);
    move(0, 0, 9600, 7800);

    auto &bar = add<MenuBar>(QStringLiteral("ActiveBar"));
    bar.addBand(QStringLiteral("MainMenu"), 1);
    bar.addBand(QStringLiteral("MenuParameters"));
    bar.addTool(QStringLiteral("MainMenu"), QStringLiteral("MainParameters"), QStringLiteral("&Parameters"), QStringLiteral("MenuParameters"));
    auto &advanced = bar.addTool(QStringLiteral("MainMenu"), QStringLiteral("MainAdvanced"), QStringLiteral("Ad&vanced"));
    advanced.checked = true;
    advanced.changed();
    bar.addTool(QStringLiteral("MenuParameters"), QStringLiteral("ReadParameters"), QStringLiteral("&Retrieve Parameters"));

    auto &icons = add<ImageList>(QStringLiteral("imlIcon"));
    // The keys come back below as the toolbar's image references; the pictures are set before the
    // list is assigned, because the toolbar copies them when it rebuilds.
    icons.listImages().add(0, QStringLiteral("Registry"))->picture = square(QColor(0, 128, 0));
    icons.listImages().add(0, QStringLiteral("Exit"))->picture = square(QColor(200, 0, 0));
    auto &tbr = add<Toolbar>(QStringLiteral("tbr"));
    tbr.setImageList(std::static_pointer_cast<ImageList>(icons.shared_from_this()));
    for (const char *key : {"Registry", "Exit"}) {
        // One word serves as key, caption and image key; the 0 between them is the default style.
        tbr.buttons().add(0, QString::fromLatin1(key), Args{Variant(key), Variant(int16_t(0)), Variant(key)});
    }

    auto &tbs = add<TabStrip>(QStringLiteral("tbs"));
    tbs.move(100, 700, 4600, 4300);
    for (const char *key : {"General", "Occupancy"})
        tbs.tabs().add(0, QString::fromLatin1(key), Args{Variant(key)});
    // The frame belongs to the form, not to the strip, and is laid over its panel: 200 to 4600
    // across and 1150 to 4850 down, within the strip's 100 to 4700 and 700 to 5000.
    auto &page = add<Frame>(QStringLiteral("fraTabStrip"), 0);
    page.setCaption(QStringLiteral(" Operation Mode "));
    page.move(200, 1150, 4400, 3700);

    auto &lbl = add<Label>(QStringLiteral("Label"), 0, &page);
    lbl.move(150, 300, 1500, 255);
    lbl.setCaption(QStringLiteral("Hold time [s]:"));
    auto &txt = add<TextBox>(QStringLiteral("TextBox"), 0, &page);
    txt.move(1800, 270, 900, 285);
    txt.setMaxLength(5);
    txt.setAlignment(1);
    txt.setText(QStringLiteral("300"));
    // Starts at 2700, where the text box ends (1800 + 900).
    add<UpDown>(QStringLiteral("ctrUpDown"), 0, &page).move(2700, 220, 240, 390);
    auto &red = add<TextBox>(QStringLiteral("TextBox"), 1, &page);
    red.move(1800, 700, 900, 285);
    red.setText(QStringLiteral("99999"));
    red.setForeColor(rgb(255, 0, 0));
    for (int16_t i = 0; i < 2; ++i) {
        // The indexes are 0 and 10, so this control array has a gap.
        auto &chk = add<CheckBox>(QStringLiteral("CheckBox"), int16_t(i * 10), &page);
        chk.move(150, 1150 + i * 330, 2000, 285);
        chk.setCaption(i ? QStringLiteral("Lamp test") : QStringLiteral("LED on"));
        chk.setValue(int16_t(1 - i));
        auto &opt = add<OptionButton>(QStringLiteral("OptionButton"), i, &page);
        opt.move(2300, 1150 + i * 330, 1900, 285);
        opt.setCaption(i ? QStringLiteral("Automatic") : QStringLiteral("Manual"));
    }
    // control() returns the base type; the cast holds because the loop above made element 1 an
    // OptionButton.
    static_cast<OptionButton &>(control(QStringLiteral("OptionButton"), 1)).setValue(true);
    auto &cmb = add<ComboBox>(QStringLiteral("cmbIrGroup"), -1, &page);
    cmb.setStyle(2);
    cmb.move(150, 1900, 1200, 315);
    for (int i = 0; i < 7; ++i) {
        cmb.addItem(QString(QChar('A' + i)));
        // newIndex() names the row just added, so that "C" carries 2.
        cmb.setItemData(cmb.newIndex(), i);
    }
    cmb.setListIndex(2);
    auto &sld = add<Slider>(QStringLiteral("sldTemperature"), -1, &page);
    sld.move(1500, 1850, 2700, 450);
    // The range comes first: 21 lies outside the initial 0 to 10 and setValue() would raise an
    // error.
    sld.setRange(0, 40);
    sld.setValue(21);
    auto &line = add<Line>(QStringLiteral("Line1"), -1, &page);
    line.setPoints(150, 2450, 4200, 2450);
    line.setBorderColor(SysColor::ButtonShadow);
    auto &img = add<Image>(QStringLiteral("imgColorBlend"), -1, &page);
    // 3600 twips are 240 pixels, so the 300-pixel picture is shrunk in width.
    img.move(150, 2600, 3600, 375);
    img.setStretch(true);
    img.setPicture(gradient(300, 25));
    auto &lvw = add<ListView>(QStringLiteral("lvwLatestCommand"), -1, &page);
    lvw.move(150, 3050, 4100, 560);
    for (const char *h : {"No", "Command", "Value"})
        lvw.columnHeaders().add(0, {}, Args{Variant(h), Variant(1300.0f)});
    auto row = lvw.listItems().add(0, {}, Args{Variant("1")});
    row->setSubItem(1, QStringLiteral("On"));
    row->setSubItem(2, QStringLiteral("100 %"));

    auto &pic = add<PictureBox>(QStringLiteral("picScroll"));
    pic.move(4900, 700, 4500, 600);
    pic.setBackColor(SysColor::ButtonFace);
    pic.setForeColor(rgb(0, 0, 128));
    pic.print(QStringLiteral("Picture box: text printed off-screen"));
    auto &pgb = add<ProgressBar>(QStringLiteral("ProgressBar"));
    pgb.move(4900, 1450, 4500, 270);
    pgb.setValue(60);
    for (int16_t i = 0; i < 4; ++i) {
        auto &cmd = add<CommandButton>(QStringLiteral("CommandButton"), i);
        // i % 2 picks the column and i / 2 the row: button 3 goes to 7200, 2350.
        cmd.move(4900 + (i % 2) * 2300, 1900 + (i / 2) * 450, 2200, 340);
        static const char *captions[] = {"&OK", "Cancel", "&Apply", "Help"};
        cmd.setCaption(QString::fromLatin1(captions[i]));
        if (i == 0)
            cmd.setDefault(true);
    }
    add<CommonDialog>(QStringLiteral("cdl"));
    auto &tmr = add<TimerControl>(QStringLiteral("Timer"));
    tmr.setEnabled(false);
    auto &sb = add<StatusBar>(QStringLiteral("StatusBar"));
    // Panel 1 was made by the status bar's constructor. Its fields are plain data, so changed()
    // below triggers the repaint.
    sb.panels()[1].text = QStringLiteral("Finished !");
    sb.panels()[1].width = 4500;
    sb.panels()[1].changed();
}

} // namespace qor::forms
