/*
 * Keeps a control's properties in fields and mirrors them onto its Qt widget, so values can be set
 * before the widget exists. setWidget places the widget and applies the stored state; later
 * setters store a value and then call the apply method concerned. Input runs the other way: an
 * event filter turns Qt events into calls of the raise methods, which keep the control alive while
 * a handler runs. detach cuts both paths. Late-bound calls go through member tables shared between
 * objects, and control arrays are looked up in the form's list at each use.
 */
#include "forms/Control.h"

#include "forms/Colors.h"
#include "forms/EventErrors.h"
#include "forms/Form.h"
#include "forms/KeyCodes.h"
#include "forms/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

namespace qor::forms {

// Routes the widget's keyboard, mouse and focus input to the control's events, with the form's
// key preview first. KeyAscii rewritten by a handler is typed instead of the original key. These
// are events Qt raised: each handler runs through runQtEvent.
class ControlInputFilter : public QObject {
public:
    ControlInputFilter(Control &c, QObject *parent) : QObject(parent), m_control(c) {}

    // Set by detach. The filter cannot be deleted there, because a handler that unloads the form
    // may have been called from this very filter; it just lets everything pass from then on.
    bool dead = false;

    // Returning true eats the event and false lets the widget handle it. Only keys are ever eaten;
    // mouse and focus events are reported and passed on.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (dead)
            return false;
        // Qt hands input to a disabled widget too and drops it there: no event of ours either (a
        // control inside a disabled container gets no input).
        if (auto *w = qobject_cast<QWidget *>(watched); w && !w->isEnabled() && isInput(e->type()))
            return false;
        // The handlers may unload the form; the control stays alive until we are done with it.
        auto keep = m_control.weak_from_this().lock();
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return key(watched, static_cast<QKeyEvent *>(e));
        case QEvent::FocusIn:
            // Coming back from another window or a pop-up is no new focus.
            if (!m_hasFocus) {
                m_hasFocus = true;
                runQtEvent([&] { m_control.raise(m_control.GotFocus); });
            }
            return false;
        case QEvent::FocusOut: {
            auto reason = static_cast<QFocusEvent *>(e)->reason();
            // m_hasFocus stays true here, so the FocusIn on the way back raises no second
            // GotFocus.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            QWidget *w = m_control.widget();
            // Qt has already moved the focus when it sends FocusOut, so this is the widget that
            // gets it. A move to the control's own widget or one inside it does not count as a
            // loss.
            QWidget *next = QApplication::focusWidget();
            if (w && next && (next == w || w->isAncestorOf(next)))
                return false;
            if (m_hasFocus) {
                m_hasFocus = false;
                runQtEvent([&] { m_control.raise(m_control.LostFocus); });
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            mouse(watched, static_cast<QMouseEvent *>(e));
            return false;
        default:
            return false;
        }
    }

private:
    static bool isInput(QEvent::Type t)
    {
        switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }

