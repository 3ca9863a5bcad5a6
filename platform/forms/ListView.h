/*
 * Declares a list control that keeps its data in two collections and uses a tree widget only to
 * display them. Headers and rows receive a callback when they are made, through which a change
 * makes the view draw itself again.
 */
#pragma once
#include "forms/Collections.h"

class QTreeWidget;

namespace qor::forms {

class ColumnHeader : public CollectionItem {
public:
    explicit ColumnHeader(std::function<void()> changed);
    // Writing this field directly does not call the callback.
    QString text;
    float width = 1440; // twips
};

class ListItem : public CollectionItem {
public:
    explicit ListItem(std::function<void()> changed);
    QString text;
    std::vector<QString> subItems; // SubItems(1..)
    QString subItem(int32_t i) const;
    // Accepts 1 to 255, grows the list as needed and then calls the callback.
    void setSubItem(int32_t i, const QString &t);
};

// A list view in report view: column headers with their widths in twips, rows with sub-items.
class ListView : public Control {
public:
    ListView(Form &form, const QString &name, int16_t index, Control *container);
    ItemCollection<ColumnHeader> &columnHeaders() { return *m_columns; }
    ItemCollection<ListItem> &listItems() { return *m_items; }
    QTreeWidget *tree() const { return m_tree; }


private:
    void rebuildColumns();
    void rebuildRows();
    QTreeWidget *m_tree;
    // Shared, because the control's properties hand the collections out as object references.
    std::shared_ptr<ItemCollection<ColumnHeader>> m_columns;
    std::shared_ptr<ItemCollection<ListItem>> m_items;
};

} // namespace qor::forms
