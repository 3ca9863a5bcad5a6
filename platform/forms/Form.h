#pragma once
#include "forms/Control.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QMenuBar;

namespace qor::forms {

class FormWindow;

// Unload modes of QueryUnload.
namespace UnloadMode {
inline constexpr int16_t FormControlMenu = 0; // the user: close box, system menu, Alt+F4
inline constexpr int16_t FormCode = 1;        // Unload from code
inline constexpr int16_t AppWindows = 2;      // the session ends
inline constexpr int16_t AppTaskManager = 3;  // the task manager ends the program
inline constexpr int16_t FormOwner = 5;       // the owner form closes
} // namespace UnloadMode

// A form: a top-level window built from its design on first use (implicit load), with the
// platform's lifecycle: Load, QueryUnload(Cancel, UnloadMode), Unload(Cancel), destruction that
// is safe from inside the form's own events, and re-creation from the design on the next use.
// Form-level C++ members of a derived form survive an unload; controls and window properties
// start again from the design.
class Form : public DispatchObject {
public:
    using Design = std::function<void(Form &)>;
    explicit Form(QString name, Design design = {});
    ~Form() override;
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    const QString &name() const { return m_name; }
    QString typeName() const override { return m_name; }

    bool isLoaded() const { return m_loaded; }
    // Loads the form when it is not loaded (runs the design and Load).
    void load();
    // 0 modeless, 1 modal: a modal show returns when the form is hidden or unloaded.
    void show(int16_t modal = 0, Form *owner = nullptr);
    void hide();
    // Unload from code: QueryUnload with mode 1, then Unload. False when a handler cancelled.
    bool unload() { return close(UnloadMode::FormCode); }
    bool close(int16_t unloadMode);
    void refresh();
    // Paints now what is waiting to be painted, nothing else; a form not shown is left alone.
    void paintPending();
    bool isModal() const { return m_modalLoop != nullptr; }
    bool isUnloading() const { return m_unloading; }

    // Window properties; touching any of them loads the form.
    QString caption();
    void setCaption(const QString &c);
    QString tag();
    void setTag(const QString &t);
    float left();
    float top();
    float width();
    float height();
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    // The inner area in twips.
    float scaleWidth();
    float scaleHeight();
    bool visible();
    void setVisible(bool on);
    bool enabled();
    void setEnabled(bool on);
    int16_t windowState();
    void setWindowState(int16_t s);
    PictureRef icon();
    void setIcon(PictureRef p);
    bool keyPreview();
    void setKeyPreview(bool on);
    int32_t backColor();
    void setBackColor(int32_t c);
    int32_t foreColor();
    void setForeColor(int32_t c);
    FontRef font();
    void setFont(FontRef f);
    int16_t mousePointer();
    void setMousePointer(int16_t p);
    int32_t hWnd();

    // Design settings (set in the design; they take effect at the next show).
    // Border: 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window.
    void setBorderStyle(int16_t s);
    int16_t borderStyle() const { return m_borderStyle; }
    void setControlBox(bool on) { m_controlBox = on; }
    void setMinButton(bool on) { m_minButton = on; }
    void setMaxButton(bool on) { m_maxButton = on; }
    void setShowInTaskbar(bool on) { m_showInTaskbar = on; }
    // 0 manual, 1 centre over the owner, 2 centre on the screen: applied when the form is first
    // shown, with the size it has then, unless code gave it a position (Left, Top, Move).
    void setStartUpPosition(int16_t p) { m_startUp = p; }

    // Controls. add() is used in the design; the container is the form when none is given.
    template <class T>
    T &add(const QString &name, int16_t index = -1, Control *container = nullptr)
    {
        auto c = std::make_shared<T>(*this, name, index, container);
        adopt(c);
        return *c;
    }
    // A control by name (without regard to case) and index; loads the form. A missing element
    // of an array raises 340, an unknown name 438.
    Control &control(const QString &name, int16_t index = -1);
    template <class T>
    T &ctl(const QString &name, int16_t index = -1)
    {
        auto *t = dynamic_cast<T *>(&control(name, index));
        if (!t)
            raiseError(ErrNo::TypeMismatch);
        return *t;
    }
    ControlArray array(const QString &name);
    // The loaded controls in design order (without loading the form).
    const std::vector<ControlRef> &controls() const { return m_controls; }
    ControlRef findControl(const QString &name, int16_t index) const;
    Control *activeControl();

    QWidget *window() const;
    // Where the form's controls live (below the menu bar).
    QWidget *clientArea() const;
    // The menu-bar stand-in places its bar here.
    void setMenuBar(QMenuBar *bar);

    // Events. Activate and Deactivate: the window gains or loses the activation (to another window
    // of the program or of another program).
    std::function<void()> Load, Paint, Activate, Deactivate, Resize, Click;
    std::function<void(int16_t &cancel, int16_t unloadMode)> QueryUnload;
    std::function<void(int16_t &cancel)> Unload;
    std::function<void(int16_t &keyCode, int16_t &shift)> KeyDown, KeyUp;
    std::function<void(int16_t &keyAscii)> KeyPress;

    // The keyboard path of a control (key preview first). True when the key is swallowed.
    bool previewKey(bool down, int16_t &keyCode, int16_t &shift);
    bool previewKeyPress(int16_t &keyAscii);
    // The control key path marks the event it handled, so that the window does not run the form's
    // key events a second time when the control leaves the key to its parent.
    void markControlKey(const QEvent *e) { m_controlKey = e; }
    // The tab order follows TabIndex.
    void applyTabOrder();
    void renumberTabIndex(Control &moved, int16_t newIndex);
    // Aligned controls follow the size of their container.
    void layoutAligned();
    // Writes a picture of the window when QOR_SCREENSHOT_DIR names a folder.
    void screenshot(const QString &what);

protected:
    // The form's design: creates its controls and sets its design values.
    virtual void design();

private:
    friend class FormWindow;
    void ensureLoaded();
    void adopt(const ControlRef &c);
    void destroyWindow();
    void applyWindowFlags();
    void placeWindow(float left, float top, float width, float height, bool positioned);
    void applyGeometry();
    void syncFromWindow();
    void nonClient(int &border, int &caption) const;
    void firePaint();
    void fire(const std::function<void()> &ev);

    QString m_name;
    Design m_design;
    QPointer<FormWindow> m_window;
    QPointer<QMenuBar> m_menuBar;
    std::vector<ControlRef> m_controls;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_unloading = false;
    bool m_shownOnce = false;
    QEventLoop *m_modalLoop = nullptr;
    bool *m_destroyedWhileModal = nullptr; // the modal show's flag, set when the form is destroyed
    const QEvent *m_controlKey = nullptr;
    Form *m_owner = nullptr;

    // Window values, set again from the design at each load.
    QString m_caption;
    QString m_tag;
    float m_left = 0, m_top = 0, m_width = 4800, m_height = 3600;
    bool m_visible = false;
    bool m_enabled = true;
    int16_t m_windowState = 0;
    PictureRef m_icon;
    bool m_keyPreview = false;
    int32_t m_backColor;
    int32_t m_foreColor;
    FontRef m_font;
    int16_t m_mousePointer = 0;
    int16_t m_borderStyle = 2;
    bool m_controlBox = true, m_minButton = true, m_maxButton = true, m_showInTaskbar = true;
    int16_t m_startUp = 0;
    bool m_positionFromCode = false;
};

} // namespace qor::forms
