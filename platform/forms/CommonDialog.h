#pragma once
#include "forms/Control.h"

namespace qor::forms {

// The common dialog control: ShowOpen and ShowSave through the dialog seam. FileName is kept
// between uses and offered again; only a completed choice sets it. A cancel clears FileName and
// FileTitle and, when CancelError is set, raises 32755.
class CommonDialog : public Control {
public:
    CommonDialog(Form &form, const QString &name, int16_t index, Control *container);

    QString dialogTitle, filter, initDir, fileName, fileTitle, defaultExt;
    int16_t filterIndex = 1;
    int32_t flags = 0;
    bool cancelError = false;

    void showOpen() { show(false); }
    void showSave() { show(true); }

protected:
    bool takesFocus() const override { return false; }

private:
    void show(bool save);
};

} // namespace qor::forms
