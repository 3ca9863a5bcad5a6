/*
 * Implements a label and a text box on top of Qt widgets. The label keeps its caption as given,
 * shows it without mnemonic marks and, with AutoSize, measures that shown text again after changes
 * that affect its size. The text box works through either a line edit or a multi-line edit, and
 * its methods pick the one whose pointer is set. Text changes from the user and from code meet in
 * textChanged, which compares with m_last before it raises Change. User input in the line edit
 * first passes limitInput, which needs m_last to be the text before the change.
 */
#include "forms/Labels.h"

#include "forms/Colors.h"
#include "forms/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QValidator>

namespace qor::forms {

namespace {
// The caption as shown: "&" before a character marks its mnemonic, "&&" shows one "&".
QString shownCaption(const QString &c)
{
    QString out;
    for (int i = 0; i < c.size(); ++i) {
        // Skips the mark and takes the next character as it is: "&File" gives "File" and "A&&B"
        // gives "A&B". An ampersand at the very end has nothing to mark and stays.
        if (c[i] == '&' && i + 1 < c.size()) {
            ++i;
        }
        out += c[i];
    }
    return out;
}

Qt::Alignment alignmentOf(int16_t a)
{
    return a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

QString untilNul(const QString &t)
{
    const qsizetype nul = t.indexOf(QChar(0));
    return nul < 0 ? t : t.left(nul);
}

// Hands every change of a line edit's text to the box, which may cut what the user put in.
class InputLimit : public QValidator {
public:
    InputLimit(std::function<void(QString &, int &)> limit, QObject *parent)
        : QValidator(parent), m_limit(std::move(limit))
    {
    }
    State validate(QString &input, int &pos) const override
    {
        // The line edit takes over what is changed here through the two references. Acceptable is
        // the answer even after a cut, so an entry is shortened and not refused as a whole.
        m_limit(input, pos);
        return Acceptable;
    }

private:
    std::function<void(QString &, int &)> m_limit;
};
} // namespace

Label::Label(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("Label"))
{
    m_label = new QLabel;
    setClickOnRelease(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setAutoFillBackground(true);
    setForeColor(int32_t(0x80000012));
    setWidget(m_label);
    useMembers<Label>([](auto &m) {
        m.windowMembers();
        m.colorMembers(true, true);
        m.fontMember();
        m.caption([](Label &c) { return c.m_caption; }, [](Label &c, const QString &t) { c.setCaption(t); });
        m.prop(Mid::AutoSize, "AutoSize", [](Label &c) { return Variant(c.m_autoSize); },
               [](Label &c, const Variant &v) { c.setAutoSize(bool(v.toBool())); });
        m.prop(Mid::WordWrap, "WordWrap", [](Label &c) { return Variant(c.m_wordWrap); },
               [](Label &c, const Variant &v) { c.setWordWrap(bool(v.toBool())); });
        m.prop(Mid::Alignment, "Alignment", [](Label &c) { return Variant(c.m_alignment); },
               [](Label &c, const Variant &v) { c.setAlignment(v.toInt16()); });
        m.prop(Mid::BackStyle, "BackStyle", [](Label &c) { return Variant(c.m_backStyle); },
               [](Label &c, const Variant &v) { c.setBackStyle(v.toInt16()); });
        m.prop(Mid::BorderStyle, "BorderStyle", [](Label &c) { return Variant(c.m_borderStyle); },
               [](Label &c, const Variant &v) { c.setBorderStyle(v.toInt16()); });
    });
}

void Label::setCaption(const QString &c)
{
    // The caption is kept with its ampersands for reading back; only the widget gets the shown
    // form, which fit measures.
    m_caption = c;
    m_label->setText(shownCaption(c));
    fit();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void Label::setWordWrap(bool on)
{
    m_wordWrap = on;
    m_label->setWordWrap(on);
    fit();
}

void Label::setAlignment(int16_t a)
{
    if (a < 0 || a > 2)
        raiseError(ErrNo::InvalidPropertyValue);
    m_alignment = a;
    m_label->setAlignment(alignmentOf(a) | Qt::AlignTop);
}

void Label::setBackStyle(int16_t s)
{
    if (s < 0 || s > 1)
        raiseError(ErrNo::InvalidPropertyValue);
    m_backStyle = s;
    m_label->setAutoFillBackground(s == 1);
}

void Label::setBorderStyle(int16_t s)
{
    if (s < 0 || s > 1)
        raiseError(ErrNo::InvalidPropertyValue);
    m_borderStyle = s;
    m_label->setFrameStyle(s ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    fit();
}

void Label::move(float left, float top, float width, float height)
{
    Control::move(left, top, width, height);
}

void Label::applyFont()
{
    Control::applyFont();
    // Must follow the base call: fit measures with the font that now applies.
    fit();
}

void Label::applyColors()
{
    Control::applyColors();
}

void Label::fit()
{
    if (!m_autoSize || !widget())
        return;
    const QFontMetrics fm(font()->qfont());
    const int frame = m_borderStyle ? 2 : 0;
    const QString shown = m_label->text();
    if (m_wordWrap) {
        // With WordWrap the width is fixed and only the height follows the text. The room for text
        // is the width less the frame on both sides, at least one pixel so that a very narrow
        // label still has a valid rectangle. The 100000 is just ample height; boundingRect returns
        // the height the wrapped text takes.
        const int w = std::max(1, twipsToPixels(m_width) - 2 * frame);
        const QRect r = fm.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, shown);
        Control::move(m_left, m_top, m_width, pixelsToTwips(r.height() + 2 * frame));
        return;
    }
    // Without wrapping, the widest line sets the width and the number of lines the height. Lines
    // of 40 and 55 pixels with a border give 55 + 4 = 59 pixels across and two line heights + 4
    // down. An empty caption splits into one empty line, so the label keeps the height of a line.
    int w = 0;
    const QStringList lines = shown.split('\n');
    for (const auto &l : lines)
        w = std::max(w, fm.horizontalAdvance(l));
    const int h = fm.height() * int(lines.size());
    Control::move(m_left, m_top, pixelsToTwips(w + 2 * frame), pixelsToTwips(h + 2 * frame));
}

// Text box.

TextBox::TextBox(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("TextBox"))
{
    setForeColor(int32_t(0x80000008));
    setBackColorIsBase(true);
    setBackColor(int32_t(0x80000005));
    // A box starts as a single line; setMultiLine swaps the widget. One of m_line and m_edit is
    // set and the other null, and the methods below rely on that.
    m_line = newLineEdit();
    setWidget(m_line);
    useMembers<TextBox>([](auto &m) {
        m.windowMembers();
        m.colorMembers(true, true);
        m.fontMember();
        m.prop(Mid::Text, "Text", [](TextBox &c) { return Variant(c.text()); },
               [](TextBox &c, const Variant &v) { c.setText(v.toString()); });
        m.prop(Mid::MaxLength, "MaxLength", [](TextBox &c) { return Variant(c.m_maxLength); },
               [](TextBox &c, const Variant &v) { c.setMaxLength(v.toInt32()); });
        m.prop(Mid::Locked, "Locked", [](TextBox &c) { return Variant(c.m_locked); },
               [](TextBox &c, const Variant &v) { c.setLocked(bool(v.toBool())); });
        m.prop(Mid::MultiLine, "MultiLine", [](TextBox &c) { return Variant(c.multiLine()); });
        m.prop(Mid::Alignment, "Alignment", [](TextBox &c) { return Variant(c.m_alignment); },
               [](TextBox &c, const Variant &v) { c.setAlignment(v.toInt16()); });
        m.prop(Mid::BorderStyle, "BorderStyle", [](TextBox &c) { return Variant(c.m_borderStyle); },
               [](TextBox &c, const Variant &v) { c.setBorderStyle(v.toInt16()); });
        m.prop(Mid::HideSelection, "HideSelection", [](TextBox &c) { return Variant(c.m_hideSelection); });
        m.prop(Mid::SelStart, "SelStart", [](TextBox &c) { return Variant(c.selStart()); },
               [](TextBox &c, const Variant &v) { c.setSelStart(v.toInt32()); });
        m.prop(Mid::SelLength, "SelLength", [](TextBox &c) { return Variant(c.selLength()); },
               [](TextBox &c, const Variant &v) { c.setSelLength(v.toInt32()); });
        m.prop(Mid::SelText, "SelText", [](TextBox &c) { return Variant(c.selText()); },
               [](TextBox &c, const Variant &v) { c.setSelText(v.toString()); });
    });
}

QString TextBox::text() const
{
    // The edit widget separates lines with "\n", while Text uses "\r\n". setText converts the
    // other way, so its comparison with text() sees both sides in the same form.
    if (m_edit)
        return QString(m_edit->toPlainText()).replace('\n', QStringLiteral("\r\n"));
    return m_line->text();
}

void TextBox::setText(const QString &t)
{
    const QString shown = untilNul(t);
    if (shown == text())
        return; // no change, no Change event
    // Covers the widget call below, during which the validator and the change signal run:
    // limitInput finds changingByCode() true and leaves a long text whole.
    ByCode byCode(*this);
    if (m_edit)
        m_edit->setPlainText(QString(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else
        m_line->setText(shown);
}

void TextBox::textChanged()
{
    // The widget may signal without a real change. Setting "a" and "b" joined by a bare "\n" over
    // the same lines passes the test in setText, which compares with "\r\n", but reads back equal
    // to m_last and raises nothing.
    const QString now = text();
    if (now == m_last)
        return;
    // Stored before the event, so that a handler which sets the text again is compared with the
    // new text and not the old one.
    m_last = now;
    raiseChanged(Change);
}

QLineEdit *TextBox::newLineEdit()
{
    auto *line = new QLineEdit;
    // The widget's own ceiling, separate from MaxLength, which limitInput applies.
    line->setMaxLength(32767);
    // Both callbacks hold a raw this, so they lock this pointer before they touch the box.
    std::weak_ptr<bool> present = m_present;
    line->setValidator(new InputLimit([this, present](QString &input, int &pos) {
        if (present.lock())
            limitInput(input, pos);
    }, line));
    QObject::connect(line, &QLineEdit::textChanged, line, [this, present] {
        if (present.lock())
            textChanged();
    });
    return line;
}

// Reset before any member goes. Members are destroyed in reverse order of declaration, so
// m_present would otherwise outlast m_last and the callbacks would still find it.
TextBox::~TextBox() { m_present.reset(); }

void TextBox::setMaxLength(int32_t n)
{
    if (n < 0)
        raiseError(ErrNo::InvalidPropertyValue);
    m_maxLength = n; // the text keeps its length
}

void TextBox::limitInput(QString &input, int &pos) const
{
    // A MaxLength of 0 means no limit.
    if (m_maxLength == 0 || input.size() <= m_maxLength || changingByCode())
        return;
    // What the user put in stands between the part before it and the part after it that the text
    // had before the change; it is cut to the room that MaxLength leaves beside them.
    const QString &before = m_last;
    // Example: MaxLength is 5, the text is "abcd" and the user pastes "XYZ" after "ab", so input
    // is "abXYZcd" and pos is 5. The head is "ab" (2), the tail "cd" (2), the inserted part 3 long
    // and the room 5 - 2 - 2 = 1. The result is "abXcd" with the cursor at 3.
    qsizetype head = 0;
    // Stopping at pos keeps characters behind the cursor out of the head, even where they equal
    // the old text.
    while (head < pos && head < before.size() && before[head] == input[head])
        ++head;
    qsizetype tail = 0;
    // Both lengths are taken less the head, so that in a run of equal letters no character counts
    // for head and tail at once.
    while (tail < input.size() - head && tail < before.size() - head
           && before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    const qsizetype inserted = input.size() - head - tail;
    // A text set by code may already exceed the limit. The room is then 0, not negative, and a
    // typed character is removed again while the old text stays.
    const qsizetype room = std::max<qsizetype>(0, m_maxLength - head - tail);
    if (inserted <= room)
        return; // no longer than before: deleting from a longer text set by code
    // The cut takes the end of the inserted part; the text on both sides of it survives.
    input = input.left(head + room) + input.right(tail);
    pos = int(head + room);
}

void TextBox::setLocked(bool on)
{
    m_locked = on;
    if (m_line)
        m_line->setReadOnly(on);
    else
        m_edit->setReadOnly(on);
}

void TextBox::setMultiLine(bool on, int16_t scrollBars)
{
    // Asking for the present mode changes nothing, so scrollBars counts only at the switch to
    // multi-line.
    if (on == multiLine())
        return;
    // Read while the old widget is still the current one; after the swap text() would ask the new,
    // empty widget.
    const QString t = text();
    QWidget *old = widget();
    if (on) {
        m_edit = new QPlainTextEdit;
        m_edit->setVerticalScrollBarPolicy(scrollBars >= 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        // Values 1 and 3 turn wrapping off, so long lines run on and can be scrolled sideways.
        m_edit->setLineWrapMode(scrollBars == 1 || scrollBars == 3 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        QObject::connect(m_edit, &QPlainTextEdit::textChanged, m_edit, [this, present = std::weak_ptr<bool>(m_present)] {
            if (present.lock())
                textChanged();
        });
        m_line = nullptr;
        setWidget(m_edit);
    } else {
        m_line = newLineEdit();
        m_edit = nullptr;
        setWidget(m_line);
    }
    // Deleted only once setWidget has put the new widget in its place.
    delete old;
    // The new widget is empty, so m_last is emptied to match before the text goes back in. It is
    // read again afterwards because the text may not return whole, as when it is longer than a
    // line edit's maximum.
    m_last.clear();
    setText(t);
    m_last = text();
    // Being read-only belongs to the widget, so the new one has to be told.
    setLocked(m_locked);
}

void TextBox::setAlignment(int16_t a)
{
    if (a < 0 || a > 2)
        raiseError(ErrNo::InvalidPropertyValue);
    m_alignment = a;
    if (m_line)
        m_line->setAlignment(alignmentOf(a) | Qt::AlignVCenter);
}

void TextBox::setBorderStyle(int16_t s)
{
    if (s < 0 || s > 1)
        raiseError(ErrNo::InvalidPropertyValue);
    m_borderStyle = s;
    if (m_line)
        m_line->setFrame(s == 1);
    else
        m_edit->setFrameStyle(s ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

void TextBox::applyColors()
{
    // The base class sets its colours first; the palette is read after that, so the highlight
    // change adds to them.
    Control::applyColors();
    if (QWidget *w = widget()) {
        QPalette p = w->palette();
        // The selection stays visible when the box loses the focus (HideSelection off).
        if (!m_hideSelection) {
            p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
            p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
        }
        w->setPalette(p);
    }
}

int32_t TextBox::selStart() const
{
    if (m_edit)
        return m_edit->textCursor().selectionStart();
    // QLineEdit gives -1 as the selection start when nothing is selected, so the cursor position
    // stands in.
    return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
}

int32_t TextBox::selLength() const
{
    if (m_edit)
        return m_edit->textCursor().selectionEnd() - m_edit->textCursor().selectionStart();
    return int32_t(m_line->selectedText().size());
}

QString TextBox::selText() const
{
    return m_edit ? m_edit->textCursor().selectedText() : m_line->selectedText();
}

void TextBox::setSelStart(int32_t s)
{
    if (s < 0)
        raiseError(ErrNo::InvalidPropertyValue);
    if (m_edit) {
        QTextCursor c = m_edit->textCursor();
        // A position past the end is held at the end. Moving without KeepAnchor also drops the
        // selection, as deselect does for the line edit.
        c.setPosition(std::min<int32_t>(s, int32_t(m_edit->toPlainText().size())));
        m_edit->setTextCursor(c);
    } else {
        m_line->deselect();
        m_line->setCursorPosition(std::min<int32_t>(s, int32_t(m_line->text().size())));
    }
}

void TextBox::setSelLength(int32_t n)
{
    if (n < 0)
        raiseError(ErrNo::InvalidPropertyValue);
    // Taken before the cursor moves, since moving it changes what selStart returns.
    const int32_t start = selStart();
    if (m_edit) {
        QTextCursor c = m_edit->textCursor();
        c.setPosition(start);
        // The anchor stays at the start and the cursor goes to the end of the selection. With 10
        // characters and a start of 7, a length of 5 selects the last 3; the line edit branch
        // reaches the same by cutting the length to 10 - 7.
        c.setPosition(std::min<int32_t>(start + n, int32_t(m_edit->toPlainText().size())), QTextCursor::KeepAnchor);
        m_edit->setTextCursor(c);
    } else {
        m_line->setSelection(start, std::min<int32_t>(n, int32_t(m_line->text().size()) - start));
    }
}

void TextBox::setSelText(const QString &t)
{
    // Marks the change as made by code, so MaxLength does not cut it. Both inserts replace the
    // selection, or add at the cursor if there is none.
    ByCode byCode(*this);
    if (m_edit)
        m_edit->textCursor().insertText(t);
    else
        m_line->insert(untilNul(t));
}

} // namespace qor::forms
