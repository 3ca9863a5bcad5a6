/*
 * Declares the concrete class behind the window-helper interface, whose members act on forms and
 * controls that callers pass in by reference. It adds no fields, so the object itself keeps
 * nothing from one call to the next.
 */
#pragma once
#include "Qor_WinUtl.h"

#include "SkippingFailures.h"

class WinUtl : public Qor_WinUtl {
public:
    /* The default for ParentForm belongs to the base declaration; a call made through this type
       must pass both arguments. */
    void QorFormCenter(qor::ObjectRef &CenterForm, qor::ObjectRef *ParentForm) override;
    qor::Variant QorMakeEmpty(qor::Variant &varCurrent) override;
    void QorSetComboBoxText(qor::ObjectRef &ComboBoxControl, QString &Text) override;
    void QorSetComboBoxItemData(qor::ObjectRef &ComboBoxControl, int32_t &ItemData) override;
    qor::VbBool QorGetBit(int32_t Value, int16_t BitPos) override;
    int32_t QorSetBit(int32_t Value, int16_t BitPos, qor::VbBool BitValue) override;
    qor::VbBool QorUnloadForm(QString &Name, qor::ObjectRef &FormsCollection) override;
    void QorSetTextBox(qor::ObjectRef &Box, qor::Variant &Value, qor::Variant &Min, qor::Variant &Max) override;
    void QorSetTextBoxColor(qor::ObjectRef &Box, qor::Variant &Value, qor::Variant &Min, qor::Variant &Max) override;
    void QorSetCheckBox(qor::ObjectRef &Box, int32_t &Value, int32_t &Checked) override;
    void QorPause(int16_t &intPauseTime) override;
    qor::VbBool QorFormIsLoaded(QString &FormName, qor::ObjectRef &FormsCollection) override;
};
