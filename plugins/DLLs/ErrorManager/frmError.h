#pragma once
#include "ErrorUi.h"

#include "forms/Form.h"

#include <memory>
#include <optional>

// The modal error dialog: a compact view with the message and the buttons Continue and Details,
// and a detail view that adds the four rows of the error and the buttons Print and Save.
class frmError : public qor::forms::Form {
public:
    static constexpr float kCompactHeight = 1365;
    static constexpr float kDetailHeight = 2310;
    static constexpr float kInnerWidth = 4215;

    // Print and Save act on `state`, which outlives the window.
    explicit frmError(const kestrom::DialogState &state);

protected:
    void design() override;

private:
    void cmdGoFurther_Click();
    void cmdDetails_Click();
    void cmdPrint_Click();
    void cmdSave_Click();

    const kestrom::DialogState &m_state;
};

namespace kestrom {

// The process's one error dialog, as QorOnError uses it.
class FormErrorDialog : public ErrorDialog {
public:
    bool isShown() const override;
    void prepare(const std::array<QString, 4> &rows) override;
    qor::ObjectRef form() override;
    void localise(const DialogTexts &texts) override;
    void showModal() override;

    frmError &window();

private:
    void applyTexts(frmError &f, const DialogTexts &t);

    std::shared_ptr<frmError> m_form;
    // The texts last localised: a program that never fails never builds the window, so the texts
    // wait here and go onto the window when it is first built.
    std::optional<DialogTexts> m_texts;
};

// The process's error dialog, shared by every manager and every screen side.
FormErrorDialog &errorDialog();

} // namespace kestrom