    // One key press passes up to four handlers in a fixed order: the form's key preview, the
    // control's KeyDown, the form's KeyPress preview and the control's KeyPress. Each can swallow
    // the key, and each can unload the form, so both are tested after every step. A key release
    // ends after the first two.
    bool key(QObject *watched, QKeyEvent *e)
    {
        // The key typed in place of a rewritten one comes through this filter again and must not
        // raise the events a second time. Tab and Backtab are left to Qt, which moves the focus
        // with them.
        if (m_synthetic || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
            return false;
        const bool down = e->type() == QEvent::KeyPress;
        // Becomes null when a handler deletes the widget, which a plain pointer would not show.
        QPointer<QObject> target(watched);
        m_control.form().markControlKey(e);
        int16_t code = keyCodeOf(*e);
        int16_t shift = shiftState(e->modifiers());
        Form &form = m_control.form();
        bool swallowed = false;
        runQtEvent([&] { swallowed = form.previewKey(down, code, shift); });
        if (swallowed || !alive(target))
            return true;
        runQtEvent([&] { m_control.raiseKey(down, code, shift); });
        // The handlers get the code by reference, and one that sets it to 0 eats the key; no
        // KeyPress follows then.
        if (code == 0 || !alive(target))
            return true;
        if (!down)
            return false;
        int16_t ascii = keyAsciiOf(*e);
        // The key stands for no character, so there is no KeyPress to raise and the widget gets
        // the key as it is.
        if (ascii == 0)
            return false;
        const int16_t original = ascii;
        runQtEvent([&] { swallowed = form.previewKeyPress(ascii); });
        if (swallowed || !alive(target))
            return true;
        runQtEvent([&] { m_control.raiseKeyPress(ascii); });
        if (ascii == 0 || !alive(target))
            return true;
        // If a handler turns 97 ("a") into 65 ("A"), the original event is eaten and a new key
        // press with the text "A" is sent to the same widget. Of the modifiers only Shift is kept,
        // so that a held Ctrl or Alt does not turn the new character into a shortcut.
        if (ascii != original) {
            QKeyEvent typed(QEvent::KeyPress, qtKeyOfKeyAscii(ascii), e->modifiers() & Qt::ShiftModifier,
                            textOfKeyAscii(ascii));
            m_synthetic = true;
            QApplication::sendEvent(target, &typed);
            m_synthetic = false;
            return true;
        }
        return false;
    }

    bool alive(const QPointer<QObject> &target) const { return target && m_control.isAlive(); }

    void mouse(QObject *watched, QMouseEvent *e)
    {
        QWidget *w = m_control.widget();
        auto *from = qobject_cast<QWidget *>(watched);
        if (!w || !from)
            return;
        // The event may come from a widget inside the control. Its position is then mapped to the
        // control's own widget, so handlers get coordinates with one origin.
        const QPointF p = from == w ? e->position() : QPointF(from->mapTo(w, e->position().toPoint()));
        const float x = float(p.x() * kTwipsPerPixel), y = float(p.y() * kTwipsPerPixel);
        const int16_t shift = shiftState(e->modifiers());
        // Adds up the button bits: left 1, right 2, middle 4. Press and release pass the one
        // button that changed, a move passes all that are held, so left and right together give 3.
        auto buttonsOf = [](Qt::MouseButtons b) {
            int16_t v = 0;
            if (b & Qt::LeftButton) v |= 1;
            if (b & Qt::RightButton) v |= 2;
            if (b & Qt::MiddleButton) v |= 4;
            return v;
        };
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            runQtEvent([&] { m_control.raiseMouse(0, buttonsOf(e->button()), shift, x, y); });
            break;
        case QEvent::MouseMove:
            runQtEvent([&] { m_control.raiseMouse(1, buttonsOf(e->buttons()), shift, x, y); });
            break;
        case QEvent::MouseButtonRelease:
            // MouseUp is raised before Click. If its handler unloads the form, the control still
            // exists and raise does nothing.
            runQtEvent([&] { m_control.raiseMouse(2, buttonsOf(e->button()), shift, x, y); });
            if (m_control.clickOnRelease() && e->button() == Qt::LeftButton && from->rect().contains(p.toPoint()))
                runQtEvent([&] { m_control.raise(m_control.Click); });
            break;
        case QEvent::MouseButtonDblClick:
            // Qt sends this event in place of the second press, so a double click raises MouseDown
            // once but MouseUp twice.
            runQtEvent([&] { m_control.raise(m_control.DblClick); });
            break;
        default:
            break;
        }
    }

