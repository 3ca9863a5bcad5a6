/*
 * Drives the forms layer's compound controls (tabs, status, progress, tool and menu bars, lists,
 * spinners and sliders) and compares their views of one state. A Form runs the callback it is
 * given to add its controls; a test then reaches them late bound, through Control and Dispatch by
 * member name or number, or typed, through ctl. What goes in by one route is read back by the
 * other, from the Qt widget beneath, or from the screen. Positions are in twips, 15 to the pixel
 * here, and collections count from 1 where Qt counts from 0.
 */
#include "FormsTestSupport.h"

#include "forms/Form.h"
#include "forms/Forms.h"
#include "forms/ImageList.h"
#include "forms/ListView.h"
#include "forms/MenuBar.h"
#include "forms/PictureBox.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"
#include "forms/TabStrip.h"
#include "forms/Toolbar.h"
#include "forms/UpDown.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

TEST_F(FormsTest, TabsAreAddedAtRunTimeByUniqueKey)
{
    Form f("frmTabs", [](Form &f) { f.add<TabStrip>("tbs").move(100, 100, 4200, 5500); });
    Control &tbs = f.control("tbs");
    // toObject() hands back a general object reference; the cast gives the interface with call,
    // get and item. It yields null for an object of another kind, hence the assertion before the
    // first use.
    auto tabs = std::dynamic_pointer_cast<Dispatch>(tbs.get("Tabs").toObject());
    ASSERT_TRUE(tabs);
    Args first{Variant(int16_t(1)), Variant("General")};
    tabs->call("Add", first);
    Args second{Variant(int16_t(2)), Variant("Led")};
    tabs->call("Add", second);
    // Differs from "General" in case alone and is still refused, so keys compare without regard to
    // case. Position 3 would be a valid place to append, which leaves the key as the reason for
    // the error.
    Args again{Variant(int16_t(3)), Variant("general")};
    EXPECT_EQ(errorOf([&] { tabs->call("Add", again); }), CollectionError::KeyNotUnique);
    // The refused Add must leave the collection as it was.
    EXPECT_EQ(tabs->get("Count").toInt32(), 2);
    // A number picks by position and a string by key: item 2 is the tab whose key is "Led".
    auto tab2 = std::dynamic_pointer_cast<Dispatch>(tabs->item(Variant(int16_t(2))).toObject());
    tab2->put("Caption", Variant("LED"));
    tab2->put("Tag", Variant("1380/1381"));
    // Read through the typed collection, so both routes must lead to the same tab object and not
    // to copies.
    EXPECT_EQ(f.ctl<TabStrip>("tbs").tabs().find("Led")->caption, "LED");
    EXPECT_EQ(errorOf([&] { tabs->item(Variant("Missing")); }), CollectionError::ElementNotFound);
    // Two tabs exist, so 3 is past the end. A wrong number and an unknown key raise different
    // errors, and calling code may tell them apart.
    EXPECT_EQ(errorOf([&] { tabs->item(Variant(int16_t(3))); }), CollectionError::IndexOutOfBounds);

    int clicks = 0;
    auto &strip = f.ctl<TabStrip>("tbs");
    strip.Click = [&](int16_t) { ++clicks; };
    // Asks for the selected item afresh at each call, so it reports the state at that moment.
    auto selectedIndex = [&] {
        auto sel = std::dynamic_pointer_cast<Dispatch>(tbs.get("SelectedItem").toObject());
        return sel->get("Index").toInt32();
    };
    // The first tab added became the selected one without a call to select. The handler was set
    // after the adds, so clicks starts from a clean 0.
    EXPECT_EQ(selectedIndex(), 1);
    // Qt's index 1 is the strip's tab 2. The strip has to turn the tab bar's change signal into
    // one Click.
    static_cast<QTabBar *>(strip.widget()->findChild<QTabBar *>())->setCurrentIndex(1); // the user's choice
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selectedIndex(), 2);
    // select counts from 1, so this asks for the tab that is current already.
    strip.select(2);
    EXPECT_EQ(clicks, 1); // no change, no Click
}

