#pragma once
#include "forms/Control.h"

class QComboBox;

namespace qor::forms {

// A combo box. Style 0 drop-down combo (editable), 2 drop-down list. Click is raised by the user's
// choice and by code that changes ListIndex; every entry carries an ItemData number.
class ComboBox : public Control {
public:
    ComboBox(Form &form, const QString &name, int16_t index, Control *container);
    void setStyle(int16_t s);
    int16_t style() const { return m_style; }
    void addItem(const QString &item, int32_t at = -1);
    void removeItem(int32_t at);
    void clear();
    int32_t listCount() const;
    QString list(int32_t i) const;
    void setList(int32_t i, const QString &t);
    int32_t listIndex() const;
    void setListIndex(int32_t i);
    int32_t itemData(int32_t i) const;
    void setItemData(int32_t i, int32_t v);
    int32_t newIndex() const { return m_newIndex; }
    QString text() const;
    void setText(const QString &t);


private:
    void checkIndex(int32_t i) const;
    QComboBox *m_combo;
    int16_t m_style = 0;
    int32_t m_newIndex = -1;
};

} // namespace qor::forms
