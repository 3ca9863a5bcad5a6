#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <cstdint>

// Window and control helpers. Forms, controls and forms collections belong to the caller and are
// reached late-bound by member name: Width, Height, Left, Top, Move, ListCount, List, ListIndex,
// ItemData, Count, Name, ForeColor, Text and Value. A form of the forms layer is unloaded from
// code, another object through its Unload member. The screen is the forms layer's Screen.
class QOR_AUTOMATION_CLASS Qor_WinUtl : public qor::AutomationObject {
public:
    // Centres CenterForm over ParentForm (when given and not nothing) or on the screen, keeping it
    // on the screen where it fits. Only moves the form; never raises.
    virtual void QorFormCenter(qor::ObjectRef &CenterForm, qor::ObjectRef *ParentForm = nullptr) = 0;
    // "" for an Empty (which the caller's variable then becomes) or a Null, else a copy of the value.
    virtual qor::Variant QorMakeEmpty(qor::Variant &varCurrent) = 0;
    // Selects the first entry whose List text equals Text exactly, or none (-1).
    virtual void QorSetComboBoxText(qor::ObjectRef &ComboBoxControl, QString &Text) = 0;
    // Selects the first entry whose ItemData equals ItemData, or none (-1).
    virtual void QorSetComboBoxItemData(qor::ObjectRef &ComboBoxControl, int32_t &ItemData) = 0;
    // Bit positions 0 to 30; 31 or more raises 6, a negative position reads as false.
    virtual qor::VbBool QorGetBit(int32_t Value, int16_t BitPos) = 0;
    // Sets the bit for BitValue -1, clears it for any other value. Positions 31 or more raise 6; a
    // negative position leaves Value unchanged.
    virtual int32_t QorSetBit(int32_t Value, int16_t BitPos, qor::VbBool BitValue) = 0;
    // Unloads the most recently loaded form of that name; false when an error occurred.
    virtual qor::VbBool QorUnloadForm(QString &Name, qor::ObjectRef &FormsCollection) = 0;
    // Colours Box by Min <= Value <= Max (window text or red) and shows Value with a "." decimal point.
    virtual void QorSetTextBox(qor::ObjectRef &Box, qor::Variant &Value, qor::Variant &Min, qor::Variant &Max) = 0;
    // The colouring of QorSetTextBox without touching the text.
    virtual void QorSetTextBoxColor(qor::ObjectRef &Box, qor::Variant &Value, qor::Variant &Min, qor::Variant &Max) = 0;
    // Ticks Box when Value equals Checked; a Value outside 0..1 shows it red and not ticked.
    virtual void QorSetCheckBox(qor::ObjectRef &Box, int32_t &Value, int32_t &Checked) = 0;
    // Blocks the calling thread for intPauseTime seconds without processing any window events.
    virtual void QorPause(int16_t &intPauseTime) = 0;
    // Whether a form of that name is in the forms collection; never raises.
    virtual qor::VbBool QorFormIsLoaded(QString &FormName, qor::ObjectRef &FormsCollection) = 0;
};