TEST_F(FormsTest, StatusBarPanelsAndBottomAlignment)
{
    Form f("frmStatus", [](Form &f) {
        f.setBorderStyle(1);
        // Left, top, width and height: 300 by 460 pixels.
        f.move(0, 0, 4500, 6900);
        f.add<StatusBar>("StatusBar");
    });
    Control &sb = f.control("StatusBar");
    auto panels = std::dynamic_pointer_cast<Dispatch>(sb.get("Panels").toObject());
    // The design added no panel, so a new status bar brings its first one itself.
    auto panel1 = std::dynamic_pointer_cast<Dispatch>(panels->item(Variant(int16_t(1))).toObject());
    panel1->put("Text", Variant("Finished !"));
    panel1->put("Width", Variant(2520.0f));
    // 2520 twips are 168 whole pixels, so the width reads back exactly even if it passes through
    // pixels.
    EXPECT_EQ(panel1->get("Width").toSingle(), 2520.0f);
    EXPECT_EQ(f.ctl<StatusBar>("StatusBar").panels()[1].text, "Finished !");
    auto &bar = f.ctl<StatusBar>("StatusBar");
    // The bar was given no position. It must dock itself: its lower edge meets the form's inner
    // height and it spans the inner width.
    EXPECT_EQ(bar.top() + bar.height(), f.scaleHeight());
    EXPECT_EQ(bar.width(), f.scaleWidth());
}

TEST_F(FormsTest, ProgressBarMembersByIdReadBackWhatWasWritten)
{
    Form f("frmProgress", [](Form &f) { f.add<ProgressBar>("Qorpgb"); });
    Control &pgb = f.control("Qorpgb");
    // Code that asks for the type sees this string, not the C++ class name, so renaming the class
    // must not change it.
    EXPECT_EQ(pgb.typeName(), "Zon_PrgBr");
    struct Case { DispId id; Variant value; };
    // Written in this order, one after the other. 0x80000008 does not fit a positive int32_t, so
    // the cast makes it -2147483640, and that number has to come back. The 150 must also return as
    // 150, not cut to the 100 written before it.
    const Case cases[] = {
        {0x68030000, Variant(int32_t(0xFF0000))}, {0x68030005, Variant(int32_t(0x80000008))},
        {0x68030007, Variant(int16_t(100))},      {0x68030008, Variant(int16_t(0))},
        {0x68030006, Variant(int16_t(150))},      {0x68030009, Variant("Loading")},
        {0x6803000A, Variant(int32_t(0x8000000F))},
    };
    for (const Case &c : cases) {
        pgb.put(c.id, c.value);
        // The values are of several types, so they are compared as text; a getter that answers
        // with another numeric type still passes.
        EXPECT_EQ(pgb.get(c.id).toString(), c.value.toString()) << std::hex << c.id;
    }
    auto font = FontObject::create("Arial", 8.25f);
    // putRef hands over the object itself. The bold set afterwards goes to the shared font, and
    // font() must answer with that same object.
    pgb.putRef(DispIdFont, font);
    font->setBold(true);
    EXPECT_EQ(f.ctl<ProgressBar>("Qorpgb").font(), font);
    pgb.put("Visible", Variant(false));
    // 6335 twips are 422.33 pixels. Reading back 6335 exactly shows that the position is kept in
    // twips and not rounded to the pixel grid.
    pgb.put("Top", Variant(6335.0f));
    EXPECT_EQ(pgb.get("Top").toSingle(), 6335.0f);
}

