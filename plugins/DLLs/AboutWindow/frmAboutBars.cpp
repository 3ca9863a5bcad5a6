// The about window's toolbar with its image lists, and its tab strip.
#include "AboutImages.h"
#include "frmAbout.h"

#include "forms/TabStrip.h"
#include "forms/Toolbar.h"

using namespace qor;
using namespace qor::forms;

namespace {
constexpr int16_t kSeparator = 3;

// The order gives the image numbers that addButton takes: Registry is 1, Exit is 2. The grey and
// the coloured list must agree in it, since a button has one number for both.
std::shared_ptr<ImageList> designImages(Form &f, const QString &name, bool grey)
{
    auto &list = f.add<ImageList>(name);
    for (auto which : {jorvex::ToolImage::Registry, jorvex::ToolImage::Exit})
        list.listImages().add()->picture = jorvex::toolImage(which, grey);
    // Shares ownership with the form instead of making a second owner for the same object.
    return std::static_pointer_cast<ImageList>(list.shared_from_this());
}

// The key is what frmAbout::tbr_ButtonClick compares, so renaming it here alone would leave the
// button without effect.
void addButton(Toolbar &bar, const QString &key, const QString &caption, int32_t image)
{
    auto button = bar.buttons().add(0, key);
    button->put(QStringLiteral("Caption"), Variant(caption));
    button->put(QStringLiteral("Image"), Variant(image));
}

// A cast to a reference throws std::bad_cast for a control of another type, so the result needs no
// null test.
Toolbar &toolbarOf(Control &c) { return dynamic_cast<Toolbar &>(c); }
TabStrip &tabStripOf(Control &c) { return dynamic_cast<TabStrip &>(c); }
} // namespace

// The image lists come first because the toolbar is given them. The order of the buttons fixes
// their numbers, on which the caption and tool tip properties rely.
void frmAbout::designBars()
{
    auto coloured = designImages(*this, QStringLiteral("imlIcon"), false);
    auto grey = designImages(*this, QStringLiteral("imlIconGrey"), true);
    auto &bar = add<Toolbar>(QStringLiteral("tbr"));
    // Buttons are grey at rest and take the coloured image while the pointer is over them.
    bar.setImageList(grey);
    bar.setHotImageList(coloured);
    addButton(bar, QStringLiteral("Registry"), QStringLiteral("Eintrag  in Windows-Registry"), 1);
    // Counts as button 2, which makes Exit number 3.
    bar.buttons().add()->put(QStringLiteral("Style"), Variant(kSeparator));
    addButton(bar, QStringLiteral("Exit"), QStringLiteral("Beenden"), 2);
    bar.ButtonClick = [this](ToolbarButton &button) { tbr_ButtonClick(button.key()); };

    auto &tabs = add<TabStrip>(QStringLiteral("tbs"));
    // The height of 4320 sets the window's height in ArrangeControls, which also replaces the top
    // of 165 when the toolbar is shown.
    tabs.move(4200, 165, 4080, 4320);
    for (const char *caption : {"Tab1", "Tab2"})
        tabs.tabs().add()->put(QStringLiteral("Caption"), Variant(QString::fromLatin1(caption)));
    tabs.Click = [this](int16_t) { tbs_Click(); };
}

// Returned as plain Control, so frmAbout.h needs neither the toolbar nor the tab strip header.
Control &frmAbout::tbr() { return control(QStringLiteral("tbr")); }
Control &frmAbout::tbs() { return control(QStringLiteral("tbs")); }

void frmAbout::setToolbarVisible(bool on) { tbr().setVisible(on); }

// Gives the 1-based number of the selected tab, or 0 when none is selected.
int16_t frmAbout::selectedTab()
{
    Tab *selected = tabStripOf(tbs()).selectedItem();
    return selected ? int16_t(selected->index()) : int16_t(0);
}

QString frmAbout::buttonCaption(int16_t button) { return toolbarOf(tbr()).buttons()[button].caption; }
void frmAbout::setButtonCaption(int16_t button, const QString &caption)
{
    toolbarOf(tbr()).buttons()[button].put(QStringLiteral("Caption"), Variant(caption));
}
QString frmAbout::buttonToolTip(int16_t button) { return toolbarOf(tbr()).buttons()[button].toolTipText; }
void frmAbout::setButtonToolTip(int16_t button, const QString &tip)
{
    toolbarOf(tbr()).buttons()[button].put(QStringLiteral("ToolTipText"), Variant(tip));
}
// Reads the live tab, so after a rebuild it gives "Tab1" or "Tab2" until a caption is set again.
QString frmAbout::tabCaption(int16_t tab) { return tabStripOf(tbs()).tabs()[tab].caption; }
void frmAbout::setTabCaption(int16_t tab, const QString &caption)
{
    tabStripOf(tbs()).tabs()[tab].put(QStringLiteral("Caption"), Variant(caption));
}
