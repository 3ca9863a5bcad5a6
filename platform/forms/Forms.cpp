/*
 * Keeps one process-wide list of loaded forms and one program-wide mouse pointer, and offers both
 * to late-bound code through two dispatch objects. Forms enter the list through detail::added and
 * leave it through detail::removed, which also reports when the list has become empty. Counting,
 * lookup and closing all read that list. The dispatch objects add no fields of their own, so each
 * one created answers from the same shared state.
 */
#include "forms/Forms.h"

#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>

namespace qor::forms {

namespace {
std::vector<Form *> &loaded()
{
    static std::vector<Form *> forms;
    return forms;
}

class FormsObject : public DispatchObject {
public:
    FormsObject()
    {
        addProperty(Mid::Count, "Count", [](Args &) { return Variant(int16_t(Forms::count())); });
        addProperty(Mid::Value, "Item", [](Args &a) {
            if (a.empty())
                raiseError(ErrNo::InvalidCall);
            // The shared pointer has an empty owner and carries only the address, so dropping the
            // last late-bound reference does not delete the form. Holding one does not keep the
            // form alive either.
            return Variant(ObjectRef(std::shared_ptr<Dispatch>(std::shared_ptr<Dispatch>(), &Forms::item(a[0].toInt32()))));
        });
    }
    QString typeName() const override { return QStringLiteral("Object"); }
};

int16_t g_screenPointer = 0;
PictureRef g_screenIcon;

class ScreenObject : public DispatchObject {
public:
    ScreenObject()
    {
        addProperty(Mid::Width, "Width", [](Args &) { return Variant(Screen::width()); });
        addProperty(Mid::Height, "Height", [](Args &) { return Variant(Screen::height()); });
        addProperty(1, "TwipsPerPixelX", [](Args &) { return Variant(Screen::twipsPerPixelX()); });
        addProperty(2, "TwipsPerPixelY", [](Args &) { return Variant(Screen::twipsPerPixelY()); });
        addProperty(Mid::MousePointer, "MousePointer", [](Args &) { return Variant(Screen::mousePointer()); },
                    [](Args &, const Variant &v) { Screen::setMousePointer(v.toInt16()); });
        addProperty(Mid::MouseIcon, "MouseIcon", [](Args &) { return Variant(ObjectRef(g_screenIcon)); },
                    [](Args &, const Variant &v) { Screen::setMouseIcon(pictureOf(v)); },
                    [](Args &, const Variant &v) { Screen::setMouseIcon(pictureOf(v)); });
    }
    QString typeName() const override { return QStringLiteral("Screen"); }
};

QSize screenPixels()
{
    // A fixed size for tests and the demo, so that centring and twips come out the same everywhere.
    const QString fixed = qEnvironmentVariable("QOR_SCREEN_SIZE");
    // "800x600" splits into two parts and gives that size. toInt yields 0 for text that is not a
    // number, so an unset variable, "800" or "0x600" falls through to the primary screen.
    const auto parts = fixed.split('x');
    if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
        return QSize(parts[0].toInt(), parts[1].toInt());
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return QSize(1024, 768);
}
} // namespace

namespace Forms {
int count() { return int(loaded().size()); }

Form &item(int i)
{
    if (i < 0 || i >= count())
        raiseError(ErrNo::SubscriptOutOfRange);
    return *loaded()[size_t(i)];
}

Form *find(const QString &name)
{
    for (Form *f : loaded())
        if (f->name() == name)
            return f;
    return nullptr;
}

std::vector<Form *> all() { return loaded(); }

ObjectRef object() { return std::make_shared<FormsObject>(); }

namespace {
std::function<void()> &lastUnloaded()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

bool closeAll(int16_t unloadMode)
{
    const auto forms = all();
    bool closed = true;
    // Unloading changes the list, so the loop walks a copy. close() stands before "&& closed" so
    // that it still runs after a refusal: if the last of three forms refuses, the other two are
    // still asked to close and the result is false.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if (find((*it)->name()) == *it) // a form's Unload may have unloaded others already
            closed = (*it)->close(unloadMode) && closed;
    return closed;
}

void setLastFormUnloadedHandler(std::function<void()> handler) { lastUnloaded() = std::move(handler); }

namespace detail {
void added(Form *f)
{
    // A form already listed keeps its place, so count() and the closing order see it once.
    if (std::find(loaded().begin(), loaded().end(), f) == loaded().end())
        loaded().push_back(f);
}
void removed(Form *f)
{
    // The number of erased entries tells whether the form was listed; removing an unlisted one
    // does not call the handler, even when the list is empty.
    const bool was = std::erase(loaded(), f) > 0;
    if (was && loaded().empty() && lastUnloaded())
        lastUnloaded()();
}
} // namespace detail
} // namespace Forms

void doEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace Screen {
float width() { return pixelsToTwips(screenPixels().width()); }
float height() { return pixelsToTwips(screenPixels().height()); }
float twipsPerPixelX() { return kTwipsPerPixel; }
float twipsPerPixelY() { return kTwipsPerPixel; }
int16_t mousePointer() { return g_screenPointer; }

void setMousePointer(int16_t pointer)
{
    if (pointer < 0 || (pointer > 15 && pointer != 99))
        raiseError(ErrNo::InvalidPropertyValue);
    // The previous override cursor is popped before another is pushed, so this code keeps at most
    // one on Qt's stack. Going from 11 to 5 pops and pushes once, 11 to 0 only pops, and 0 to 0
    // leaves the stack alone.
    if (g_screenPointer != 0)
        QApplication::restoreOverrideCursor();
    g_screenPointer = pointer;
    if (pointer == 0)
        return;
    // Pointer 99 without a usable picture takes the shape that cursorShapeOf gives for 99.
    if (pointer == 99 && g_screenIcon && !g_screenIcon->isEmpty())
        QApplication::setOverrideCursor(QCursor(g_screenIcon->pixmap()));
    else
        QApplication::setOverrideCursor(QCursor(cursorShapeOf(pointer)));
}

void setMouseIcon(PictureRef icon)
{
    g_screenIcon = std::move(icon);
    // The override cursor holds a copy of the old picture's pixmap, so pointer 99 is applied again
    // to show the new one.
    if (g_screenPointer == 99)
        setMousePointer(99);
}

ObjectRef object() { return std::make_shared<ScreenObject>(); }
} // namespace Screen

} // namespace qor::forms