TEST_F(FormsTest, AProgressBarOverAPictureShowsABorderRingAroundItsShareFilledAtAnyValueOrSize)
{
    // 400 by 200 pixels are the 6000 by 3000 twips of the picture box, so red fills it to its
    // edges.
    QPixmap red(400, 200);
    red.fill(Qt::red);
    Form f("frmProgressOver", [&](Form &f) {
        f.add<PictureBox>("pic").move(0, 0, 6000, 3000);
        f.add<ProgressBar>("wide").move(300, 300, 3000, 300);
        f.add<ProgressBar>("dot").move(300, 1500, 15, 15); // one pixel
    });
    f.move(0, 0, 6300, 3500);
    f.ctl<PictureBox>("pic").setPicture(std::make_shared<Picture>(red));
    f.show();
    // On an X display the window is mapped and painted after the server answers, not at show().
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    // Copies the pixels from the screen instead of calling grab() on the widget. A grab would draw
    // the whole bar anew and so hide what a partial repaint had left stale.
    auto screen = [](QWidget *w) {
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
    };
    for (const char *name : {"wide", "dot"}) {
        Control &bar = f.control(name);
        // Colour numbers keep red in the lowest byte and blue in the third, the reverse of the
        // usual RRGGBB.
        bar.put("FillColor", Variant(int32_t(0xFF0000)));  // blue
        bar.put("BackColor", Variant(int32_t(0x00FF00)));  // green
        // Taken from the widget's own palette, so the expectation follows whatever shade the style
        // gives the border.
        const QRgb border = bar.widget()->palette().color(QPalette::Dark).rgb();
        // Up, down, past both ends (drawn clamped) and back: each new value repaints only what it
        // changes, so what is on the screen must still be the whole bar at that value.
        for (int16_t value : {0, 37, 100, 5, 120, 64, -7, 38}) {
            bar.put("Value", Variant(value));
            // Lets the pending paint events run; without it the screen could still show the value
            // before.
            doEvents();
            const QImage shown = screen(bar.widget());
            // A grab of another size, as on a scaled display, would shift the coordinates below,
            // so the test stops here.
            ASSERT_EQ(shown.size(), bar.widget()->size()) << name;
            // The ring takes one pixel on either side, so the share is of w - 2, rounded down. The
            // wide bar has 200 pixels: 37 fills int(198 * 0.37) = 73 columns, x from 1 to 73; -7
            // fills none and 120 fills 198.
            const int w = shown.width(), h = shown.height(), filled = int((w - 2) * (std::clamp<int>(value, 0, 100) / 100.0));
            // The outer ring is the border; inside it the bar's share from the left is the fill. A
            // bar too small for a ring shows one of its colours.
            auto expected = [&](int x, int y) {
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                    return border;
                // x - 1 is the column counted from inside the ring, so column 0 is filled as soon
                // as filled is 1.
                return x - 1 < filled ? QColor(Qt::blue).rgb() : QColor(Qt::green).rgb();
            };
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // A screen grab may leave the alpha byte unset while QColor::rgb() is opaque,
                    // so it is set before comparing.
                    const QRgb c = shown.pixel(x, y) | 0xFF000000;
                    // For the one-pixel bar w - 2 is -1 and the share means nothing. The test asks
                    // only that the pixel is the bar's own and not the red beneath it.
                    if (w < 2 || h < 2)
                        ASSERT_TRUE(c == QColor(Qt::blue).rgb() || c == QColor(Qt::green).rgb() || c == border)
                            << name << " at " << value << " is " << QColor(c).name().toStdString();
                    else
                        ASSERT_EQ(QColor(c), QColor(expected(x, y))) << name << " at " << value << ": " << x << "," << y;
                }
        }
    }
    // Pixel 5,5 is at 75 twips, clear of the wide bar, which starts at 300.
    EXPECT_EQ(QColor(screen(f.control("pic").widget()).pixel(5, 5)), QColor(Qt::red)) << "the picture shows beside the bars";
    f.unload();
}

