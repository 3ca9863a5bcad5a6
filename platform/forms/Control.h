#pragma once
#include "automation/Dispatch.h"
#include "forms/ClassMembers.h"
#include "forms/FontObject.h"
#include "forms/Handler.h"
#include "forms/Picture.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace qor::forms {

class Form;

// Event callbacks with the platform's arguments. Index is the control's index in its control
// array (-1 for a control that is no array element); in/out arguments are references.
using IndexEvent = Handler<void(int16_t index)>;
using KeyAsciiEvent = Handler<void(int16_t index, int16_t &keyAscii)>;
using KeyEvent = Handler<void(int16_t index, int16_t &keyCode, int16_t &shift)>;
using MouseEvent = Handler<void(int16_t index, int16_t button, int16_t shift, float x, float y)>;

// The platform's error for a reference to a control whose form was unloaded since.
inline constexpr int32_t kObjectUnloaded = 364;
// The platform's error for a control array element that does not exist.
inline constexpr int32_t kNoSuchArrayElement = 340;

// Member ids of the controls' late-bound properties. Standard properties use the standard ids;
// the others are our own and only need to be unique within one object.
namespace Mid {
enum : DispId {
    Value = 0, Font = -512, BackColor = -501, ForeColor = -513, Enabled = -514, HWnd = -515,
    BorderStyle = -504, Text = -517, Caption = -518,
    Name = 0x40000001, Index, Left, Top, Width, Height, Visible, Tag, TabIndex, TabStop, ToolTipText,
    MousePointer, MouseIcon, Align, Move, SetFocus, Refresh, ZOrder, Container, Parent, Count,
    AutoSize, Alignment, BackStyle, WordWrap, Locked, MaxLength, MultiLine, ScrollBars, SelStart,
    SelLength, SelText, HideSelection, Default, Cancel, Style, ListIndex, List, ListCount, ItemData,
    AddItem, RemoveItem, Clear, NewIndex, Sorted, Picture, Stretch, ScaleMode, ScaleWidth,
    ScaleHeight, AutoRedraw, CurrentX, CurrentY, TextWidth, TextHeight, Print, Cls, HDC, PaintPicture,
    X1, Y1, X2, Y2, BorderColor, BorderWidth, Interval, Min, Max, SmallChange, LargeChange,
    Tabs, SelectedItem, Panels, Buttons, ImageList, HotImageList, ListImages, ImageWidth,
    ImageHeight, ColumnHeaders, ListItems, View, GridLines, FullRowSelect, DialogTitle, Filter,
    FilterIndex, InitDir, Flags, CancelError, FileName, FileTitle, DefaultExt, ShowOpen, ShowSave,
    MaxFileSize, Increment, Orientation, TickFrequency, Key, Image, SubItems, Selected, Object,
    Item, Add, Remove, Bands, Tools, Checked, ShowFolder
};
} // namespace Mid

template <class C>
class ControlMembers;

// One control of a form: a Qt widget (or none, for timers, image lists and common dialogs) with
// the platform's properties in twips, answered by name through late binding; a property that the
// kind lacks raises 438. The late-bound members stand in one table per kind of control.
class Control : public Dispatch, public std::enable_shared_from_this<Control> {
public:
    Control(Form &form, const QString &name, int16_t index, Control *container, const QString &typeName);
    ~Control() override;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    QString typeName() const override { return m_typeName; }
    std::optional<DispId> memberId(const QString &name) const override;
    Variant invoke(DispId id, InvokeKind kind, Args &args) override;

    Form &form() const { return *m_form; }
    const QString &name() const { return m_name; }
    int16_t index() const { return m_index; }
    Control *container() const { return m_container; }
    QWidget *widget() const { return m_widget; }
    // Where the children of a container control live; nullptr for controls that hold none.
    virtual QWidget *childArea() const { return nullptr; }
    bool isAlive() const { return m_alive; }

    // Geometry in twips, relative to the container.
    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    void setLeft(float v) { move(v, m_top, m_width, m_height); }
    void setTop(float v) { move(m_left, v, m_width, m_height); }
    void setWidth(float v) { move(m_left, m_top, v, m_height); }
    void setHeight(float v) { move(m_left, m_top, m_width, v); }
    virtual void move(float left, float top, float width, float height);
    void move(float left, float top) { move(left, top, m_width, m_height); }

