/*
 * Translates between Qt key events and the platform's keyboard numbers. A key event yields a shift
 * state, a key code and a character code; a character code, perhaps rewritten by a handler, yields
 * the text and the Qt key for a synthetic event. The functions keep no state.
 */
#include "forms/KeyCodes.h"

#include "runtime/Cp1252.h"

namespace qor::forms {

int16_t shiftState(Qt::KeyboardModifiers mods)
{
    int16_t s = 0;
    if (mods & Qt::ShiftModifier)
        s |= Shift::ShiftKey;
    if (mods & Qt::ControlModifier)
        s |= Shift::Ctrl;
    if (mods & Qt::AltModifier)
        s |= Shift::Alt;
    return s;
}

int16_t keyCodeOf(const QKeyEvent &e)
{
    const int k = e.key();
    // Qt numbers these keys by their ASCII characters, which are the virtual key codes too. Number
    // pad digits differ: 5 gives 53 on the main row and 96 + 5 = 101 on the pad.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) {
        if ((e.modifiers() & Qt::KeypadModifier) && k >= Qt::Key_0 && k <= Qt::Key_9)
            return int16_t(96 + (k - Qt::Key_0));
        return int16_t(k);
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return int16_t(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Qt reports one key for both places on the keyboard, so the keypad modifier decides: plus is
    // 107 on the pad and 187 elsewhere.
    case Qt::Key_Asterisk: return (e.modifiers() & Qt::KeypadModifier) ? 106 : 187;
    case Qt::Key_Plus: return (e.modifiers() & Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return (e.modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Period: return (e.modifiers() & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Slash: return (e.modifiers() & Qt::KeypadModifier) ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    default: return 0;
    }
}

int16_t keyAsciiOf(const QKeyEvent &e)
{
    const int k = e.key();
    if (k == Qt::Key_Backspace)
        return 8;
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return 13;
    if (k == Qt::Key_Escape)
        return 27;
    const bool ctrl = e.modifiers() & Qt::ControlModifier;
    // Worked out from the key, not the event's text, so Ctrl+C is 67 - 65 + 1 = 3 whatever text Qt
    // supplies.
    if (ctrl && k >= Qt::Key_A && k <= Qt::Key_Z)
        return int16_t(k - Qt::Key_A + 1);
    const QString t = e.text();
    if (t.size() != 1)
        return 0;
    const QChar c = t.at(0);
    if (c.unicode() < 32)
        return int16_t(c.unicode());
    if (!cp1252::canEncode(c))
        return 0;
    return int16_t(cp1252::toCode(c));
}

QString textOfKeyAscii(int16_t keyAscii)
{
    // Checked before the cast to uint8_t below, which would turn 256 into 0.
    if (keyAscii <= 0 || keyAscii > 255)
        return {};
    if (keyAscii < 32)
        return QString(QChar(keyAscii));
    return QString(cp1252::toChar(uint8_t(keyAscii)));
}

int qtKeyOfKeyAscii(int16_t keyAscii)
{
    switch (keyAscii) {
    case 8: return Qt::Key_Backspace;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    const QString t = textOfKeyAscii(keyAscii);
    if (t.isEmpty())
        return 0;
    // Qt's letter keys have upper case codes: "a" (97) becomes 65, Key_A. Characters past ASCII
    // get Key_unknown.
    const QChar c = t.at(0).toUpper();
    if (c.unicode() < 128)
        return c.unicode();
    return Qt::Key_unknown;
}

} // namespace qor::forms