TEST_F(FormsTest, ToolbarButtonsTakeImagesFromImageListsAndReportTheirKey)
{
    // Two plain colours under the same key, one list for the normal images and one for the hot
    // ones.
    QPixmap grey(16, 16), colour(16, 16);
    grey.fill(Qt::gray);
    colour.fill(Qt::red);
    Form f("frmAbout", [&](Form &f) {
        auto &grey16 = f.add<ImageList>("imlIconGrey");
        // Index 0 means append; the three buttons below, added the same way, end up as 1, 2 and 3.
        grey16.listImages().add(0, "Registry")->picture = std::make_shared<Picture>(grey);
        auto &hot = f.add<ImageList>("imlIcon");
        hot.listImages().add(0, "Registry")->picture = std::make_shared<Picture>(colour);
        auto &tbr = f.add<Toolbar>("tbr");
        // The key is stored while the toolbar has no image list yet. It can be resolved only once
        // a list is attached, so attaching one must refresh the buttons that exist.
        tbr.buttons().add(0, "Registry")->image = Variant("Registry");
        // Style 3 makes a separator: it keeps its number in the collection but has no button
        // widget.
        tbr.buttons().add(0, "Sep")->style = 3;
        tbr.buttons().add(0, "Exit")->caption = "Exit";
    });
    auto &tbr = f.ctl<Toolbar>("tbr");
    // -1 stands for a control outside any control array. This list arrives wrapped in a Variant by
    // name, the next as a bare reference by member number; both ways must be accepted.
    tbr.put("ImageList", Variant(ObjectRef(f.findControl("imlIconGrey", -1))));
    tbr.putRef(Mid::HotImageList, f.findControl("imlIcon", -1));
    QString pressed;
    tbr.ButtonClick = [&](ToolbarButton &b) { pressed = b.key(); };
    QToolButton *registry = tbr.buttonWidget(1);
    ASSERT_TRUE(registry);
    EXPECT_FALSE(registry->icon().isNull());
    EXPECT_EQ(tbr.buttonWidget(2), nullptr); // the separator
    // Button 3 is "Exit" because the separator counts too. A mapping by visible buttons would be
    // off by one here.
    tbr.buttonWidget(3)->click();
    EXPECT_EQ(pressed, "Exit");
    // The design set no alignment, so 1 is what a toolbar starts with.
    EXPECT_EQ(tbr.align(), 1);
    auto &iml = f.ctl<ImageList>("imlIconGrey");
    EXPECT_EQ(iml.pictureOf(Variant(int16_t(1)))->pixmap().size(), QSize(16, 16));
}

TEST_F(FormsTest, ListViewReportWithColumnWidthsAndSubItems)
{
    Form f("frmList", [](Form &f) {
        auto &lvw = f.add<ListView>("lvwLatestCommand");
        // The headers get no key; the caption travels in the trailing arguments.
        for (auto h : {"No", "Command", "Value", "Time"})
            lvw.columnHeaders().add(0, {}, Args{Variant(h)});
    });
    Control &lvw = f.control("lvwLatestCommand");
    auto headers = std::dynamic_pointer_cast<Dispatch>(lvw.get("ColumnHeaders").toObject());
    // Header 2 is Qt's column 1, and 1500 twips are the 100 pixels expected of it below.
    std::dynamic_pointer_cast<Dispatch>(headers->item(Variant(int16_t(2))).toObject())->put("Width", Variant(1500.0f));
    auto items = std::dynamic_pointer_cast<Dispatch>(lvw.get("ListItems").toObject());
    // The left-out index and key are passed as missing, not as empty values, so the row is
    // appended without a key and the third argument is its text.
    Args add{Variant::missing(), Variant::missing(), Variant("1")};
    auto row = std::dynamic_pointer_cast<Dispatch>(items->call("Add", add).toObject());
    // The row's own text is column 0, so sub-item n is Qt's column n with no shift.
    Args sub1{Variant(int16_t(1))};
    row->put(Mid::SubItems, sub1, Variant("On"));
    // Sub-item 2 was not set: a later one may be written across a gap.
    Args sub3{Variant(int16_t(3))};
    row->put(Mid::SubItems, sub3, Variant("12:00"));
    QTreeWidget *tree = f.ctl<ListView>("lvwLatestCommand").tree();
    EXPECT_EQ(tree->columnWidth(1), 100);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(tree->topLevelItem(0)->text(1), "On");
    EXPECT_EQ(tree->topLevelItem(0)->text(3), "12:00");
}

