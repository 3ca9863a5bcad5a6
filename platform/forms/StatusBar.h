#pragma once
#include "forms/Collections.h"

namespace qor::forms {

class Panel : public CollectionItem {
public:
    explicit Panel(std::function<void()> changed);
    QString text;
    QString toolTipText;
    float width = 1440; // twips
};

// A status bar, aligned to the bottom of its form: panels side by side, each with its width in
// twips, its text and its tool tip. It starts with one panel.
class StatusBar : public Control {
public:
    StatusBar(Form &form, const QString &name, int16_t index, Control *container);
    ItemCollection<Panel> &panels() { return *m_panels; }

protected:
    bool takesFocus() const override { return false; }

private:
    std::shared_ptr<ItemCollection<Panel>> m_panels;
};

} // namespace qor::forms
