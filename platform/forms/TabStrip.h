#pragma once
#include "forms/Collections.h"

class QTabBar;

namespace qor::forms {

class Tab : public CollectionItem {
public:
    explicit Tab(std::function<void()> changed);
    QString caption;
    QString toolTipText;
};

// A tab strip: tabs (1-based, by index or key) above a panel on which the pages' frames lie.
// Tabs may be added at run time; a key already used raises 35602. Click is raised when the
// selected tab changes, by the user or by code.
class TabStrip : public Control {
public:
    TabStrip(Form &form, const QString &name, int16_t index, Control *container);
    ItemCollection<Tab> &tabs() { return *m_tabs; }
    // The selected tab (nullptr when there are none).
    Tab *selectedItem() const;
    void select(int32_t index);

protected:
    void applyFont() override;

private:
    void rebuild();
    std::shared_ptr<ItemCollection<Tab>> m_tabs;
    QTabBar *m_bar;
    bool m_rebuilding = false;
};

} // namespace qor::forms