TEST_F(FormsTest, UpDownReportsOnlyTheMouseAndNeverTakesTheFocus)
{
    Form f("frmSpin", [](Form &f) {
        // Index 0 makes this an array element, so its events carry the index. The size is 16 by 26
        // pixels.
        f.add<UpDown>("ctrUpDown", 0).move(3000, 600, 240, 390);
        f.add<Slider>("sldTemperature");
    });
    auto &spin = f.ctl<UpDown>("ctrUpDown", 0);
    std::vector<std::pair<int16_t, float>> downs;
    // Checks the index on arrival and keeps the button and height for the comparison after the
    // press.
    spin.MouseDown = [&](int16_t index, int16_t button, int16_t, float, float y) {
        EXPECT_EQ(index, 0);
        downs.emplace_back(button, y);
    };
    QTest::mousePress(spin.widget(), Qt::LeftButton, {}, QPoint(8, 3));
    QTest::mouseRelease(spin.widget(), Qt::LeftButton, {}, QPoint(8, 3));
    ASSERT_EQ(downs.size(), 1u);
    // The press was 3 pixels down, reported as 3 * 15 = 45 twips from the control's own top;
    // button 1 is the left one.
    EXPECT_EQ(downs[0], std::make_pair(int16_t(1), 45.0f));
    EXPECT_EQ(spin.widget()->focusPolicy(), Qt::NoFocus);
    // The control keeps no value, so asking for one is an error and not 0.
    EXPECT_EQ(errorOf([&] { spin.get("Value"); }), ErrNo::NotSupported);

    Control &sld = f.control("sldTemperature");
    // The maximum is raised before 21 is written, so that value lies within the range.
    sld.put(Slider::IdMax, Variant(int32_t(40)));
    EXPECT_EQ(sld.get(4).toInt32(), 0);
    // Member 3 is the one written through IdMax.
    EXPECT_EQ(sld.get(3).toInt32(), 40);
    int changes = 0;
    sld.Change = [&](int16_t) { ++changes; };
    // Member 11 is the slider's value. The second write changes nothing and so must not raise
    // Change again.
    sld.put(11, Variant(int32_t(21)));
    sld.put(11, Variant(int32_t(21)));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.ctl<Slider>("sldTemperature").value(), 21);
}

TEST_F(FormsTest, MenuBarBandsToolsKeysAndEvents)
{
    Form f("frmMain", [](Form &f) {
        auto &bar = f.add<MenuBar>("ActiveBar");
        // Only the band created with this 1 supplies the entries of the bar itself; the other two
        // appear as menus under its tools.
        bar.addBand("MainMenu", 1);
        bar.addBand("MenuParameters");
        bar.addBand("MenuHelp");
        // The last argument names the band that opens under the tool. The caption is left empty
        // here and put later, as code at run time does.
        bar.addTool("MainMenu", "MainParameters", "", "MenuParameters");
        bar.addTool("MainMenu", "MainAdvanced", "");
        bar.addTool("MainMenu", "MainHelp", "", "MenuHelp");
        bar.addTool("MenuParameters", "WriteParameters", "");
        bar.addTool("MenuHelp", "HelpInfo", "");
    });
    Control &bar = f.control("ActiveBar");
    auto bands = std::dynamic_pointer_cast<Dispatch>(bar.get(MenuBar::IdBands).toObject());
    // Finds the band by name, then reads "Tools" with the tool's name as its argument, which gives
    // the single tool instead of the collection.
    auto tool = [&](const char *band, const char *name) {
        auto b = std::dynamic_pointer_cast<Dispatch>(bands->item(Variant(band)).toObject());
        Args n{Variant(name)};
        return std::dynamic_pointer_cast<Dispatch>(b->get("Tools", n).toObject());
    };
    tool("MainMenu", "MainParameters")->put("Caption", Variant("&Parameters"));
    tool("MainMenu", "MainAdvanced")->put("Caption", Variant("Ad&vanced"));
    tool("MainMenu", "MainHelp")->put("Caption", Variant("&Help"));
    tool("MenuParameters", "WriteParameters")->put("Enabled", Variant(false));
    tool("MainMenu", "MainAdvanced")->put("Checked", Variant(true));
    EXPECT_TRUE(tool("MainMenu", "MainAdvanced")->get("Checked").toBool());
    EXPECT_EQ(tool("MainMenu", "MainAdvanced")->get("Name").toString(), "MainAdvanced");

    auto &menu = f.ctl<MenuBar>("ActiveBar");
    QStringList top;
    for (QAction *a : menu.menuBar()->actions())
        top << a->text();
    // The captions keep their "&", since Qt takes the access key from it, and the order is that of
    // the adds.
    EXPECT_EQ(top, (QStringList{"&Parameters", "Ad&vanced", "&Help"}));

    QString clicked;
    menu.ToolClick = [&](MenuTool &t) { clicked = t.name(); };
    // V is the letter marked in "Ad&vanced" and 4 is the Alt bit of the shift state. That tool
    // opens no menu, so the key clicks it directly.
    Args altV{Variant(int16_t('V')), Variant(int16_t(4))};
    EXPECT_TRUE(bar.call(MenuBar::IdKeyDown, altV).toBool()); // Alt+V: the bar used the key
    EXPECT_EQ(clicked, "MainAdvanced");
    // The release belongs to the same key stroke, so the bar claims it as well; otherwise the form
    // would see half a stroke.
    Args upV{Variant(int16_t('V')), Variant(int16_t(4))};
    EXPECT_TRUE(bar.call(MenuBar::IdKeyUp, upV).toBool());
    // Without Alt the letter is ordinary typing and must pass on to whichever control has the
    // focus.
    Args plain{Variant(int16_t('V')), Variant(int16_t(0))};
    EXPECT_FALSE(bar.call(MenuBar::IdKeyDown, plain).toBool());

    int asked = 0;
    // The handler answers by changing the holder it is given. It is set after the menu was built,
    // so the count covers just the layout below.
    menu.AnswerTrue = [&](BoolHolder &answer) {
        ++asked;
        answer.value = true;
    };
    bar.call(MenuBar::IdRecalcLayout);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(menu.hostAnswered());
    EXPECT_GT(f.scaleHeight(), 0.0f);
}