    Control &m_control;
    bool m_synthetic = false;
    bool m_hasFocus = false;
};

// The font is a copy of the form's, so changing it on one control leaves the form and the other
// controls alone. The subscription applies it again whenever the font object changes.
Control::Control(Form &form, const QString &name, int16_t index, Control *container, const QString &typeName)
    : m_form(&form), m_name(name), m_index(index), m_container(container), m_typeName(typeName),
      m_foreColor(int32_t(0x80000012)), m_backColor(int32_t(0x8000000F)), m_font(form.font()->clone())
{
    // The members every control has, until the kind gives its own table (useMembers).
    static const ClassMembers common = commonMembers();
    // The table is built once, with the first control, and is static because controls keep a plain
    // pointer to it.
    m_members = &common;
    m_fontSubscription = m_font->subscribe([this] { applyFont(); });
}

Control::~Control()
{
    // The filter has no Qt parent and belongs to the control, which may go before its widget does.
    // Deleting it also takes it off the widgets it watches.
    delete m_filter;
    // The font can be shared and live on, and the subscribed callback holds a pointer to this
    // control.
    if (m_font)
        m_font->unsubscribe(m_fontSubscription);
}

std::optional<DispId> Control::memberId(const QString &name) const { return m_members->idOf(name); }

// Names still resolve to ids after detach, but running any member then raises the error.
Variant Control::invoke(DispId id, InvokeKind kind, Args &args)
{
    if (!m_alive)
        raiseError(kObjectUnloaded, {}, QStringLiteral("Object was unloaded"));
    return m_members->invoke(*this, id, kind, args);
}

// The widget goes into the container's child area if there is one, otherwise into the form's
// client area. m_widget must be set before the apply methods run, since they do nothing without
// it.
void Control::setWidget(QWidget *w)
{
    QWidget *parent = m_container && m_container->childArea() ? m_container->childArea() : m_form->clientArea();
    w->setParent(parent);
    m_widget = w;
    watchInput(w);
    applyGeometry();
    applyFont();
    applyColors();
    applyCursor();
    w->setToolTip(m_toolTip);
    w->setEnabled(m_enabled);
    // Qt hides a widget when it gets a new parent, so visibility has to be set after setParent.
    w->setHidden(!m_visible);
    if (!takesFocus())
        w->setFocusPolicy(Qt::NoFocus);
}

// May be called for several widgets of one control, such as the line edit of a combo box; they
// share one filter and with it one focus state. Installing it twice on a widget does not double
// the events.
void Control::watchInput(QWidget *w)
{
    if (!m_filter)
        m_filter = new ControlInputFilter(*this, nullptr);
    w->installEventFilter(m_filter);
}

// After this call the control can still be held by others: its events stay silent, late-bound
// calls raise an error, and setters change only the fields.
void Control::detach()
{
    m_alive = false;
    if (m_filter)
        static_cast<ControlInputFilter *>(m_filter)->dead = true;
    // The widget goes with the form's window, later; nothing it signals may reach us any more.
    if (m_widget)
        QObject::disconnect(m_widget, nullptr, nullptr, nullptr);
    m_widget = nullptr;
}

void Control::move(float left, float top, float width, float height)
{
    // Checked before anything is stored, so a refused move leaves all four values as they were.
    if (width < 0 || height < 0)
        raiseError(ErrNo::InvalidPropertyValue);
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

// An aligned control does not place itself, since its place depends on the others along the edges;
// the form then lays out all of them.
void Control::applyGeometry()
{
    if (m_widget && m_align == 0)
        m_widget->setGeometry(twipsToPixels(m_left), twipsToPixels(m_top), twipsToPixels(m_width),
                              twipsToPixels(m_height));
    else if (m_widget)
        m_form->layoutAligned();
}

// Takes a strip off one edge of the area and adds its size to the running total of that edge. In
// an area of 400 x 300, top controls 20 and 30 high land at y 0 and 20 and leave topUsed at 50; a
// left control 40 wide then gets x 0, y 50 and height 250. Side controls fit between the top and
// bottom strips only if those were placed first.
void Control::alignIn(int &topUsed, int &bottomUsed, int &leftUsed, int &rightUsed, const QSize &area)
{
    if (!m_widget || m_align == 0 || !m_visible)
        return;
    QRect r;
    const int w = twipsToPixels(m_width), h = twipsToPixels(m_height);
    // Strips that use up more than the whole height leave 0, not a negative size.
    const int innerH = std::max(0, area.height() - topUsed - bottomUsed);
    switch (m_align) {
    case 1: r = QRect(0, topUsed, area.width(), h); topUsed += h; break;
    case 2: r = QRect(0, area.height() - bottomUsed - h, area.width(), h); bottomUsed += h; break;
    case 3: r = QRect(leftUsed, topUsed, w, innerH); leftUsed += w; break;
    default: r = QRect(area.width() - rightUsed - w, topUsed, w, innerH); rightUsed += w; break;
    }
    m_widget->setGeometry(r);
    // The real rectangle goes back into the fields, so Left, Top, Width and Height read what is on
    // screen. The values are rounded to whole pixels.
    m_left = pixelsToTwips(r.x());
    m_top = pixelsToTwips(r.y());
    m_width = pixelsToTwips(r.width());
    m_height = pixelsToTwips(r.height());
}

void Control::setAlign(int16_t a)
{
    // 0 is no alignment, 1 top, 2 bottom, 3 left and 4 right. Going back to 0 leaves the control
    // where the last layout put it, as alignIn stored that rectangle.
    if (a < 0 || a > 4)
        raiseError(ErrNo::InvalidPropertyValue);
    m_align = a;
    applyGeometry();
}

void Control::setVisible(bool on)
{
    m_visible = on;
    if (m_widget)
        m_widget->setHidden(!on);
    // A hidden aligned control takes no space, so the others have to move up or make room.
    if (m_align)
        m_form->layoutAligned();
}

// Setting what is set already changes nothing, and costs nothing: a dialog that works out the
// states and colours of all its boxes on every click then does palette work only for those that
// change.
void Control::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (m_widget)
        m_widget->setEnabled(on);
    // The colours of the disabled state depend on m_enabled, so the palette is worked out again.
    applyColors();
}

void Control::setToolTipText(const QString &t)
{
    m_toolTip = t;
    if (m_widget)
        m_widget->setToolTip(t);
}

void Control::setTabIndex(int16_t i)
{
    if (i < 0)
        raiseError(ErrNo::InvalidPropertyValue);
    m_form->renumberTabIndex(*this, i);
}

void Control::setTabStop(bool on)
{
    m_tabStop = on;
    // Without a tab stop the control can still get the focus by a click, only no longer by the Tab
    // key.
    if (m_widget && takesFocus())
        m_widget->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::setForeColor(int32_t c)
{
    if (c == m_foreColor)
        return;
    m_foreColor = c;
    applyColors();
}

void Control::setBackColor(int32_t c)
{
    if (c == m_backColor)
        return;
    m_backColor = c;
    applyColors();
}

// Builds the palette in two steps: the control's own colours first, then the Disabled group for
// every role. The second step copies from the first, so their order matters. The Disabled group is
// written on every call, so nothing is left over from an earlier state.
void Control::applyColors()
{
    if (!m_widget)
        return;
    QPalette p = m_widget->palette();
    // Colours go in as shared solid brushes: a brush made from a colour is an allocation, and a
    // control sets some thirty entries of its palette at every change of colour or state. A brush
    // that is not solid goes in by its colour, as setting the colour does.
    auto solid = [](const QBrush &b) { return b.style() == Qt::SolidPattern ? b : QBrush(b.color()); };
    const QBrush fore(oleToColor(m_foreColor)), back(oleToColor(m_backColor));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Active and Inactive get the same text colour, so the control looks the same when its
        // window loses the focus.
        p.setBrush(QPalette::Active, role, fore);
        p.setBrush(QPalette::Inactive, role, fore);
    }
    p.setBrush(QPalette::Window, back);
    p.setBrush(QPalette::Button, back);
    if (m_backIsBase)
        p.setBrush(QPalette::Base, back);
    // Qt greys the widgets inside a disabled one; the platform's disabled container only keeps
    // the input from its controls, which draw as they are. Only a control's own Enabled greys it.
    const QPalette standard = QApplication::palette(m_widget);
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        if (role == QPalette::NoRole)
            continue;
        // The background roles keep the control's own colour when it is disabled; the other roles
        // take the standard disabled look. A disabled control with a yellow background stays
        // yellow and gets grey text.
        const bool ownBack = role == QPalette::Window || role == QPalette::Button || (m_backIsBase && role == QPalette::Base);
        if (m_enabled)
            p.setBrush(QPalette::Disabled, role, solid(p.brush(QPalette::Active, role)));
        else if (!ownBack)
            p.setBrush(QPalette::Disabled, role, solid(standard.brush(QPalette::Disabled, role)));
    }
    m_widget->setPalette(p);
}

