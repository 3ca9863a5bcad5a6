/*
 * Runs a form from its first use to its unloading: builds the window, applies the design, passes
 * Qt's window, key and paint events to the form's handlers and tears the window down again.
 * Property accessors such as left() load the form first, so a mere read can create the window and
 * fire Load. Position and size are kept in twips for the outer frame; applyGeometry turns them
 * into client pixels, and syncFromWindow turns a user's move or resize back. While m_loading is
 * set the layout steps return early, and load() runs them once at the end. After an unload the
 * object remains and can load again.
 */
#include "forms/Form.h"

#include "forms/Colors.h"
#include "forms/Buttons.h"
#include "forms/EventErrors.h"
#include "forms/FontObject.h"
#include "forms/Forms.h"
#include "forms/KeyCodes.h"
#include "forms/ModalNotice.h"
#include "forms/Preparation.h"
#include "forms/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace qor::forms {

// The top-level window of a form: the menu bar (when the form has one) above the client area. The
// form's events that Qt raises here enter their handlers through runQtEvent.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form *form) : m_form(form)
    {
        m_client = new QWidget(this);
        m_client->setAutoFillBackground(true);
        m_client->installEventFilter(this);
        // The form decides when the window goes: destroyWindow() or the destructor deletes it, not
        // Qt's close handling.
        setAttribute(Qt::WA_DeleteOnClose, false);
        // A click never gives the window the focus: a click on a control that takes none (a
        // label, an up/down button) leaves the focus where it was.
        setFocusPolicy(Qt::TabFocus);
    }
    QWidget *client() const { return m_client; }
    void setMenuBar(QMenuBar *bar)
    {
        m_menuBar = bar;
        bar->setParent(this);
        bar->show();
        layoutChildren();
    }
    // Taken from the size hint rather than the bar's current height, so it does not depend on the
    // bar having been laid out yet.
    int menuHeight() const { return m_menuBar ? m_menuBar->sizeHint().height() : 0; }
    Form *m_form;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        // Qt must not close the window by itself, because a handler may refuse. If the form
        // agrees, close() hides the window and schedules its deletion.
        e->ignore();
        if (m_form && !m_form->isUnloading())
            runQtEvent([this] { m_form->close(UnloadMode::FormControlMenu); });
    }
    bool event(QEvent *e) override
    {
        const bool handled = QWidget::event(e);
        const bool activation = e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate;
        if (activation && m_form && !m_form->isUnloading()) {
            Form *form = m_form;
            runQtEvent([&] { form->fire(e->type() == QEvent::WindowActivate ? form->Activate : form->Deactivate); });
        }
        return handled;
    }
    // The client area covers the window, so its paint is the form's paint.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Watches without consuming: false lets the client area go on to paint its background as
        // usual.
        if (watched == m_client && e->type() == QEvent::Paint)
            queuePaint();
        return false;
    }
    // Several paint events before the next turn of the event loop give one Paint. The flag is
    // cleared before the handler runs, so painting caused by the handler can queue another round.
    // The form is tested again inside the timer because it may have been unloaded in between.
    void queuePaint()
    {
        if (m_form && !m_paintQueued) {
            m_paintQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_paintQueued = false;
                if (m_form)
                    m_form->firePaint();
            });
        }
    }
    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        layoutChildren();
        if (m_form) {
            // Only a resize from outside the program is read back. After applyGeometry the twips
            // are already set, and recomputing them from whole pixels could lose a fraction. The
            // sync comes before the layout and the handler, so that Resize sees the new size.
            if (e->spontaneous())
                m_form->syncFromWindow();
            m_form->layoutAligned();
            // Code that sizes the window gets its error back; the user's resize is Qt's event.
            if (e->spontaneous())
                runQtEvent([this] { m_form->fire(m_form->Resize); });
            else
                m_form->fire(m_form->Resize);
        }
    }
    void moveEvent(QMoveEvent *e) override
    {
        QWidget::moveEvent(e);
        if (m_form && e->spontaneous())
            m_form->syncFromWindow();
    }
    void keyPressEvent(QKeyEvent *e) override { formKey(e, true); }
    void keyReleaseEvent(QKeyEvent *e) override { formKey(e, false); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QWidget::mouseReleaseEvent(e);
        if (m_form && e->button() == Qt::LeftButton)
            runQtEvent([this] { m_form->fire(m_form->Click); });
    }

