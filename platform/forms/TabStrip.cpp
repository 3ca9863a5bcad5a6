#include "forms/TabStrip.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace qor::forms {

namespace {
// The strip: the tab bar at the top, the panel below it.
class StripWidget : public QWidget {
public:
    explicit StripWidget(QTabBar *&bar)
    {
        bar = new QTabBar(this);
        bar->setDrawBase(false);
        bar->setExpanding(false);
        m_bar = bar;
    }

protected:
    void resizeEvent(QResizeEvent *) override { m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height()); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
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
            raise(Click);
    });
    setWidget(strip);
    watchInput(m_bar);
    addWindowMembers();
    addFontMember();
    addProp(Mid::Tabs, "Tabs", [this] { return Variant(ObjectRef(m_tabs)); });
    addProperty(Mid::SelectedItem, "SelectedItem", [this](Args &) {
        Tab *t = selectedItem();
        return t ? Variant(m_tabs->itemRef(Variant(t->index()))) : Variant(nullptr);
    }, {}, [this](Args &, const Variant &v) {
        auto t = std::dynamic_pointer_cast<Tab>(v.toObject());
        if (!t)
            raiseError(ErrNo::InvalidPropertyValue);
        select(t->index());
    });
}

Tab *TabStrip::selectedItem() const
{
    const int i = m_bar->currentIndex();
    return i < 0 || i >= m_tabs->count() ? nullptr : m_tabs->items()[size_t(i)].get();
}

void TabStrip::select(int32_t index)
{
    if (index < 1 || index > m_tabs->count())
        raiseError(CollectionError::IndexOutOfBounds, {}, QStringLiteral("Index out of bounds"));
    m_bar->setCurrentIndex(index - 1); // Click when the selection changes
}

void TabStrip::rebuild()
{
    m_rebuilding = true;
    const int current = std::max(0, m_bar->currentIndex());
    while (m_bar->count() > m_tabs->count())
        m_bar->removeTab(m_bar->count() - 1);
    while (m_bar->count() < m_tabs->count())
        m_bar->addTab(QString());
    for (int i = 0; i < m_tabs->count(); ++i) {
        const Tab &t = *m_tabs->items()[size_t(i)];
        m_bar->setTabText(i, t.caption);
        m_bar->setTabToolTip(i, t.toolTipText);
    }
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