// The control shares the given font object and does not copy it, so a later change to that object
// shows in every control that uses it. The old subscription has to end first, or changes to the
// old font would still reach this control.
void Control::setFont(FontRef f)
{
    if (!f)
        raiseError(ErrNo::ObjectNotSet);
    m_font->unsubscribe(m_fontSubscription);
    m_font = std::move(f);
    m_fontSubscription = m_font->subscribe([this] { applyFont(); });
    applyFont();
}

void Control::applyFont()
{
    if (m_widget)
        m_widget->setFont(m_font->qfont());
}

void Control::setMousePointer(int16_t p)
{
    // Allowed are 0 to 15 and 99, which stands for the picture in MouseIcon.
    if (p < 0 || (p > 15 && p != 99))
        raiseError(ErrNo::InvalidPropertyValue);
    m_mousePointer = p;
    applyCursor();
}

void Control::setMouseIcon(PictureRef p)
{
    m_mouseIcon = std::move(p);
    applyCursor();
}

void Control::applyCursor()
{
    if (!m_widget)
        return;
    // With 0 the widget has no cursor of its own and shows that of its parent. With 99 but no
    // usable picture the last branch applies, and cursorShapeOf gives a pointing hand.
    if (m_mousePointer == 0)
        m_widget->unsetCursor();
    else if (m_mousePointer == 99 && m_mouseIcon && !m_mouseIcon->isEmpty())
        m_widget->setCursor(QCursor(m_mouseIcon->pixmap()));
    else
        m_widget->setCursor(cursorShapeOf(m_mousePointer));
}

