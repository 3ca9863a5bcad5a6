#pragma once
#include "automation/Dispatch.h"

#include <memory>
#include <vector>

// Late-bound stand-ins for the caller's forms, controls and forms collection.
namespace winutl_test {

using namespace qor;

// A form with its geometry, a name and Move/Unload methods that record their calls.
inline std::shared_ptr<ScriptObject> makeForm(float left, float top, float width, float height, const QString &name = {})
{
    auto form = std::make_shared<ScriptObject>(QStringLiteral("Form"));
    form->defineProperty(1, "Left", Variant(left));
    form->defineProperty(2, "Top", Variant(top));
    form->defineProperty(3, "Width", Variant(width));
    form->defineProperty(4, "Height", Variant(height));
    form->defineProperty(5, "Name", Variant(name));
    ScriptObject *self = form.get();
    form->defineMethod(6, "Move", [self](Args &a) {
        self->setValue(1, a.at(0));
        self->setValue(2, a.at(1));
        return Variant();
    });
    form->defineMethod(7, "Unload", [](Args &) { return Variant(); });
    return form;
}

// The caller's forms collection: Count and the forms by position from 0.
class FormsCollection : public DispatchObject {
public:
    explicit FormsCollection(std::vector<ObjectRef> forms) : m_forms(std::move(forms))
    {
        addProperty(1, "Count", [this](Args &) { return Variant(int32_t(m_forms.size())); });
        addProperty(DispIdValue, "Item", [this](Args &a) {
            int32_t i = a.at(0).toInt32();
            if (i < 0 || i >= int32_t(m_forms.size()))
                raiseError(ErrNo::SubscriptOutOfRange);
            return Variant(m_forms[size_t(i)]);
        });
    }

private:
    std::vector<ObjectRef> m_forms;
};

// A combo box with its entries' texts and item data.
class ComboBox : public DispatchObject {
public:
    ComboBox(QStringList texts, std::vector<int32_t> data) : m_texts(std::move(texts)), m_data(std::move(data))
    {
        addProperty(1, "ListCount", [this](Args &) { return Variant(int16_t(m_texts.size())); });
        addProperty(2, "List", [this](Args &a) { return Variant(m_texts.at(a.at(0).toInt32())); });
        addProperty(3, "ItemData", [this](Args &a) { return Variant(m_data.at(size_t(a.at(0).toInt32()))); });
        addProperty(4, "ListIndex", [this](Args &) { return Variant(listIndex); },
                    [this](Args &, const Variant &v) { listIndex = v.toInt16(); });
    }
    QString typeName() const override { return QStringLiteral("ComboBox"); }
    int16_t listIndex = 99;

private:
    QStringList m_texts;
    std::vector<int32_t> m_data;
};

} // namespace winutl_test
