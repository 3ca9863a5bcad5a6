/*
 * Wraps a QComboBox and adds the events and errors that late-bound code expects. The user's choice
 * arrives through Qt's activated signal and raises Click, while setListIndex and setText raise
 * their events themselves. The widget holds the entries with their texts and ItemData numbers, so
 * indexes are Qt's own: from 0, with -1 for no selection. Style 2 has no line edit, and text can
 * then only select an existing entry.
 */
#include "forms/ComboBox.h"

#include "forms/Colors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace qor::forms {

namespace {
constexpr int32_t kInvalidArrayIndex = 381;
}

ComboBox::ComboBox(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("ComboBox"))
{
    // There is no widget yet, so the colours are only stored; setWidget applies them.
    setForeColor(int32_t(0x80000008));
    setBackColorIsBase(true);
    setBackColor(int32_t(0x80000005));
    m_combo = new QComboBox;
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(m_combo, QOverload<int>::of(&QComboBox::activated), m_combo, [this](int) { raiseChanged(Click); });
    setWidget(m_combo);
    setStyle(0);
    useMembers<ComboBox>([](auto &m) {
        m.windowMembers();
        m.colorMembers(true, true);
        m.fontMember();
        m.prop(Mid::Style, "Style", [](ComboBox &c) { return Variant(c.m_style); });
        m.prop(Mid::Text, "Text", [](ComboBox &c) { return Variant(c.text()); },
               [](ComboBox &c, const Variant &v) { c.setText(v.toString()); });
        m.prop(Mid::ListCount, "ListCount", [](ComboBox &c) { return Variant(int16_t(c.listCount())); });
        m.prop(Mid::ListIndex, "ListIndex", [](ComboBox &c) { return Variant(int16_t(c.listIndex())); },
               [](ComboBox &c, const Variant &v) { c.setListIndex(v.toInt32()); });
        m.prop(Mid::NewIndex, "NewIndex", [](ComboBox &c) { return Variant(int16_t(c.m_newIndex)); });
        // The callbacks below take a copy of this helper, because they outlive the function that
        // fills the table.
        auto indexArg = [](Args &a) {
            if (a.empty())
                raiseError(ErrNo::InvalidCall);
            return a[0].toInt32();
        };
        m.indexedProp(Mid::List, "List", [indexArg](ComboBox &c, Args &a) { return Variant(c.list(indexArg(a))); },
                      [indexArg](ComboBox &c, Args &a, const Variant &v) { c.setList(indexArg(a), v.toString()); });
        m.indexedProp(Mid::ItemData, "ItemData", [indexArg](ComboBox &c, Args &a) { return Variant(c.itemData(indexArg(a))); },
                      [indexArg](ComboBox &c, Args &a, const Variant &v) { c.setItemData(indexArg(a), v.toInt32()); });
        m.call(Mid::AddItem, "AddItem", [](ComboBox &c, Args &a) {
            if (a.empty())
                raiseError(ErrNo::InvalidCall);
            c.addItem(a[0].toString(), a.size() > 1 && !a[1].isMissing() ? a[1].toInt32() : -1);
            return Variant();
        });
        m.call(Mid::RemoveItem, "RemoveItem", [indexArg](ComboBox &c, Args &a) { c.removeItem(indexArg(a)); return Variant(); });
        m.call(Mid::Clear, "Clear", [](ComboBox &c, Args &) { c.clear(); return Variant(); });
    });
}

void ComboBox::setStyle(int16_t s)
{
    if (s < 0 || s > 2)
        raiseError(ErrNo::InvalidPropertyValue);
    m_style = s;
    // A combo that is not editable has no line edit, so lineEdit() is null for style 2 and has to
    // be tested.
    m_combo->setEditable(s != 2);
    if (m_combo->lineEdit()) {
        // The line edit is a widget of its own, and input that goes to it does not pass the filter
        // on the combo.
        watchInput(m_combo->lineEdit());
        QObject::connect(m_combo->lineEdit(), &QLineEdit::textEdited, m_combo, [this] { raiseChanged(Change); });
    }
}

void ComboBox::addItem(const QString &item, int32_t at)
{
    // With three entries, -1 and 3 both append, 0 to 2 insert before that entry, and 4 raises the
    // error.
    if (at < -1 || at > listCount())
        raiseError(ErrNo::InvalidCall);
    const int pos = at < 0 ? listCount() : at;
    QSignalBlocker block(m_combo);
    // Qt selects the first entry put into an empty combo and shows its text. With "abc" typed and
    // no entries, adding "x" would leave index 0 and the text "x"; the state saved here brings
    // back -1 and "abc".
    const QString keep = text();
    const bool none = m_combo->currentIndex() < 0;
    m_combo->insertItem(pos, item, QVariant(0));
    if (none) { // adding entries selects none of them
        m_combo->setCurrentIndex(-1);
        if (m_style != 2)
            m_combo->setEditText(keep);
    }
    m_newIndex = pos;
}

void ComboBox::removeItem(int32_t at)
{
    checkIndex(at);
    QSignalBlocker block(m_combo);
    m_combo->removeItem(at);
}

void ComboBox::clear()
{
    QSignalBlocker block(m_combo);
    m_combo->clear();
    m_newIndex = -1;
}

int32_t ComboBox::listCount() const { return m_combo->count(); }

// Guards writes, removal and ItemData. Reading a text through list() does not use it and gives an
// empty string instead.
void ComboBox::checkIndex(int32_t i) const
{
    if (i < 0 || i >= listCount())
        raiseError(kInvalidArrayIndex, {}, QStringLiteral("Invalid property array index"));
}

QString ComboBox::list(int32_t i) const
{
    if (i < 0 || i >= listCount())
        return {}; // the platform answers "" for an index past the list
    return m_combo->itemText(i);
}

void ComboBox::setList(int32_t i, const QString &t)
{
    checkIndex(i);
    m_combo->setItemText(i, t);
}

int32_t ComboBox::listIndex() const { return m_combo->currentIndex(); }

void ComboBox::setListIndex(int32_t i)
{
    if (i < -1 || i >= listCount())
        raiseError(ErrNo::InvalidPropertyValue);
    if (i == listIndex())
        return;
    {
        // The block ends with this scope, before Click is raised, so a handler that works on the
        // combo finds its signals on again.
        QSignalBlocker block(m_combo);
        m_combo->setCurrentIndex(i);
    }
    // Qt emits activated only for the user's choice, so a change by code has to raise Click here.
    raise(Click);
}

int32_t ComboBox::itemData(int32_t i) const
{
    checkIndex(i);
    return m_combo->itemData(i).toInt();
}

void ComboBox::setItemData(int32_t i, int32_t v)
{
    checkIndex(i);
    m_combo->setItemData(i, QVariant(v));
}

QString ComboBox::text() const { return m_combo->currentText(); }

void ComboBox::setText(const QString &t)
{
    if (m_style == 2) {
        // The whole text must match, but not its case: "red" selects an entry "Red". Selecting
        // goes through setListIndex and so raises Click, not Change.
        const int i = m_combo->findText(t, Qt::MatchFixedString);
        if (i < 0)
            raiseError(383, {}, QStringLiteral("'Text' property is read-only"));
        setListIndex(i);
        return;
    }
    if (t == text())
        return;
    m_combo->setEditText(t);
    // The line edit's textEdited signal stays silent when code sets the text, so Change is raised
    // here.
    raise(Change);
}

} // namespace qor::forms