void Control::setFocus()
{
    // isEnabled is false inside a disabled container too, so the focus is refused there even if
    // the control's own Enabled is true.
    if (!m_widget || !m_widget->isEnabled() || !m_visible)
        raiseError(ErrNo::InvalidCall, {}, QStringLiteral("Invalid procedure call or argument"));
    m_widget->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    QWidget *f = QApplication::focusWidget();
    return m_widget && f && (f == m_widget || m_widget->isAncestorOf(f));
}

void Control::refresh()
{
    if (m_widget)
        m_widget->repaint();
}

// Does nothing without a handler or after detach. The local reference keeps the control alive if
// the handler unloads it. shared_from_this needs a control that a shared_ptr already owns, so no
// handler may be called from a constructor.
void Control::raise(const IndexEvent &ev)
{
    if (!ev || !m_alive)
        return;
    auto keep = shared_from_this();
    ev(m_index);
}

namespace {
// The control whose value code is setting, while it does (see Control::ByCode).
const Control *g_changingByCode = nullptr;
} // namespace

// Guards can nest: if a handler of control A sets a value of control B, B is marked for that time
// and A again afterwards. This is why the previous control is restored instead of null.
Control::ByCode::ByCode(const Control &c) : m_previous(g_changingByCode) { g_changingByCode = &c; }
Control::ByCode::~ByCode() { g_changingByCode = m_previous; }

bool Control::changingByCode() const { return g_changingByCode == this; }

// The same Qt signal can come from the user or from code that sets a value. Under a ByCode guard
// for this control the handler is called directly; otherwise it counts as an event from Qt and
// goes through runQtEvent.
void Control::raiseChanged(const IndexEvent &ev)
{
    if (changingByCode())
        raise(ev);
    else
        runQtEvent([&] { raise(ev); });
}

void Control::raiseKeyPress(int16_t &keyAscii)
{
    if (!KeyPress || !m_alive)
        return;
    auto keep = shared_from_this();
    KeyPress(m_index, keyAscii);
}

void Control::raiseKey(bool down, int16_t &keyCode, int16_t &shift)
{
    const KeyEvent &ev = down ? KeyDown : KeyUp;
    if (!ev || !m_alive)
        return;
    auto keep = shared_from_this();
    ev(m_index, keyCode, shift);
}

// kind is 0 for down, 1 for move and any other value for up.
void Control::raiseMouse(int kind, int16_t button, int16_t shift, float x, float y)
{
    const MouseEvent &ev = kind == 0 ? MouseDown : kind == 1 ? MouseMove : MouseUp;
    if (!ev || !m_alive)
        return;
    auto keep = shared_from_this();
    ev(m_index, button, shift, x, y);
}