public:
    // Also called directly: a hidden window gets its resize event only when it is shown.
    void layoutChildren()
    {
        // The bar takes its height from the top and the client area gets the rest: a window 214
        // pixels high with a 22 pixel bar leaves 192.
        const int mh = menuHeight();
        if (m_menuBar)
            m_menuBar->setGeometry(0, 0, width(), mh);
        m_client->setGeometry(0, mh, width(), height() - mh);
    }

private:
    // Keys that reach the window itself: a key no control took, or a key with no control focused.
    void formKey(QKeyEvent *e, bool down)
    {
        if (!m_form)
            return;
        // A handler may unload or destroy the form, and the window with it. The guarded pointer is
        // tested before the window's members are touched again for KeyPress.
        QPointer<FormWindow> self(this);
        // Enter presses the default button and Escape the cancel button, before the form's own key
        // events. The first match in the order of controls() that is enabled and visible wins, and
        // the form then gets no KeyDown for that key. Without such a button the key goes on as an
        // ordinary one.
        if (down && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape)) {
            const bool enter = e->key() != Qt::Key_Escape;
            for (const auto &c : m_form->controls()) {
                auto *b = dynamic_cast<CommandButton *>(c.get());
                if (b && (enter ? b->isDefault() : b->isCancel()) && b->widget() && b->widget()->isEnabled() &&
                    b->widget()->isVisible()) {
                    runQtEvent([b] { b->press(); });
                    return;
                }
            }
        }
        if (m_form->m_controlKey == e) {
            m_form->m_controlKey = nullptr;
            return; // a control's key: its own path already ran the form's key preview
        }
        int16_t code = keyCodeOf(*e), shift = shiftState(e->modifiers());
        runQtEvent([&] {
            if (down && m_form->KeyDown)
                m_form->KeyDown(code, shift);
            if (!down && m_form->KeyUp)
                m_form->KeyUp(code, shift);
        });
        // KeyPress follows a key press only, and not when the code is 0, the value by which
        // previewKey() also recognises a key that a handler has used up.
        if (!self || !m_form || !down || code == 0)
            return;
        int16_t ascii = keyAsciiOf(*e);
        if (ascii && m_form->KeyPress)
            runQtEvent([&] { m_form->KeyPress(ascii); });
    }

    QWidget *m_client;
    QPointer<QMenuBar> m_menuBar;
    bool m_paintQueued = false;
};

namespace {
// Form.Controls: the loaded controls in design order, 0-based.
class ControlsObject : public DispatchObject {
public:
    // Both members look at form.controls() on each call and keep no copy, so the count and the
    // items follow controls that are added or removed later.
    explicit ControlsObject(Form &form)
    {
        addProperty(Mid::Count, "Count", [&form](Args &) { return Variant(int16_t(form.controls().size())); });
        addProperty(Mid::Value, "Item", [&form](Args &a) {
            if (a.empty())
                raiseError(ErrNo::InvalidCall);
            const int i = a[0].toInt32();
            // With three controls the valid indexes are 0 to 2; 3 and -1 both raise the error
            // instead of reaching the vector.
            if (i < 0 || i >= int(form.controls().size()))
                raiseError(ErrNo::SubscriptOutOfRange);
            return Variant(ObjectRef(form.controls()[size_t(i)]));
        });
    }
};
} // namespace