    bool visible() const { return m_visible; }
    void setVisible(bool on);
    bool enabled() const { return m_enabled; }
    virtual void setEnabled(bool on);
    const QString &tag() const { return m_tag; }
    void setTag(const QString &t) { m_tag = t; }
    const QString &toolTipText() const { return m_toolTip; }
    void setToolTipText(const QString &t);
    int16_t tabIndex() const { return m_tabIndex; }
    void setTabIndex(int16_t i);
    // Sets the number alone; the form renumbers the others (setTabIndex) and applies the order.
    void setTabIndexValue(int16_t i) { m_tabIndex = i; }
    bool tabStop() const { return m_tabStop; }
    void setTabStop(bool on);
    int32_t foreColor() const { return m_foreColor; }
    void setForeColor(int32_t c);
    int32_t backColor() const { return m_backColor; }
    void setBackColor(int32_t c);
    // The live font, shared by reference.
    FontRef font() const { return m_font; }
    void setFont(FontRef f);
    int16_t mousePointer() const { return m_mousePointer; }
    void setMousePointer(int16_t p);
    PictureRef mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(PictureRef p);
    // 0 none, 1 top, 2 bottom, 3 left, 4 right.
    int16_t align() const { return m_align; }
    void setAlign(int16_t a);
    void setFocus();
    void refresh();
    bool hasFocus() const;

    // Events.
    IndexEvent Click, DblClick, Change, GotFocus, LostFocus;
    KeyAsciiEvent KeyPress;
    KeyEvent KeyDown, KeyUp;
    MouseEvent MouseDown, MouseMove, MouseUp;

    // Raising an event keeps the control alive while its handler runs, even when the handler
    // unloads the form. These run the handler as code raises an event: its error goes to the
    // caller. Qt's events enter through runQtEvent (EventErrors.h).
    void raise(const IndexEvent &ev);
    void raiseKeyPress(int16_t &keyAscii);
    void raiseKey(bool down, int16_t &keyCode, int16_t &shift);
    void raiseMouse(int kind, int16_t button, int16_t shift, float x, float y);

    // Called by the form when it unloads: the widget goes, the object stays as a stale reference.
    virtual void detach();
    // Re-applies geometry after the container's size changed (aligned controls).
    void alignIn(int &topUsed, int &bottomUsed, int &leftUsed, int &rightUsed, const QSize &area);

protected:
    // Held while code sets a value of this control: the events that Qt's change signals raise
    // meanwhile are raised by that code. Without it a change is the user's, and its event one that
    // Qt raised.
    class ByCode {
    public:
        explicit ByCode(const Control &c);
        ~ByCode();
        ByCode(const ByCode &) = delete;
        ByCode &operator=(const ByCode &) = delete;

    private:
        const Control *m_previous;
    };
    // Raises the event of a changed value from a Qt signal: as code does inside ByCode, else
    // through runQtEvent.
    void raiseChanged(const IndexEvent &ev);
    // Whether code is setting a value of this control now (inside ByCode).
    bool changingByCode() const;

    // Adopts the kind's widget: parent, event filter, and every stored property.
    void setWidget(QWidget *w);
    // Also routes input from a sub-widget (the edit field of a combo box).
    void watchInput(QWidget *w);
    virtual void applyFont();
    virtual void applyColors();
    virtual void applyGeometry();
    virtual void applyCursor();
    // Edit fields and lists show BackColor behind their text (the palette's Base).
    void setBackColorIsBase(bool on) { m_backIsBase = on; }
    // Kinds without a click signal of their own raise Click on a left-button release over them.
    void setClickOnRelease(bool on) { m_clickOnRelease = on; }
    bool clickOnRelease() const { return m_clickOnRelease; }
    // Whether a user can put the focus here with the Tab key.
    virtual bool takesFocus() const { return true; }