// Late-bound member groups.

ClassMembers Control::commonMembers()
{
    ClassMembers table;
    MemberBuilder<Control> m(table);
    m.prop(Mid::Name, "Name", [](Control &c) { return Variant(c.m_name); });
    m.prop(Mid::Index, "Index", [](Control &c) {
        // A negative index marks a control that is not part of a control array.
        if (c.m_index < 0)
            raiseError(343, {}, QStringLiteral("Object not an array"));
        return Variant(c.m_index);
    });
    m.prop(Mid::Tag, "Tag", [](Control &c) { return Variant(c.m_tag); }, [](Control &c, const Variant &v) { c.m_tag = v.toString(); });
    m.prop(Mid::Parent, "Parent", [](Control &) { return Variant(); });
    return table;
}

void Control::addPositionMembers(MemberBuilder<Control> &m)
{
    m.prop(Mid::Left, "Left", [](Control &c) { return Variant(c.m_left); }, [](Control &c, const Variant &v) { c.setLeft(v.toSingle()); });
    m.prop(Mid::Top, "Top", [](Control &c) { return Variant(c.m_top); }, [](Control &c, const Variant &v) { c.setTop(v.toSingle()); });
}

void Control::addSizeMembers(MemberBuilder<Control> &m)
{
    m.prop(Mid::Width, "Width", [](Control &c) { return Variant(c.m_width); }, [](Control &c, const Variant &v) { c.setWidth(v.toSingle()); });
    m.prop(Mid::Height, "Height", [](Control &c) { return Variant(c.m_height); }, [](Control &c, const Variant &v) { c.setHeight(v.toSingle()); });
    m.call(Mid::Move, "Move", [](Control &c, Args &a) {
        // An argument left out keeps the current value: a Move with only the first and third
        // changes Left and Width. All four go into one move, so the widget is placed once.
        auto at = [&](size_t i, float dflt) { return a.size() > i && !a[i].isMissing() ? a[i].toSingle() : dflt; };
        c.move(at(0, c.m_left), at(1, c.m_top), at(2, c.m_width), at(3, c.m_height));
        return Variant();
    });
}

void Control::addWindowMembers(MemberBuilder<Control> &m, bool takesFocus)
{
    m.prop(Mid::Visible, "Visible", [](Control &c) { return Variant(c.m_visible); },
           [](Control &c, const Variant &v) { c.setVisible(bool(v.toBool())); });
    m.prop(Mid::Enabled, "Enabled", [](Control &c) { return Variant(c.m_enabled); },
           [](Control &c, const Variant &v) { c.setEnabled(bool(v.toBool())); });
    m.prop(Mid::ToolTipText, "ToolTipText", [](Control &c) { return Variant(c.m_toolTip); },
           [](Control &c, const Variant &v) { c.setToolTipText(v.toString()); });
    m.prop(Mid::MousePointer, "MousePointer", [](Control &c) { return Variant(c.m_mousePointer); },
           [](Control &c, const Variant &v) { c.setMousePointer(v.toInt16()); });
    // One setter serves both plain and Set assignment of the picture.
    auto setIcon = [](Control &c, Args &, const Variant &v) { c.setMouseIcon(pictureOf(v)); };
    m.property(Mid::MouseIcon, "MouseIcon", [](Control &c, Args &) { return Variant(ObjectRef(c.m_mouseIcon)); }, setIcon, setIcon);
    // effectiveWinId does not force a native window on the widget, so controls without one give
    // the id of the window around them. The mask keeps the number positive in 32 bits; without a
    // widget it is 0.
    m.prop(Mid::HWnd, "hWnd", [](Control &c) { return Variant(int32_t(c.m_widget ? c.m_widget->effectiveWinId() & 0x7FFFFFFF : 0)); });
    m.call(Mid::Refresh, "Refresh", [](Control &c, Args &) { c.refresh(); return Variant(); });
    m.call(Mid::ZOrder, "ZOrder", [](Control &c, Args &a) {
        if (c.m_widget) {
            // Only 1 sends the control to the back; no argument or any other number brings it to
            // the front. The raise below is the widget's, not the event method of the control.
            if (!a.empty() && !a[0].isMissing() && a[0].toInt16() == 1)
                c.m_widget->lower();
            else
                c.m_widget->raise();
        }
        return Variant();
    });
    addPositionMembers(m);
    addSizeMembers(m);
    // A kind that takes no focus gets no entries for these members, so their names are unknown on
    // it.
    if (takesFocus) {
        m.prop(Mid::TabIndex, "TabIndex", [](Control &c) { return Variant(c.m_tabIndex); },
               [](Control &c, const Variant &v) { c.setTabIndex(v.toInt16()); });
        m.prop(Mid::TabStop, "TabStop", [](Control &c) { return Variant(c.m_tabStop); },
               [](Control &c, const Variant &v) { c.setTabStop(bool(v.toBool())); });
        m.call(Mid::SetFocus, "SetFocus", [](Control &c, Args &) { c.setFocus(); return Variant(); });
    }
}