namespace {
// The drawn bar, entry by entry ("caption" or "caption: entries of its menu"), with what the user
// sees of each: enabled, checked.
QStringList shownEntries(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *a : actions) {
        QString entry = a->text() + (a->isEnabled() ? "" : " (disabled)") + (a->isChecked() ? " (checked)" : "");
        // Goes down into the menu the same way; an entry without one ends the descent. A menu with
        // two entries reads "&File: &Open, &Save (disabled)".
        if (a->menu())
            entry += ": " + shownEntries(a->menu()->actions()).join(", ");
        out << entry;
    }
    return out;
}
} // namespace

// A menu designed and captioned inside a batch is drawn once, when the batch closes, with the
// entries it gets when every change is drawn at once.
TEST_F(FormsTest, AMenuChangedInABatchIsDrawnWhenTheBatchClosesAsItIsChangeByChange)
{
    // Both forms run these same calls. Captions and states come after the tools exist, so without
    // a batch they change a menu that is already drawn.
    auto design = [](MenuBar &bar) {
        bar.addBand("MainMenu", 1);
        bar.addBand("MenuFile");
        bar.addTool("MainMenu", "MainFile", "", "MenuFile");
        bar.addTool("MainMenu", "MainAdvanced", "");
        bar.addTool("MenuFile", "Open", "");
        bar.addTool("MenuFile", "Save", "");
        bar.tool("MainMenu", "MainFile").put("Caption", Variant("&File"));
        bar.tool("MainMenu", "MainAdvanced").put("Caption", Variant("&Advanced"));
        bar.tool("MainMenu", "MainAdvanced").put("Checked", Variant(true));
        bar.tool("MenuFile", "Open").put("Caption", Variant("&Open"));
        bar.tool("MenuFile", "Save").put("Caption", Variant("&Save"));
        bar.tool("MenuFile", "Save").put("Enabled", Variant(false));
    };
    Form stepwise("frmStepwise", [](Form &f) { f.add<MenuBar>("ActiveBar"); });
    design(stepwise.ctl<MenuBar>("ActiveBar"));
    const QStringList expected = shownEntries(stepwise.ctl<MenuBar>("ActiveBar").menuBar()->actions());
    // Pins the reference to known text; two menus that were equally empty would otherwise agree
    // below.
    ASSERT_EQ(expected, (QStringList{"&File: &Open, &Save (disabled)", "&Advanced (checked)"}));

    Form batched("frmBatched", [](Form &f) { f.add<MenuBar>("ActiveBar"); });
    auto &bar = batched.ctl<MenuBar>("ActiveBar");
    {
        // Batches nest. The end of the inner one must draw nothing while the outer is open; the
        // destructor of the outer, at its closing brace, draws the menu.
        MenuBar::Batch outer(bar);
        {
            MenuBar::Batch inner(bar);
            design(bar);
        }
        EXPECT_TRUE(bar.menuBar()->actions().isEmpty()) << "drawn before the last batch closed";
    }
    EXPECT_EQ(shownEntries(bar.menuBar()->actions()), expected);
    bar.tool("MenuFile", "Save").put("Enabled", Variant(true)); // outside a batch: drawn at once
    EXPECT_EQ(shownEntries(bar.menuBar()->actions()).first(), "&File: &Open, &Save");
    bar.addTool("MainMenu", "MainLast", "&Last"); // a tool added is drawn with its caption
    EXPECT_EQ(shownEntries(bar.menuBar()->actions()).last(), "&Last");
    stepwise.unload();
    batched.unload();
}