// Registers the late-bound members but creates no window and does not run the design: both wait
// for load(), which also sets the window values again.
Form::Form(QString name, Design design)
    : m_name(std::move(name)), m_design(std::move(design)), m_backColor(SysColor::ButtonFace),
      m_foreColor(SysColor::ButtonText), m_font(FontObject::create())
{
    auto num = [](const Variant &v) { return v.toSingle(); };
    // Adapts plain getters and setters to the argument-taking form of addProperty. An empty s
    // leaves the Setter empty too, as for Name and hWnd, which have nothing to write.
    auto prop = [this](DispId id, const QString &n, std::function<Variant()> g, std::function<void(const Variant &)> s) {
        Setter set;
        if (s)
            set = [s](Args &, const Variant &v) { s(v); };
        addProperty(id, n, [g](Args &) { return g(); }, set);
    };
    prop(Mid::Name, "Name", [this] { return Variant(m_name); }, {});
    prop(Mid::Caption, "Caption", [this] { return Variant(caption()); }, [this](const Variant &v) { setCaption(v.toString()); });
    prop(Mid::Tag, "Tag", [this] { return Variant(tag()); }, [this](const Variant &v) { setTag(v.toString()); });
    prop(Mid::Left, "Left", [this] { return Variant(left()); }, [this, num](const Variant &v) { setLeft(num(v)); });
    prop(Mid::Top, "Top", [this] { return Variant(top()); }, [this, num](const Variant &v) { setTop(num(v)); });
    prop(Mid::Width, "Width", [this] { return Variant(width()); }, [this, num](const Variant &v) { setWidth(num(v)); });
    prop(Mid::Height, "Height", [this] { return Variant(height()); }, [this, num](const Variant &v) { setHeight(num(v)); });
    prop(Mid::ScaleWidth, "ScaleWidth", [this] { return Variant(scaleWidth()); }, {});
    prop(Mid::ScaleHeight, "ScaleHeight", [this] { return Variant(scaleHeight()); }, {});
    prop(Mid::Visible, "Visible", [this] { return Variant(visible()); }, [this](const Variant &v) { setVisible(bool(v.toBool())); });
    prop(Mid::Enabled, "Enabled", [this] { return Variant(enabled()); }, [this](const Variant &v) { setEnabled(bool(v.toBool())); });
    // The ids are shared between unlike members: Mid::Style stands for WindowState here and
    // Mid::Default for KeyPreview below. The string tells which member is meant.
    prop(Mid::Style, "WindowState", [this] { return Variant(windowState()); }, [this](const Variant &v) { setWindowState(v.toInt16()); });
    prop(Mid::BackColor, "BackColor", [this] { return Variant(backColor()); }, [this](const Variant &v) { setBackColor(v.toInt32()); });
    prop(Mid::ForeColor, "ForeColor", [this] { return Variant(foreColor()); }, [this](const Variant &v) { setForeColor(v.toInt32()); });
    prop(Mid::MousePointer, "MousePointer", [this] { return Variant(mousePointer()); }, [this](const Variant &v) { setMousePointer(v.toInt16()); });
    prop(Mid::HWnd, "hWnd", [this] { return Variant(hWnd()); }, {});
    prop(Mid::Default, "KeyPreview", [this] { return Variant(keyPreview()); }, [this](const Variant &v) { setKeyPreview(bool(v.toBool())); });
    auto setIconV = [this](Args &, const Variant &v) { setIcon(pictureOf(v)); };
    addProperty(Mid::Picture, "Icon", [this](Args &) { return Variant(ObjectRef(icon())); }, setIconV, setIconV);
    auto setFontV = [this](Args &, const Variant &v) {
        // An object of another class gives a null pointer from the cast and is refused as a type
        // mismatch, before setFont() could report it as an unset object.
        auto f = std::dynamic_pointer_cast<FontObject>(v.toObject());
        if (!f)
            raiseError(ErrNo::TypeMismatch);
        setFont(f);
    };
    addProperty(Mid::Font, "Font", [this](Args &) { return Variant(ObjectRef(font())); }, setFontV, setFontV);
    addMethod(Mid::ShowOpen, "Show", [this](Args &a) {
        show(a.empty() || a[0].isMissing() ? int16_t(0) : a[0].toInt16());
        return Variant();
    });
    addMethod(Mid::Remove, "Hide", [this](Args &) { hide(); return Variant(); });
    addMethod(Mid::Refresh, "Refresh", [this](Args &) { refresh(); return Variant(); });
    addMethod(Mid::Move, "Move", [this](Args &a) {
        // An omitted argument keeps the current value: Move with only 100 changes the left edge
        // and passes on the present top, width and height.
        auto at = [&](size_t i, float d) { return a.size() > i && !a[i].isMissing() ? a[i].toSingle() : d; };
        move(at(0, left()), at(1, top()), at(2, width()), at(3, height()));
        return Variant();
    });
    addProperty(Mid::Item, "Controls", [this](Args &a) -> Variant {
        // Needed before the collection is read, since the design creates the controls. It does
        // nothing when the form is already loaded or loading.
        load();
        auto controls = std::make_shared<ControlsObject>(*this);
        if (a.empty())
            return Variant(ObjectRef(controls));
        return controls->item(a[0]);
    });
}