    // Gives the control the late-bound members of its kind C: the table is filled once, on the
    // first construction of a C, by fill(ControlMembers<C> &), after the members every control
    // has (Name, Index, Tag, Parent).
    template <class C, class Fill>
    void useMembers(Fill fill)
    {
        // The table serves every C: what fills it may capture nothing of the first one.
        static_assert(std::is_empty_v<Fill>, "the members of a kind are filled without captures");
        static const ClassMembers table = [&] {
            ClassMembers t = commonMembers();
            ControlMembers<C> builder(t, takesFocus());
            fill(builder);
            return t;
        }();
        m_members = &table;
    }

    float m_left = 0, m_top = 0, m_width = 1200, m_height = 375;

private:
    friend class ControlInputFilter;
    template <class C>
    friend class ControlMembers;
    static ClassMembers commonMembers();
    // Late-bound members, grouped as the kinds share them.
    static void addPositionMembers(MemberBuilder<Control> &m); // Left, Top (timers, common dialogs: design positions)
    static void addSizeMembers(MemberBuilder<Control> &m);     // Width, Height, Move
    // Visible, Enabled, ToolTipText, MousePointer, MouseIcon, hWnd, Refresh, ZOrder, place and
    // size; TabIndex, TabStop and SetFocus for a kind that takes the focus.
    static void addWindowMembers(MemberBuilder<Control> &m, bool takesFocus);
    static void addColorMembers(MemberBuilder<Control> &m, bool fore, bool back);
    static void addFontMember(MemberBuilder<Control> &m);
    static void addAlignMember(MemberBuilder<Control> &m);

    const ClassMembers *m_members = nullptr;
    Form *m_form;
    QString m_name;
    int16_t m_index;
    Control *m_container;
    QString m_typeName;
    QPointer<QWidget> m_widget;
    bool m_alive = true;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_tabStop = true;
    QString m_tag;
    QString m_toolTip;
    int16_t m_tabIndex = 0;
    int32_t m_foreColor;
    int32_t m_backColor;
    FontRef m_font;
    int m_fontSubscription = 0;
    int16_t m_mousePointer = 0;
    PictureRef m_mouseIcon;
    int16_t m_align = 0;
    QObject *m_filter = nullptr;
    bool m_clickOnRelease = false;
    bool m_backIsBase = false;
};

using ControlRef = std::shared_ptr<Control>;

// Fills the member table of control kind C (see MemberBuilder), with the groups the kinds share.
template <class C>
class ControlMembers : public MemberBuilder<C> {
public:
    ControlMembers(ClassMembers &table, bool takesFocus) : MemberBuilder<C>(table), m_common(table), m_takesFocus(takesFocus) {}

    void positionMembers() { Control::addPositionMembers(m_common); }
    void sizeMembers() { Control::addSizeMembers(m_common); }
    void windowMembers() { Control::addWindowMembers(m_common, m_takesFocus); }
    void colorMembers(bool fore, bool back) { Control::addColorMembers(m_common, fore, back); }
    void fontMember() { Control::addFontMember(m_common); }
    void alignMember() { Control::addAlignMember(m_common); }
    // Caption through the kind's own text: get(C&) -> QString, set(C&, const QString&).
    template <class G, class S>
    void caption(G get, S set)
    {
        this->prop(Mid::Caption, QStringLiteral("Caption"), [get](C &c) { return Variant(get(c)); },
                   [set](C &c, const Variant &v) { set(c, v.toString()); });
    }

private:
    MemberBuilder<Control> m_common;
    bool m_takesFocus;
};

// A control array: the elements of one name, by index, with gaps allowed.
class ControlArray {
public:
    ControlArray(Form &form, QString name) : m_form(&form), m_name(std::move(name)) {}
    int count() const;
    int16_t lbound() const;
    int16_t ubound() const;
    bool exists(int16_t index) const;
    Control &operator()(int16_t index) const;
    std::vector<ControlRef> elements() const;
    // One handler for every element (also those loaded later): sets the same callback on all.
    void forEach(const std::function<void(Control &)> &fn) const;

private:
    Form *m_form;
    QString m_name;
};

// The QCursor shape of a MousePointer number (0 = the default of the element).
Qt::CursorShape cursorShapeOf(int16_t pointer);

} // namespace qor::forms