namespace {
// The tab bar of a strip, its tabs' captions as shown, and whether its scroll arrows show.
struct StripView {
    QTabBar *bar;
    bool arrows() const
    {
        // QTabBar keeps its arrow buttons as children even while they are hidden, so their
        // visibility decides and not their presence.
        for (auto *b : bar->findChildren<QToolButton *>())
            if (b->isVisible())
                return true;
        return false;
    }
    // Whether tab i lies wholly in the part of the strip the arrows leave free.
    bool inView(int i) const
    {
        // Shrinks to the left edge of the leftmost visible arrow. With a bar of 280 pixels and an
        // arrow at 240, a tab may reach pixel 239, since right() is the last pixel inside.
        int free = bar->width();
        for (auto *b : bar->findChildren<QToolButton *>())
            if (b->isVisible())
                free = std::min(free, b->x());
        const QRect r = bar->tabRect(i);
        return r.left() >= 0 && r.right() < free;
    }
};
} // namespace

TEST_F(FormsTest, TabsAreAsWideAsTheirCaptionsAndTheSelectedOneStaysInView)
{
    Form f("frmTabWidths", [](Form &f) { f.add<TabStrip>("tbs").move(100, 100, 4200, 3000); });
    auto &strip = f.ctl<TabStrip>("tbs");
    StripView view{strip.widget()->findChild<QTabBar *>()};
    // The tab is added without a caption and captioned afterwards, so its width must follow the
    // change.
    auto add = [&](const char *caption) { strip.tabs().add()->put("Caption", Variant(caption)); };
    // Before this the arrows count as invisible whatever the tabs need, and arrows() would answer
    // false.
    f.show();
    for (const char *c : {"&General", "Occ&upancy", "&Daylight"})
        add(c);
    const QFontMetrics fm(view.bar->font());
    int total = 0;
    for (int i = 0; i < view.bar->count(); ++i) {
        // The "&" is not drawn, so it must not widen the tab; measured as plain text, these
        // captions would come out too wide.
        const int caption = fm.size(Qt::TextShowMnemonic, view.bar->tabText(i)).width();
        EXPECT_EQ(view.bar->tabRect(i).width(), caption + 12) << i;
        total += view.bar->tabRect(i).width();
    }
    // The strip is 4200 twips, 280 pixels.
    EXPECT_LT(total, view.bar->width());
    EXPECT_FALSE(view.arrows()) << "tabs that fit need no arrows";

    for (const char *c : {"&Clock", "&Manual", "Operatio&n", "Another page"})
        add(c);
    EXPECT_TRUE(view.arrows()) << "tabs wider than the strip together keep the arrows";
    // To the far end, back to the start and out again, so it scrolls both ways. select counts from
    // 1 and inView from 0.
    for (int tab : {7, 1, 6}) {
        strip.select(tab);
        EXPECT_TRUE(view.inView(tab - 1)) << tab;
    }
    // 2000 twips are 133 pixels. Tab 6 is still selected, and the resize alone has to scroll it
    // back into view.
    strip.move(100, 100, 2000, 3000); // a narrower strip
    EXPECT_TRUE(view.inView(5));
    f.unload();
}
