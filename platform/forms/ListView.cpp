/*
 * Shows two collections, column headers and rows, in a tree widget used as a flat table. The
 * collections hold the data and the widget is a copy: changes call back into the view, which
 * writes the cells again from the collections. A column change rebuilds the rows as well, while a
 * row change leaves the columns alone. Sub-items count from 1 and belong to the column of the same
 * number, with column 0 for the row's own text.
 */
#include "forms/ListView.h"

#include "forms/Colors.h"
#include "forms/Twips.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace qor::forms {

ColumnHeader::ColumnHeader(std::function<void()> changed) : CollectionItem(QStringLiteral("IColumnHeader"), changed)
{
    textMember(Mid::Text, "Text", text, changed);
    numberMember(Mid::Width, "Width", width, changed);
}

ListItem::ListItem(std::function<void()> changed) : CollectionItem(QStringLiteral("IListItem"), changed)
{
    textMember(Mid::Text, "Text", text, changed);
    addProperty(Mid::SubItems, "SubItems", [this](Args &a) {
        // The sub-item's number arrives as the property's argument, so reading or writing without
        // one is an invalid call.
        if (a.empty())
            raiseError(ErrNo::InvalidCall);
        return Variant(subItem(a[0].toInt32()));
    }, [this](Args &a, const Variant &v) {
        if (a.empty())
            raiseError(ErrNo::InvalidCall);
        setSubItem(a[0].toInt32(), v.toString());
    });
}

QString ListItem::subItem(int32_t i) const
{
    if (i < 1)
        raiseError(ErrNo::InvalidPropertyValue);
    // Number 1 is stored at position 0. Reading past what is stored gives an empty text and does
    // not grow the list.
    return size_t(i) <= subItems.size() ? subItems[size_t(i - 1)] : QString();
}

void ListItem::setSubItem(int32_t i, const QString &t)
{
    if (i < 1 || i > 255)
        raiseError(ErrNo::InvalidPropertyValue);
    // Setting sub-item 3 of a new row makes three entries and leaves 1 and 2 empty. The upper
    // bound of 255 keeps a stray index from growing the list without limit.
    if (subItems.size() < size_t(i))
        subItems.resize(size_t(i));
    subItems[size_t(i - 1)] = t;
    changed();
}

ListView::ListView(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("ListView"))
{
    setForeColor(int32_t(0x80000008));
    setBackColorIsBase(true);
    setBackColor(int32_t(0x80000005));
    m_tree = new QTreeWidget;
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->header()->setStretchLastSection(false);
    // These callbacks go to the collections and to each item their factories make, so both kinds
    // of change end in the same rebuild.
    auto columns = [this] { rebuildColumns(); };
    auto rows = [this] { rebuildRows(); };
    m_columns = std::make_shared<ItemCollection<ColumnHeader>>(
        QStringLiteral("IColumnHeaders"),
        [columns](Args &rest) {
            auto c = std::make_shared<ColumnHeader>(columns);
            // The factory writes the fields directly, which does not call the callback for an item
            // still being made.
            c->text = argOr(rest, 0, Variant("")).toString();
            // The default of 1440 twips is one inch.
            c->width = argOr(rest, 1, Variant(1440.0f)).toSingle();
            return c;
        },
        columns);
    m_items = std::make_shared<ItemCollection<ListItem>>(
        QStringLiteral("IListItems"),
        [rows](Args &rest) {
            auto i = std::make_shared<ListItem>(rows);
            i->text = argOr(rest, 0, Variant("")).toString();
            return i;
        },
        rows);
    setWidget(m_tree);
    useMembers<ListView>([](auto &m) {
        m.windowMembers();
        m.colorMembers(true, true);
        m.fontMember();
        m.prop(Mid::ColumnHeaders, "ColumnHeaders", [](ListView &c) { return Variant(ObjectRef(c.m_columns)); });
        m.prop(Mid::ListItems, "ListItems", [](ListView &c) { return Variant(ObjectRef(c.m_items)); });
        // View reads as 3 and accepts an assignment without effect, as the report view is the one
        // drawn.
        m.prop(Mid::View, "View", [](ListView &) { return Variant(int16_t(3)); }, [](ListView &, const Variant &) {});
    });
}

void ListView::rebuildColumns()
{
    // Without headers one column remains, so that the rows still have a place for their text.
    m_tree->setColumnCount(std::max(1, m_columns->count()));
    QStringList labels;
    for (const auto &c : m_columns->items())
        labels << c->text;
    m_tree->setHeaderLabels(labels);
    for (int i = 0; i < m_columns->count(); ++i)
        m_tree->setColumnWidth(i, twipsToPixels(m_columns->items()[size_t(i)]->width));
    // A new column needs its sub-item texts, which only the row rebuild writes.
    rebuildRows();
}

void ListView::rebuildRows()
{
    // Rows are added or removed at the end and the rest reused, so existing widget items stay in
    // place. With 5 rows shown and 3 items left, the last two go. takeTopLevelItem hands over
    // ownership, hence the delete.
    while (m_tree->topLevelItemCount() > m_items->count())
        delete m_tree->takeTopLevelItem(m_tree->topLevelItemCount() - 1);
    while (m_tree->topLevelItemCount() < m_items->count())
        m_tree->addTopLevelItem(new QTreeWidgetItem);
    for (int r = 0; r < m_items->count(); ++r) {
        const ListItem &item = *m_items->items()[size_t(r)];
        QTreeWidgetItem *row = m_tree->topLevelItem(r);
        row->setText(0, item.text);
        // Cells without a stored sub-item are written as empty, since a reused row may still show
        // the text of another item.
        for (int c = 1; c < m_tree->columnCount(); ++c)
            row->setText(c, size_t(c) <= item.subItems.size() ? item.subItems[size_t(c - 1)] : QString());
    }
}

} // namespace qor::forms
