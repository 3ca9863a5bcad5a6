#pragma once
#include "forms/Control.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qor::forms {

// A label: Caption ("&" marks a mnemonic, "&&" is one "&"), AutoSize (the width follows the text
// at once; with WordWrap the height follows instead), Alignment, BackStyle, BorderStyle, Click.
class Label : public Control {
public:
    Label(Form &form, const QString &name, int16_t index, Control *container);
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &c);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    // 0 left, 1 right, 2 centre.
    void setAlignment(int16_t a);
    // 0 transparent, 1 opaque.
    void setBackStyle(int16_t s);
    void setBorderStyle(int16_t s);
    void move(float left, float top, float width, float height) override;

protected:
    bool takesFocus() const override { return false; }
    void applyFont() override;
    void applyColors() override;

private:
    void fit();
    QLabel *m_label;
    QString m_caption;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    int16_t m_alignment = 0;
    int16_t m_backStyle = 1;
    int16_t m_borderStyle = 0;
};

// A text box. Change is raised for every real change of Text, by the user or by code; a text
// holding NUL shows (and keeps) the part before the first NUL; MaxLength limits typing and paste,
// never text set by code (a longer value shows whole, to be checked and marked).
class TextBox : public Control {
public:
    TextBox(Form &form, const QString &name, int16_t index, Control *container);
    ~TextBox() override;
    QString text() const;
    void setText(const QString &t);
    int32_t maxLength() const { return m_maxLength; }
    void setMaxLength(int32_t n);
    bool locked() const { return m_locked; }
    void setLocked(bool on);
    // Design setting: a multi-line box (with vertical scroll bars when scrollBars is 2 or 3).
    void setMultiLine(bool on, int16_t scrollBars = 0);
    bool multiLine() const { return m_edit != nullptr; }
    void setAlignment(int16_t a);
    void setBorderStyle(int16_t s);
    void setHideSelection(bool on) { m_hideSelection = on; }
    int32_t selStart() const;
    int32_t selLength() const;
    QString selText() const;
    void setSelStart(int32_t s);
    void setSelLength(int32_t n);
    void setSelText(const QString &t);

protected:
    void applyColors() override;

private:
    QLineEdit *newLineEdit();
    void limitInput(QString &input, int &pos) const;
    void textChanged();
    // False once the box is gone: its line edit may outlive it (it goes with the form's window,
    // later) and still ask its validator, or signal a change, when it loses the focus.
    std::shared_ptr<bool> m_present = std::make_shared<bool>(true);
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_edit = nullptr;
    QString m_last;
    int32_t m_maxLength = 0;
    bool m_locked = false;
    bool m_hideSelection = true;
    int16_t m_alignment = 0;
    int16_t m_borderStyle = 1;
};

} // namespace qor::forms
