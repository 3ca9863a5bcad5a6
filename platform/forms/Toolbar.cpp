/*
 * Builds a row of Qt widgets from the button collection and reports clicks through ButtonClick.
 * Changes to a button or the collection and the assignment of an image list lead to rebuild(),
 * which discards the old widgets and creates new ones in collection order. m_widgets runs parallel
 * to the collection, separators included, and buttonWidget() relies on that. A click finds its
 * button through a weak reference, since the clicked widget may outlive the button.
 */
#include "forms/Toolbar.h"

#include "forms/EventErrors.h"

#include <QHBoxLayout>
#include <QFrame>
#include <QToolButton>

namespace qor::forms {

ToolbarButton::ToolbarButton(std::function<void()> changed) : CollectionItem(QStringLiteral("IButton"), changed)
{
    textMember(Mid::Caption, "Caption", caption, changed);
    textMember(Mid::ToolTipText, "ToolTipText", toolTipText, changed);
    boolMember(Mid::Enabled, "Enabled", enabled, changed);
    boolMember(Mid::Visible, "Visible", visible, changed);
    addProperty(Mid::Image, "Image", [this](Args &) { return image; }, [this, changed](Args &, const Variant &v) {
        image = v;
        changed();
    });
    // The number is stored without a range check; rebuild() treats values other than 1 to 4 as a
    // plain button.
    addProperty(Mid::Style, "Style", [this](Args &) { return Variant(style); }, [this, changed](Args &, const Variant &v) {
        style = v.toInt16();
        changed();
    });
}

Toolbar::Toolbar(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("Toolbar"))
{
    auto changed = [this] { rebuild(); };
    m_buttons = std::make_shared<ItemCollection<ToolbarButton>>(
        QStringLiteral("IButtons"),
        [changed](Args &rest) {
            // The optional arguments are caption, style and image, in this order; writing the
            // fields directly causes no rebuild for a half-filled button.
            auto b = std::make_shared<ToolbarButton>(changed);
            b->caption = argOr(rest, 0, Variant("")).toString();
            b->style = argOr(rest, 1, Variant(int16_t(0))).toInt16();
            b->image = argOr(rest, 2);
            return b;
        },
        changed);
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    // The stretch stays the last item and pushes the buttons to the left.
    layout->addStretch();
    m_height = 570;
    setWidget(bar);
    setAlign(1);
    useMembers<Toolbar>([](auto &m) {
        m.windowMembers();
        m.fontMember();
        m.alignMember();
        m.prop(Mid::Buttons, "Buttons", [](Toolbar &c) { return Variant(ObjectRef(c.m_buttons)); });
        auto setList = [](bool hot) {
            return [hot](Toolbar &c, Args &, const Variant &v) {
                hot ? c.setHotImageList(ImageList::of(v)) : c.setImageList(ImageList::of(v));
            };
        };
        m.property(Mid::ImageList, "ImageList", [](Toolbar &c, Args &) { return Variant(ObjectRef(c.m_images)); },
                   setList(false), setList(false));
        m.property(Mid::HotImageList, "HotImageList", [](Toolbar &c, Args &) { return Variant(ObjectRef(c.m_hotImages)); },
                   setList(true), setList(true));
    });
}

void Toolbar::setImageList(std::shared_ptr<ImageList> list)
{
    // A null list is accepted and leaves the buttons without these pictures. Pixmaps are copied
    // into the icons by rebuild(), so the list should be filled before it is assigned.
    m_images = std::move(list);
    rebuild();
}

void Toolbar::setHotImageList(std::shared_ptr<ImageList> list)
{
    m_hotImages = std::move(list);
    rebuild();
}

QToolButton *Toolbar::buttonWidget(int32_t index) const
{
    if (index < 1 || index > int32_t(m_widgets.size()))
        return nullptr;
    // A separator's entry is a QFrame, for which the cast gives nullptr.
    return qobject_cast<QToolButton *>(m_widgets[size_t(index - 1)]);
}

void Toolbar::rebuild()
{
    QWidget *bar = widget();
    if (!bar)
        return;
    // The cast relies on the constructor having given the bar a QHBoxLayout.
    auto *layout = static_cast<QHBoxLayout *>(bar->layout());
    for (QWidget *w : m_widgets) { // later: a button may be rebuilt from inside its own click
        layout->removeWidget(w);
        w->hide();
        w->deleteLater();
    }
    m_widgets.clear();
    for (const auto &b : m_buttons->items()) {
        QWidget *w;
        if (b->style == 3 || b->style == 4) {
            auto *line = new QFrame;
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            w = line;
        } else {
            auto *tb = new QToolButton;
            tb->setAutoRaise(true);
            tb->setText(b->caption);
            tb->setToolTip(b->toolTipText);
            tb->setEnabled(b->enabled);
            tb->setCheckable(b->style == 1 || b->style == 2);
            tb->setToolButtonStyle(b->caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
            QIcon icon;
            // Without a list or a matching picture, the icon gets no pixmap for that mode.
            if (PictureRef p = m_images ? m_images->pictureOf(b->image) : nullptr)
                icon.addPixmap(p->pixmap(), QIcon::Normal);
            if (PictureRef p = m_hotImages ? m_hotImages->pictureOf(b->image) : nullptr)
                icon.addPixmap(p->pixmap(), QIcon::Active);
            tb->setIcon(icon);
            std::weak_ptr<ToolbarButton> weak = b;
            QObject::connect(tb, &QToolButton::clicked, tb, [this, weak] {
                if (auto button = weak.lock(); button && ButtonClick && isAlive()) {
                    // The handler may drop the last outside reference to the toolbar; this one
                    // keeps it until runQtEvent returns.
                    auto keep = shared_from_this();
                    runQtEvent([&] { ButtonClick(*button); });
                }
            });
            w = tb;
        }
        w->setVisible(b->visible);
        // Inserts before the stretch: with the stretch alone the count is 1 and the widget goes to
        // 0, the next one to 1.
        layout->insertWidget(layout->count() - 1, w);
        m_widgets.push_back(w);
    }
}

} // namespace qor::forms