Form::~Form()
{
    // A modal show waiting for this form returns: the window it waits for is gone.
    if (m_modalLoop) {
        *m_destroyedWhileModal = true;
        m_modalLoop->exit();
    }
    if (m_window) {
        // Cleared before the delete so that events raised while the window is being destroyed find
        // no form to call.
        m_window->m_form = nullptr;
        delete m_window.data();
    }
    for (const auto &c : m_controls)
        c->detach();
    Forms::detail::removed(this);
}

void Form::design()
{
    if (m_design)
        m_design(*this);
}

void Form::ensureLoaded()
{
    // The m_loading test lets the design use the ordinary setters: they reach the new window
    // directly instead of starting a second load.
    if (!m_loaded && !m_loading)
        load();
}

void Form::load()
{
    if (m_loaded || m_loading)
        return;
    // Set before the window and the design, so that accessors called on the way do not load again
    // and geometry, tab order and alignment wait until the design is complete.
    m_loading = true;
    waitForPreparation();
    // Window values start again from the design.
    m_caption = m_name;
    m_tag.clear();
    m_left = m_top = 0;
    m_width = 4800;
    m_height = 3600;
    m_visible = false;
    m_enabled = true;
    m_windowState = 0;
    m_icon.reset();
    m_keyPreview = false;
    m_backColor = SysColor::ButtonFace;
    m_foreColor = SysColor::ButtonText;
    m_font = FontObject::create();
    m_mousePointer = 0;
    m_shownOnce = false;
    m_positionFromCode = false;
    // Must exist before design() runs, because setters such as setCaption() write to the window
    // straight away.
    m_window = new FormWindow(this);
    m_window->setObjectName(m_name);
    try {
        design();
    } catch (...) {
        // A failed design leaves the form unloaded: destroyWindow() drops the controls made so far
        // and the window, and the caller gets the error. A later use can try again.
        m_loading = false;
        destroyWindow();
        throw;
    }
    // Has to be cleared here: applyGeometry, applyTabOrder and layoutAligned below do nothing
    // while it is set.
    m_loading = false;
    m_loaded = true;
    applyWindowFlags();
    applyGeometry();
    m_window->setWindowTitle(m_caption);
    // Repeated for a design that set no colour, so that the default also reaches the client area's
    // palette.
    setBackColor(m_backColor);
    m_window->setFont(m_font->qfont());
    applyTabOrder();
    layoutAligned();
    Forms::detail::added(this);
    // Comes last, so the handler finds a form that is marked loaded, laid out and registered. An
    // error in it goes to whoever caused the load, since fire() catches nothing.
    fire(Load);
}

void Form::fire(const std::function<void()> &ev)
{
    if (ev)
        ev();
}

void Form::firePaint()
{
    // Tested on arrival because the paint was queued: the form may have been hidden or unloaded
    // since.
    if (m_loaded && m_window && m_window->isVisible())
        runQtEvent([this] { fire(Paint); });
}

void Form::adopt(const ControlRef &c)
{
    // The new control goes to the end of the tab order, one past the highest index in use. With
    // indexes 0, 4 and 2 it gets 5; the first control gets 0.
    int16_t next = 0;
    for (const auto &o : m_controls)
        next = std::max<int16_t>(next, int16_t(o->tabIndex() + 1));
    m_controls.push_back(c);
    c->setTabIndexValue(next);
}

