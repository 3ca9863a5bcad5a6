// Placing forms and finding them in the caller's forms collection.
#include "WinUtl.h"

#include "automation/ClassRegistry.h"
#include "forms/Form.h"
#include "forms/Forms.h"

using namespace qor;

QOR_REGISTER_CLASS(WinUtl, "Qor_WindowsUtility.Qor_WinUtl");

namespace {
float single(Dispatch &o, const char *member) { return o.get(QString::fromLatin1(member)).toSingle(); }

// One axis of the centring over a parent: centred over the parent, not before the screen's start,
// and pulled back onto the screen where the form fits on it.
void centreOverParent(Frame<void> &f, Dispatch &form, Dispatch &parent, const char *pos, const char *size,
                      bool horizontal, float &result)
{
    f.step([&] { result = single(parent, pos) + (single(parent, size) - single(form, size)) / 2; });
    f.step([&] {
        if (result < 0)
            result = 0;
    });
    f.step([&] {
        float screenSize = horizontal ? forms::Screen::width() : forms::Screen::height();
        float formSize = single(form, size);
        if (result + formSize > screenSize && formSize < screenSize)
            result = screenSize - formSize;
    });
}

// One axis of the centring on the screen. A form larger than the screen starts at its middle.
void centreOnScreen(Frame<void> &f, Dispatch &form, const char *size, bool horizontal, float &result)
{
    f.step([&] {
        float screenSize = horizontal ? forms::Screen::width() : forms::Screen::height();
        float formSize = single(form, size);
        result = formSize < screenSize ? (screenSize - formSize) / 2 : screenSize / 2;
    });
}

// The form at a position of the collection, by the collection's default member.
ObjectRef formAt(Dispatch &forms, int32_t index) { return forms.item(Variant(index)).toObject(); }

// Whether the form at that position bears the name, compared with case.
bool formNamed(Dispatch &forms, int32_t index, const QString &name)
{
    return object(formAt(forms, index)).get(QStringLiteral("Name")).toString() == name;
}
} // namespace

void WinUtl::QorFormCenter(ObjectRef &CenterForm, ObjectRef *ParentForm)
{
    skippingFailures([&](Frame<void> &f) {
        if (!CenterForm)
            return;
        Dispatch &form = *CenterForm;
        float left = 0, top = 0;
        if (ParentForm && *ParentForm) {
            Dispatch &parent = **ParentForm;
            centreOverParent(f, form, parent, "Left", "Width", true, left);
            centreOverParent(f, form, parent, "Top", "Height", false, top);
        } else {
            centreOnScreen(f, form, "Width", true, left);
            centreOnScreen(f, form, "Height", false, top);
        }
        f.step([&] { form.call(QStringLiteral("Move"), {Variant(left), Variant(top)}); });
    });
}

VbBool WinUtl::QorUnloadForm(QString &Name, ObjectRef &FormsCollection)
{
    return skippingFailures<VbBool>([&](Frame<VbBool> &f) {
        int32_t count = 0;
        ObjectRef found;
        f.step([&] { count = object(FormsCollection).get(QStringLiteral("Count")).toInt32(); });
        // From the last loaded form back, so that the most recent of a name wins.
        for (int32_t i = count - 1; i >= 0 && !found; --i)
            f.step([&] {
                if (formNamed(*FormsCollection, i, Name))
                    found = formAt(*FormsCollection, i);
            });
        f.step([&] {
            if (!found)
                return;
            // A form of the forms layer unloads from code; any other object by its Unload member.
            if (auto *form = dynamic_cast<forms::Form *>(found.get()))
                form->unload();
            else
                found->call(QStringLiteral("Unload"));
        });
        f.result = VbBool::fromBool(!Err().isSet());
    });
}

VbBool WinUtl::QorFormIsLoaded(QString &FormName, ObjectRef &FormsCollection)
{
    return skippingFailures<VbBool>([&](Frame<VbBool> &f) {
        int32_t count = 0;
        f.step([&] { count = object(FormsCollection).get(QStringLiteral("Count")).toInt32(); });
        for (int32_t i = 0; i < count && !f.result; ++i)
            f.step([&] { f.result = VbBool::fromBool(formNamed(*FormsCollection, i, FormName)); });
    });
}