void Control::addColorMembers(MemberBuilder<Control> &m, bool fore, bool back)
{
    if (fore)
        m.prop(Mid::ForeColor, "ForeColor", [](Control &c) { return Variant(c.m_foreColor); },
               [](Control &c, const Variant &v) { c.setForeColor(v.toInt32()); });
    if (back)
        m.prop(Mid::BackColor, "BackColor", [](Control &c) { return Variant(c.m_backColor); },
               [](Control &c, const Variant &v) { c.setBackColor(v.toInt32()); });
}

void Control::addFontMember(MemberBuilder<Control> &m)
{
    auto set = [](Control &c, Args &, const Variant &v) {
        // Gives null for an object that is not a font, which is refused before the present font is
        // touched.
        auto f = std::dynamic_pointer_cast<FontObject>(v.toObject());
        if (!f)
            raiseError(ErrNo::TypeMismatch);
        c.setFont(f);
    };
    m.property(Mid::Font, "Font", [](Control &c, Args &) { return Variant(ObjectRef(c.m_font)); }, set, set);
}

void Control::addAlignMember(MemberBuilder<Control> &m)
{
    m.prop(Mid::Align, "Align", [](Control &c) { return Variant(c.m_align); }, [](Control &c, const Variant &v) { c.setAlign(v.toInt16()); });
}

// Control arrays.

std::vector<ControlRef> ControlArray::elements() const
{
    // Collected anew at each call, so elements added or removed since are taken into account. This
    // does not load the form; the callers do so first.
    std::vector<ControlRef> out;
    for (const auto &c : m_form->controls())
        if (c->index() >= 0 && c->name().compare(m_name, Qt::CaseInsensitive) == 0)
            out.push_back(c);
    // The sorting lets lbound and ubound read the first and last element. Gaps are allowed:
    // indexes 0, 2 and 5 give a count of 3 and an upper bound of 5.
    std::sort(out.begin(), out.end(), [](const ControlRef &a, const ControlRef &b) { return a->index() < b->index(); });
    return out;
}

int ControlArray::count() const
{
    m_form->load();
    return int(elements().size());
}

int16_t ControlArray::lbound() const
{
    m_form->load();
    auto e = elements();
    return e.empty() ? int16_t(0) : e.front()->index();
}

int16_t ControlArray::ubound() const
{
    m_form->load();
    auto e = elements();
    // An empty array has bounds 0 and -1, so a loop from lower to upper bound runs no times.
    return e.empty() ? int16_t(-1) : e.back()->index();
}

bool ControlArray::exists(int16_t index) const
{
    m_form->load();
    return m_form->findControl(m_name, index) != nullptr;
}

Control &ControlArray::operator()(int16_t index) const
{
    return m_form->control(m_name, index);
}

void ControlArray::forEach(const std::function<void(Control &)> &fn) const
{
    m_form->load();
    // The loop runs over a list of its own, so fn may add or remove elements of the array on the
    // way.
    for (const auto &c : elements())
        fn(*c);
}

Qt::CursorShape cursorShapeOf(int16_t pointer)
{
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 99: return Qt::PointingHandCursor;
    // 0, 1, 4 and any number not listed give the arrow.
    default: return Qt::ArrowCursor;
    }
}

} // namespace qor::forms