Control &Form::control(const QString &name, int16_t index)
{
    ensureLoaded();
    if (auto c = findControl(name, index))
        return *c;
    // Reached when no exact match exists. A control of the same name means that only the index was
    // wrong, which is a different error from an unknown name.
    for (const auto &c : m_controls)
        if (c->name().compare(name, Qt::CaseInsensitive) == 0)
            raiseError(kNoSuchArrayElement, {}, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    raiseError(ErrNo::NotSupported, {}, QStringLiteral("Method or data member not found: %1").arg(name));
}

ControlRef Form::findControl(const QString &name, int16_t index) const
{
    // Names are compared without regard to case. Unlike control(), this does not load the form and
    // answers null when nothing matches.
    for (const auto &c : m_controls)
        if (c->index() == index && c->name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

ControlArray Form::array(const QString &name)
{
    ensureLoaded();
    return ControlArray(*this, name);
}

Control *Form::activeControl()
{
    QWidget *f = QApplication::focusWidget();
    // The focus can sit on an inner widget of a control, so ancestors count as well. The result is
    // null when the focus is outside this form's controls.
    for (const auto &c : m_controls)
        if (c->widget() && f && (c->widget() == f || c->widget()->isAncestorOf(f)))
            return c.get();
    return nullptr;
}

QWidget *Form::window() const { return m_window; }
QWidget *Form::clientArea() const { return m_window ? m_window->client() : nullptr; }

void Form::setMenuBar(QMenuBar *bar)
{
    m_menuBar = bar;
    if (m_window)
        m_window->setMenuBar(bar);
    // The bar takes height from the client area, so the children and aligned controls are placed
    // again. During a load this waits for load()'s own call.
    applyGeometry();
}

// Lifecycle.

void Form::show(int16_t modal, Form *owner)
{
    ensureLoaded();
    // A visible window is refused before owner, position or modality change.
    if (modal && m_window->isVisible())
        raiseError(400, {}, QStringLiteral("Form already displayed; can't show modally"));
    if (owner && owner != this) {
        owner->ensureLoaded();
        m_owner = owner;
        // The flags are handed back to setParent because without them the window would become a
        // child drawn inside the owner instead of a window of its own.
        const auto flags = m_window->windowFlags();
        m_window->setParent(owner->window(), flags);
    }
    // The design's start-up position, once the size is set; a position code gave is kept.
    if (!m_shownOnce && !m_positionFromCode) {
        // Start-up 2 centres on the screen and 1 on the owner, or on the screen when there is
        // none. With an owner at left 1000 and 6000 wide, a form 4000 wide lands at 1000 + (6000 -
        // 4000) / 2 = 2000. Other values leave the position alone.
        if (m_startUp == 2 || (m_startUp == 1 && !m_owner)) {
            m_left = float(int((Screen::width() - m_width) / 2));
            m_top = float(int((Screen::height() - m_height) / 2));
        } else if (m_startUp == 1 && m_owner) {
            m_left = m_owner->left() + (m_owner->width() - m_width) / 2;
            m_top = m_owner->top() + (m_owner->height() - m_height) / 2;
        }
        applyGeometry();
    }
    if (modal)
        ModalNotice::opening();
    m_visible = true;
    m_window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->update();
    if (!m_shownOnce) {
        m_shownOnce = true;
        QPointer<FormWindow> w = m_window;
        // Waits for the event loop so that the window has had a chance to draw. The window pointer
        // is tested first: if the form was unloaded in the meantime, its link is cleared and no
        // picture is taken.
        QTimer::singleShot(0, m_window, [this, w] {
            if (w && w->m_form == this)
                screenshot(QStringLiteral("shown"));
        });
    }
    if (modal) {
        // show() stays in this nested loop, with events still delivered, until hide(),
        // destroyWindow() or the destructor ends it. The destroyed flag lives on the stack because
        // the form's own fields cannot be read once the form is gone.
        QEventLoop loop;
        bool destroyed = false;
        m_modalLoop = &loop;
        m_destroyedWhileModal = &destroyed;
        loop.exec();
        if (destroyed)
            return; // the form went away while it was shown: nothing of it is left to touch
        m_modalLoop = nullptr;
        m_destroyedWhileModal = nullptr;
    }
}

void Form::hide()
{
    ensureLoaded();
    // Ends the modal wait but keeps the form loaded, so the code after a modal show can still read
    // its values. The picture is taken while the window is still up.
    if (m_modalLoop) {
        screenshot(QStringLiteral("closed"));
        m_modalLoop->exit();
    }
    m_visible = false;
    m_window->hide();
}

bool Form::close(int16_t unloadMode)
{
    if (!m_loaded || m_unloading)
        return true; // unloading a form that is not loaded, or already unloading, does nothing
    // Guards against re-entry: a handler below that unloads the same form gets an immediate true
    // instead of a second round of events.
    m_unloading = true;
    int16_t cancel = 0;
    // QueryUnload is asked first, and Unload runs only if it did not object. A nonzero cancel from
    // either keeps the form loaded and makes close() return false.
    if (QueryUnload)
        QueryUnload(cancel, unloadMode);
    if (cancel == 0 && Unload)
        Unload(cancel);
    if (cancel != 0) {
        m_unloading = false;
        return false;
    }
    destroyWindow();
    m_unloading = false;
    return true;
}

void Form::destroyWindow()
{
    if (m_modalLoop) {
        screenshot(QStringLiteral("closed"));
        m_modalLoop->exit();
    }
    // Windows this form owns stay: their forms are unloaded on their own.
    for (Form *f : Forms::all())
        if (f->m_owner == this) {
            f->m_owner = nullptr;
            // Detached because Qt deletes child windows together with their parent, which would
            // take the windows of other forms along. Passing the flags keeps their frame and
            // buttons.
            if (f->m_window)
                f->m_window->setParent(nullptr, f->m_window->windowFlags());
        }
    // Emptied before the controls are detached, so that code reached from detach() no longer finds
    // them in the form.
    auto controls = std::move(m_controls);
    m_controls.clear();
    for (const auto &c : controls)
        c->detach();
    if (m_window) {
        m_window->hide();
        // The window lives on until the event loop deletes it; without its link, late events do
        // not reach the form.
        m_window->m_form = nullptr;
        // Deferred: we may be inside one of the window's own events.
        m_window->deleteLater();
    }
    m_window = nullptr;
    m_menuBar = nullptr;
    m_owner = nullptr;
    m_loaded = false;
    m_visible = false;
    Forms::detail::removed(this);
}

void Form::refresh()
{
    ensureLoaded();
    // Repaints the whole window at once, whereas paintPending() delivers only an update that is
    // already waiting.
    m_window->repaint();
}

void Form::paintPending()
{
    // Qt gathers the dirty regions of a window and asks for them with one posted update request.
    if (m_window && m_window->isVisible())
        QCoreApplication::sendPostedEvents(m_window, QEvent::UpdateRequest);
}

// Window properties.

QString Form::caption() { ensureLoaded(); return m_caption; }
void Form::setCaption(const QString &c)
{
    // Loading has to come first here and in the other setters: load() resets these values, so one
    // stored earlier would be overwritten.
    ensureLoaded();
    m_caption = c;
    m_window->setWindowTitle(c);
}
QString Form::tag() { ensureLoaded(); return m_tag; }
void Form::setTag(const QString &t) { ensureLoaded(); m_tag = t; }
float Form::left() { ensureLoaded(); return m_left; }
float Form::top() { ensureLoaded(); return m_top; }
float Form::width() { ensureLoaded(); return m_width; }
float Form::height() { ensureLoaded(); return m_height; }
void Form::setLeft(float v) { move(v, top()); }
void Form::setTop(float v) { move(left(), v); }
// Passes false because a new size is no choice of position: the start-up centring in show() still
// applies, unlike after setLeft() or move().
void Form::setWidth(float v) { placeWindow(left(), top(), v, height(), false); }
void Form::setHeight(float v) { placeWindow(left(), top(), width(), v, false); }
void Form::move(float l, float t) { move(l, t, width(), height()); }
void Form::move(float l, float t, float w, float h) { placeWindow(l, t, w, h, true); }

void Form::placeWindow(float l, float t, float w, float h, bool positioned)
{
    ensureLoaded();
    // Checked before any field changes, so a refused call leaves the form as it was. Zero is
    // allowed.
    if (w < 0 || h < 0)
        raiseError(ErrNo::InvalidPropertyValue);
    m_left = l;
    m_top = t;
    m_width = w;
    m_height = h;
    // A position from the design does not count as given by code; otherwise show() would skip the
    // start-up position.
    if (positioned && !m_loading)
        m_positionFromCode = true;
    applyGeometry();
}

void Form::nonClient(int &border, int &caption) const
{
    // Fixed pixel sizes stand for the frame rather than the real one. applyGeometry subtracts them
    // and syncFromWindow adds them back, so both must use the same numbers.
    switch (m_borderStyle) {
    case 0: border = 0; caption = 0; break;
    case 4: case 5: border = 3; caption = 16; break;
    default: border = 3; caption = 20; break;
    }
}

void Form::applyGeometry()
{
    if (!m_window || m_loading)
        return;
    int b, c;
    nonClient(b, c);
    // From outer size to client size: with border style 2, an outer 320 by 240 pixels becomes 320
    // - 6 = 314 by 240 - 6 - 20 = 214. The lower bound keeps a tiny form from going negative.
    const int w = std::max(0, twipsToPixels(m_width) - 2 * b);
    const int h = std::max(0, twipsToPixels(m_height) - 2 * b - c);
    const bool fixed = m_borderStyle == 1 || m_borderStyle == 3 || m_borderStyle == 4 || m_borderStyle == 0;
    if (fixed)
        m_window->setFixedSize(w, h);
    else {
        // Lifts the limits that an earlier setFixedSize left behind, which would otherwise hold
        // the resize to the old size.
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->resize(w, h);
    }
    m_window->move(twipsToPixels(m_left) + b, twipsToPixels(m_top) + b + c);
    // Goes before layoutAligned(), which measures the areas that are set here.
    m_window->layoutChildren();
    layoutAligned();
}

void Form::syncFromWindow()
{
    if (!m_window)
        return;
    int b, c;
    nonClient(b, c);
    const QRect g = m_window->geometry();
    m_left = pixelsToTwips(g.x() - b);
    m_top = pixelsToTwips(g.y() - b - c);
    m_width = pixelsToTwips(g.width() + 2 * b);
    m_height = pixelsToTwips(g.height() + 2 * b + c);
}

float Form::scaleWidth()
{
    ensureLoaded();
    int b, c;
    nonClient(b, c);
    // Derived from the stored width and not from the widget, so the design can already ask for it
    // while the window has not been sized.
    return pixelsToTwips(std::max(0, twipsToPixels(m_width) - 2 * b));
}

float Form::scaleHeight()
{
    ensureLoaded();
    int b, c;
    nonClient(b, c);
    const int mh = m_window ? m_window->menuHeight() : 0;
    return pixelsToTwips(std::max(0, twipsToPixels(m_height) - 2 * b - c - mh));
}

void Form::setBorderStyle(int16_t s)
{
    if (s < 0 || s > 5)
        raiseError(ErrNo::InvalidPropertyValue);
    m_borderStyle = s;
    // Styles 3 and 4 switch off both size buttons, and 3 also the taskbar entry. Only fields
    // change here; load() gives them to the window through applyWindowFlags().
    if (s == 3 || s == 4) {
        m_minButton = m_maxButton = false;
        if (s == 3)
            m_showInTaskbar = false;
    }
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags f = m_showInTaskbar ? Qt::Window : Qt::Tool;
    if (m_borderStyle == 0) {
        f |= Qt::FramelessWindowHint;
    } else {
        // The customize hint turns off Qt's default decorations, so the window gets just the ones
        // named here. Without a control box the minimize and maximize buttons are left out too.
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_controlBox)
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_controlBox && m_minButton)
            f |= Qt::WindowMinimizeButtonHint;
        if (m_controlBox && m_maxButton)
            f |= Qt::WindowMaximizeButtonHint;
    }
    m_window->setWindowFlags(f);
}

bool Form::visible() { ensureLoaded(); return m_visible; }
void Form::setVisible(bool on)
{
    if (on)
        show();
    else
        hide();
}
bool Form::enabled() { ensureLoaded(); return m_enabled; }
void Form::setEnabled(bool on)
{
    ensureLoaded();
    m_enabled = on;
    m_window->setEnabled(on);
}
int16_t Form::windowState() { ensureLoaded(); return m_windowState; }
void Form::setWindowState(int16_t s)
{
    ensureLoaded();
    if (s < 0 || s > 2)
        raiseError(ErrNo::InvalidPropertyValue);
    // The getter answers this stored value, not the state the window is in at the moment.
    m_windowState = s;
    m_window->setWindowState(s == 1 ? Qt::WindowMinimized : s == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}
PictureRef Form::icon() { ensureLoaded(); return m_icon; }
void Form::setIcon(PictureRef p)
{
    ensureLoaded();
    m_icon = std::move(p);
    // A null or empty picture removes the icon.
    m_window->setWindowIcon(m_icon && !m_icon->isEmpty() ? QIcon(m_icon->pixmap()) : QIcon());
}
bool Form::keyPreview() { ensureLoaded(); return m_keyPreview; }
void Form::setKeyPreview(bool on) { ensureLoaded(); m_keyPreview = on; }
int32_t Form::backColor() { ensureLoaded(); return m_backColor; }
void Form::setBackColor(int32_t c)
{
    ensureLoaded();
    m_backColor = c;
    // Only the client area is coloured; the menu bar keeps its own palette.
    QPalette p = m_window->client()->palette();
    p.setColor(QPalette::Window, oleToColor(c));
    m_window->client()->setPalette(p);
}
int32_t Form::foreColor() { ensureLoaded(); return m_foreColor; }
void Form::setForeColor(int32_t c) { ensureLoaded(); m_foreColor = c; }
FontRef Form::font() { ensureLoaded(); return m_font; }
void Form::setFont(FontRef f)
{
    ensureLoaded();
    if (!f)
        raiseError(ErrNo::ObjectNotSet);
    m_font = std::move(f);
    m_window->setFont(m_font->qfont());
}
int16_t Form::mousePointer() { ensureLoaded(); return m_mousePointer; }
void Form::setMousePointer(int16_t p)
{
    ensureLoaded();
    if (p < 0 || (p > 15 && p != 99))
        raiseError(ErrNo::InvalidPropertyValue);
    m_mousePointer = p;
    // 0 drops the window's own cursor, so that it takes the inherited one again.
    if (p == 0)
        m_window->unsetCursor();
    else
        m_window->setCursor(cursorShapeOf(p));
}
int32_t Form::hWnd()
{
    ensureLoaded();
    // Asking for the id makes Qt create the native window if there is none yet. The mask keeps the
    // low 31 bits, so the result is not negative.
    return int32_t(m_window->winId() & 0x7FFFFFFF);
}

// Keyboard.

bool Form::previewKey(bool down, int16_t &keyCode, int16_t &shift)
{
    if (!m_keyPreview)
        return false;
    const auto &ev = down ? KeyDown : KeyUp;
    if (!ev)
        return false;
    // The arguments are references, so the caller sees what the handler changed. A code of 0
    // afterwards means that the key is used up, reported as true. Errors pass to the caller.
    ev(keyCode, shift);
    return keyCode == 0;
}

bool Form::previewKeyPress(int16_t &keyAscii)
{
    if (!m_keyPreview || !KeyPress)
        return false;
    KeyPress(keyAscii);
    return keyAscii == 0;
}

void Form::renumberTabIndex(Control &moved, int16_t newIndex)
{
    std::vector<Control *> order;
    for (const auto &c : m_controls)
        if (c.get() != &moved && c->memberId("TabIndex"))
            order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(), [](Control *a, Control *b) { return a->tabIndex() < b->tabIndex(); });
    // An index past the end puts the control last. Moving D to 1 among A, B, C, D sorts the others
    // as A, B, C, inserts D after A and numbers A, D, B, C from 0 to 3, which closes gaps and
    // duplicates.
    const size_t at = std::min<size_t>(size_t(newIndex), order.size());
    order.insert(order.begin() + long(at), &moved);
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->setTabIndexValue(int16_t(i));
    applyTabOrder();
}

void Form::applyTabOrder()
{
    if (m_loading)
        return;
    std::vector<Control *> order;
    for (const auto &c : m_controls)
        if (c->widget() && c->widget()->focusPolicy() != Qt::NoFocus)
            order.push_back(c.get());
    // The stable sort keeps controls with equal indexes in the order of m_controls.
    std::stable_sort(order.begin(), order.end(), [](Control *a, Control *b) { return a->tabIndex() < b->tabIndex(); });
    // Chains neighbours from front to back, as Qt expects. With fewer than two controls there is
    // nothing to link.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

void Form::layoutAligned()
{
    if (m_loading || !m_window)
        return;
    std::map<QWidget *, std::array<int, 4>> used;
    for (const auto &c : m_controls) {
        if (!c->align() || !c->widget() || !c->widget()->parentWidget())
            continue;
        QWidget *area = c->widget()->parentWidget();
        // Each parent widget has its own four numbers, starting at zero, so controls in different
        // containers do not take room from each other. Within one container, the order of
        // m_controls decides who is placed first.
        auto &u = used[area];
        c->alignIn(u[0], u[1], u[2], u[3], area->size());
    }
}

void Form::screenshot(const QString &what)
{
    const QString dir = qEnvironmentVariable("QOR_SCREENSHOT_DIR");
    if (dir.isEmpty() || !m_window)
        return;
    // One count for all forms of the process, so file names sort in the order taken: the first
    // picture of a form named Main is 001-Main-shown.png.
    static int sequence = 0;
    QDir().mkpath(dir);
    const QString file = QDir(dir).filePath(
        QStringLiteral("%1-%2-%3.png").arg(++sequence, 3, 10, QChar('0')).arg(m_name, what));
    m_window->grab().save(file, "PNG");
}

} // namespace qor::forms
