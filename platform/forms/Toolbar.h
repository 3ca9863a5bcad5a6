#pragma once
#include "forms/Collections.h"
#include "forms/ImageList.h"

class QToolButton;

namespace qor::forms {

class ToolbarButton : public CollectionItem {
public:
    explicit ToolbarButton(std::function<void()> changed);
    QString caption;
    QString toolTipText;
    Variant image; // index or key in the toolbar's image list
    int16_t style = 0; // 0 default, 1 check, 2 button group, 3 separator, 4 placeholder
    bool enabled = true;
    bool visible = true;
};

// A toolbar, aligned to the top: buttons with a caption below their image from ImageList, and
// the image of HotImageList while the pointer is over them. ButtonClick hands over the button.
class Toolbar : public Control {
public:
    Toolbar(Form &form, const QString &name, int16_t index, Control *container);
    ItemCollection<ToolbarButton> &buttons() { return *m_buttons; }
    void setImageList(std::shared_ptr<ImageList> list);
    void setHotImageList(std::shared_ptr<ImageList> list);
    // The button's widget (for tests and tool tips); nullptr for separators.
    QToolButton *buttonWidget(int32_t index) const;
    std::function<void(ToolbarButton &button)> ButtonClick;

protected:
    bool takesFocus() const override { return false; }

private:
    void rebuild();
    std::shared_ptr<ItemCollection<ToolbarButton>> m_buttons;
    std::shared_ptr<ImageList> m_images, m_hotImages;
    std::vector<QWidget *> m_widgets;
};

} // namespace qor::forms
