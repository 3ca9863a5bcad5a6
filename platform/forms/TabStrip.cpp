/*
 * Shows a bar of caption-wide tabs above an empty framed panel and keeps it in step with the tab
 * collection. Changes to a tab or to the collection end in rebuild(), which copies captions and
 * tips into the bar. A selection travels the other way: the bar's currentChanged raises Click,
 * except while rebuild() itself moves the current tab. The collection counts from 1 and the bar
 * from 0, so select() and selectedItem() convert between them.
 */
#include "forms/TabStrip.h"

#include "forms/Twips.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace qor::forms {

namespace {
// The platform's small padding on each side of a tab's caption (6 pixels at 96 dpi).
const int kTabPadding = twipsToPixels(90);

// The style's tab layout with the platform's padding, so that the caption fills the tab.
class TabMetrics : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 2 * kTabPadding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Tabs as wide as their captions plus the padding, in the strip's font; where they are wider
// than the strip together, the scroll arrows show and the selected tab stays in view.
class StripBar : public QTabBar {
public:
    explicit StripBar(QWidget *parent) : QTabBar(parent)
    {
        auto *metrics = new TabMetrics;
        metrics->setParent(this); // the bar owns its style
        setStyle(metrics);
        setDrawBase(false);
        setExpanding(false);
        setUsesScrollButtons(true);
        setElideMode(Qt::ElideNone);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        const int caption = fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width();
        return QSize(caption + 2 * kTabPadding, QTabBar::tabSizeHint(index).height());
    }
    // Equal to the full hint, so that the bar scrolls instead of squeezing its tabs.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

// The strip: the tab bar at the top, the panel below it.
class StripWidget : public QWidget {
public:
    explicit StripWidget(QTabBar *&bar)
    {
        // The caller's pointer is filled here because TabStrip connects to the bar before it hands
        // the strip to setWidget.
        bar = new StripBar(this);
        m_bar = bar;
    }

protected:
    void resizeEvent(QResizeEvent *) override { m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height()); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        // The frame starts one pixel above the bar's lower edge so that the two overlap: a bar 22
        // pixels high puts its top at 21.
        opt.rect = rect().adjusted(0, m_bar->sizeHint().height() - 1, 0, 0);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
    }

private:
    QTabBar *m_bar;
};
} // namespace

Tab::Tab(std::function<void()> changed) : CollectionItem(QStringLiteral("ITab"), changed)
{
    textMember(Mid::Caption, "Caption", caption, changed);
    textMember(Mid::ToolTipText, "ToolTipText", toolTipText, changed);
}

TabStrip::TabStrip(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("TabStrip"))
{
    auto changed = [this] { rebuild(); };
    m_tabs = std::make_shared<ItemCollection<Tab>>(
        QStringLiteral("ITabs"),
        [changed](Args &rest) {
            auto t = std::make_shared<Tab>(changed);
            t->caption = argOr(rest, 0, Variant("")).toString();
            return t;
        },
        changed);
    auto *strip = new StripWidget(m_bar);
    QObject::connect(m_bar, &QTabBar::currentChanged, m_bar, [this](int) {
        if (!m_rebuilding)
            raiseChanged(Click);
    });
    setWidget(strip);
    watchInput(m_bar);
    useMembers<TabStrip>([](auto &m) {
        m.windowMembers();
        m.fontMember();
        m.prop(Mid::Tabs, "Tabs", [](TabStrip &c) { return Variant(ObjectRef(c.m_tabs)); });
        m.property(Mid::SelectedItem, "SelectedItem", [](TabStrip &c, Args &) {
            Tab *t = c.selectedItem();
            return t ? Variant(c.m_tabs->itemRef(Variant(t->index()))) : Variant(nullptr);
        }, nullptr, [](TabStrip &c, Args &, const Variant &v) {
            auto t = std::dynamic_pointer_cast<Tab>(v.toObject());
            if (!t)
                raiseError(ErrNo::InvalidPropertyValue);
            c.select(t->index());
        });
    });
}

Tab *TabStrip::selectedItem() const
{
    // The bar gives -1 without tabs; the upper test covers a bar that still holds more tabs than
    // the collection until rebuild() has run.
    const int i = m_bar->currentIndex();
    return i < 0 || i >= m_tabs->count() ? nullptr : m_tabs->items()[size_t(i)].get();
}

void TabStrip::select(int32_t index)
{
    if (index < 1 || index > m_tabs->count())
        raiseError(CollectionError::IndexOutOfBounds, {}, QStringLiteral("Index out of bounds"));
    ByCode byCode(*this);
    m_bar->setCurrentIndex(index - 1); // Click when the selection changes
}

void TabStrip::rebuild()
{
    // Adding the first tab or removing the current one makes the bar emit currentChanged, which
    // must not count as a click.
    m_rebuilding = true;
    const int current = std::max(0, m_bar->currentIndex());
    // The count is adjusted at the end of the bar and the texts are rewritten by position. If the
    // first of three tabs goes, the bar drops its third and the captions move up.
    while (m_bar->count() > m_tabs->count())
        m_bar->removeTab(m_bar->count() - 1);
    while (m_bar->count() < m_tabs->count())
        m_bar->addTab(QString());
    for (int i = 0; i < m_tabs->count(); ++i) {
        const Tab &t = *m_tabs->items()[size_t(i)];
        m_bar->setTabText(i, t.caption);
        m_bar->setTabToolTip(i, t.toolTipText);
    }
    // With the third tab current and two left, min(2, 1) selects the second.
    if (m_tabs->count())
        m_bar->setCurrentIndex(std::min(current, m_tabs->count() - 1));
    m_rebuilding = false;
}

void TabStrip::applyFont()
{
    Control::applyFont();
    if (widget())
        widget()->update();
}

} // namespace qor::forms
