/*
 * Turns bands of tools into a Qt menu bar. The main band gives the top entries, and a tool that
 * names another band opens it as a submenu. A change to a band or tool calls rebuild, which
 * discards the entries and makes them anew; a Batch holds that back until several changes are
 * done. Clicks, Alt shortcuts without a submenu and chooseTool end in the same action trigger,
 * which raises ToolClick. Since a click may change or end the bar, the code around it holds
 * references and checks isAlive.
 */
#include "forms/MenuBar.h"

#include "forms/EventErrors.h"
#include "forms/Form.h"

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace qor::forms {

MenuTool::MenuTool(std::function<void()> changed) : CollectionItem(QStringLiteral("Tool"), changed)
{
    addProperty(Mid::Name, "Name", [this](Args &) { return Variant(name()); });
    textMember(Mid::Caption, "Caption", caption, changed);
    textMember(Mid::ToolTipText, "ToolTipText", toolTipText, changed);
    textMember(Mid::Object, "SubBand", subBand, changed);
    boolMember(Mid::Checked, "Checked", checked, changed);
    boolMember(Mid::Enabled, "Enabled", enabled, changed);
    boolMember(Mid::Visible, "Visible", visible, changed);
}

MenuBand::MenuBand(std::function<void()> changed) : CollectionItem(QStringLiteral("Band"), changed)
{
    // The band passes its own callback on to its tools, so a change at either level reaches the
    // bar.
    m_tools = std::make_shared<ItemCollection<MenuTool>>(
        QStringLiteral("Tools"), [changed](Args &) { return std::make_shared<MenuTool>(changed); }, changed);
    addProperty(Mid::Name, "Name", [this](Args &) { return Variant(name()); });
    textMember(Mid::Caption, "Caption", caption, changed);
    addProperty(Mid::Tools, "Tools", [this](Args &a) {
        if (!a.empty())
            return Variant(ObjectRef(m_tools->itemRef(a[0])));
        return Variant(ObjectRef(m_tools));
    });
    addProperty(Mid::Style, "Type", [this](Args &) { return Variant(type); });
}

BoolHolder::BoolHolder()
{
    addProperty(Mid::Value, "Value", [this](Args &) { return Variant(value); },
                [this](Args &, const Variant &v) { value = bool(v.toBool()); });
}

MenuBar::MenuBar(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("ActiveBar"))
{
    auto changed = [this] { rebuild(); };
    m_bands = std::make_shared<ItemCollection<MenuBand>>(
        QStringLiteral("Bands"), [changed](Args &) { return std::make_shared<MenuBand>(changed); }, changed);
    m_bar = new QMenuBar;
    // Keeps the bar inside the form's window on systems that would otherwise move it to the
    // desktop's own menu bar.
    m_bar->setNativeMenuBar(false);
    setWidget(m_bar);
    form.setMenuBar(m_bar);
    useMembers<MenuBar>([](auto &m) {
        m.prop(Mid::Visible, "Visible", [](MenuBar &c) { return Variant(c.visible()); },
               [](MenuBar &c, const Variant &v) { c.setVisible(bool(v.toBool())); });
        m.indexedProp(IdBands, "Bands", [](MenuBar &c, Args &a) {
            if (!a.empty())
                return Variant(ObjectRef(c.m_bands->itemRef(a[0])));
            return Variant(ObjectRef(c.m_bands));
        });
        // OnKeyDown and OnKeyUp hand back the key code and shift state the bar leaves.
        auto key = [](bool (MenuBar::*handle)(int16_t &, int16_t &)) {
            return [handle](MenuBar &c, Args &a) {
                if (a.size() < 2)
                    raiseError(ErrNo::InvalidCall);
                int16_t code = a[0].toInt16(), shift = a[1].toInt16();
                const bool used = (c.*handle)(code, shift);
                a[0] = Variant(code);
                a[1] = Variant(shift);
                return Variant(used);
            };
        };
        m.call(IdKeyDown, "OnKeyDown", key(&MenuBar::keyDown));
        m.call(IdKeyUp, "OnKeyUp", key(&MenuBar::keyUp));
        m.call(IdRecalcLayout, "RecalcLayout", [](MenuBar &c, Args &) { c.recalcLayout(); return Variant(); });
    });
}

// Adding to a collection rebuilds the bar; the fields set after it are drawn with that one rebuild.
MenuBand &MenuBar::addBand(const QString &name, int16_t type)
{
    Batch batch(*this);
    auto b = m_bands->add(0, name);
    b->type = type;
    return *b;
}

MenuTool &MenuBar::addTool(const QString &band, const QString &name, const QString &caption, const QString &subBand)
{
    Batch batch(*this);
    // The parameter hides the method of the same name, hence this->.
    auto t = this->band(band).tools().add(0, name);
    t->caption = caption;
    t->subBand = subBand;
    return *t;
}

MenuBand *MenuBar::mainBand()
{
    // The first band of type 1 wins; failing that, a band named MainMenu serves. With neither the
    // result is nullptr and the bar stays empty.
    for (const auto &b : m_bands->items())
        if (b->type == 1)
            return b.get();
    return m_bands->find(QStringLiteral("MainMenu"));
}

// The reference keeps the bar in existence until the batch ends. shared_from_this needs a bar
// already owned by a shared_ptr, so a batch cannot be used in the bar's constructor.
MenuBar::Batch::Batch(MenuBar &bar) : m_bar(bar.shared_from_this()) { ++bar.m_batches; }

MenuBar::Batch::~Batch()
{
    auto &bar = static_cast<MenuBar &>(*m_bar);
    // Batches may nest: going from 2 to 1 does nothing, and going from 1 to 0 rebuilds, provided a
    // rebuild was asked for meanwhile and the bar is still alive.
    if (--bar.m_batches == 0 && bar.m_rebuildDue && bar.isAlive())
        bar.rebuild();
}

void MenuBar::rebuild()
{
    // Inside a batch the request is only noted; outside one the same line clears the note and the
    // rebuild goes on.
    m_rebuildDue = m_batches > 0;
    if (m_rebuildDue)
        return;
    m_bar->clear();
    // Later: a tool's own click may change the bar.
    for (const auto &o : m_entries)
        if (o)
            o->deleteLater();
    m_entries.clear();
    if (MenuBand *main = mainBand())
        for (const auto &t : main->tools().items())
            addEntry(m_bar, t, 0);
}

void MenuBar::fill(QMenu *menu, MenuBand &band, int depth)
{
    for (const auto &t : band.tools().items())
        addEntry(menu, t, depth);
}

void MenuBar::addEntry(QWidget *menu, const std::shared_ptr<MenuTool> &toolRef, int depth)
{
    MenuTool &tool = *toolRef;
    // A name that matches no band gives nullptr, and the tool becomes a plain entry.
    MenuBand *sub = tool.subBand.isEmpty() ? nullptr : m_bands->find(tool.subBand);
    QAction *action;
    if (sub && depth < 8) { // a band that names itself must not recurse for ever
        auto *m = new QMenu(tool.caption, menu);
        fill(m, *sub, depth + 1);
        action = m->menuAction();
        // Only top entries are recorded for deletion. Deeper ones have their menu as parent and
        // are deleted with it.
        if (depth == 0)
            m_entries.push_back(m);
    } else {
        action = new QAction(tool.caption, menu);
        // Checkable only while checked, so an unchecked tool shows no empty check mark.
        action->setCheckable(tool.checked);
        action->setChecked(tool.checked);
        // The action may outlast its tool, as deletion is deferred, so it must neither own the
        // tool nor assume that it is there.
        std::weak_ptr<MenuTool> weak = toolRef;
        QObject::connect(action, &QAction::triggered, action, [this, weak] {
            auto t = weak.lock();
            if (!t || !ToolClick || !isAlive())
                return;
            // The handler may drop the last other reference to the bar; this one keeps the object
            // valid for the isAlive test after it.
            auto keep = shared_from_this();
            runQtEvent([&] { ToolClick(*t); });
            if (isAlive())
                rebuild(); // the entry shows the tool's Checked, whatever the click did to the action
        });
        if (depth == 0)
            m_entries.push_back(action);
    }
    action->setEnabled(tool.enabled);
    action->setVisible(tool.visible);
    action->setToolTip(tool.toolTipText);
    // The name by which chooseTool finds the entry.
    action->setData(tool.name());
    menu->addAction(action);
}

bool MenuBar::keyDown(int16_t &keyCode, int16_t &shift)
{
    MenuBand *main = mainBand();
    if (!main)
        return false;
    if (keyCode == 121 && shift == 0) { // F10 opens the bar
        if (!m_bar->actions().isEmpty())
            m_bar->setActiveAction(m_bar->actions().first());
        // Remembered so that keyUp claims the release of the same key as well.
        m_usedKey = keyCode;
        return true;
    }
    // Exactly Alt and a letter: with Shift held too the sum is 5 and the key is left to others.
    if (shift != 4 || keyCode < 'A' || keyCode > 'Z')
        return false;
    for (QAction *a : m_bar->actions()) {
        const QString text = a->text();
        const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        // For "&File" the mark is at 0 and the next letter matches key code 70. A disabled or
        // hidden entry is passed over, so a later one with the same letter can answer.
        if (amp >= 0 && text.at(amp + 1).toUpper() == QChar(keyCode) && a->isEnabled() && a->isVisible()) {
            // Set before the trigger, because the click handler runs inside it and the key's
            // release may arrive meanwhile.
            m_usedKey = keyCode;
            if (a->menu())
                m_bar->setActiveAction(a);
            else
                a->trigger();
            // Leaves the loop at once: the click may have rebuilt the bar, and the remaining
            // actions of this list are then due for deletion.
            return true;
        }
    }
    return false;
}

bool MenuBar::keyUp(int16_t &keyCode, int16_t &)
{
    // In m_usedKey 0 means that no key is waiting for its release, so a key code of 0 must not
    // match it. Clearing it lets one press claim one release.
    if (keyCode != 0 && keyCode == m_usedKey) {
        m_usedKey = 0;
        return true;
    }
    return false;
}

namespace {
QAction *enabledEntry(const QList<QAction *> &actions, const QString &name)
{
    for (QAction *a : actions) {
        // Passing over a disabled or hidden menu also rules out what is inside it, as a user could
        // not reach it either.
        if (!a->isEnabled() || !a->isVisible())
            continue;
        // Searches depth first and returns the first match. An entry that opens a menu is searched
        // but does not match by its own name.
        if (a->menu()) {
            if (QAction *found = enabledEntry(a->menu()->actions(), name))
                return found;
        } else if (a->data().toString() == name) {
            return a;
        }
    }
    return nullptr;
}
} // namespace

bool MenuBar::chooseTool(const QString &name)
{
    QAction *a = enabledEntry(m_bar->actions(), name);
    if (!a)
        return false;
    // Takes the same path as a user's click, ToolClick and the rebuild after it included.
    a->trigger();
    return true;
}

void MenuBar::recalcLayout()
{
    rebuild();
    // The handler replies by setting Value on this object, which is read once the call returns.
    // Without a handler its initial value stands. It lives on the stack, so a later reply has no
    // effect.
    BoolHolder answer;
    if (AnswerTrue)
        AnswerTrue(answer);
    m_hostAnswered = answer.value;
}

} // namespace qor::forms
