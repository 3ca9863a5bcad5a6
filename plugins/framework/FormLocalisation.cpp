// gLoadResStringsToForm: the captions and tool tips of a form and its controls from the numbers
// in their Tags.
#include "M_Resources.h"

#include "LibraryRef.h"
#include "Qor_StrUtl.h"
#include "SessionState.h"

#include "forms/Form.h"
#include "runtime/NumberReaders.h"
#include "runtime/Numbers.h"

namespace qor::framework {

namespace {

// The 16-bit number a Tag field begins with; a number beyond 16 bits raises 6, which ends the
// localisation of the form.
int16_t numberOf(const QString &field) { return rt::toInt16(rt::readLeadingNumber(field)); }

int16_t tagNumber(QString tag, int16_t part)
{
    QString separator = QStringLiteral("/");
    return numberOf(library(plugIn().gStrUtl).QorGetString(tag, &part, &separator));
}

// Sets a property; a property the object lacks (438) is skipped, every other failure stops the
// localisation.
void setText(Dispatch &target, const QString &property, const QString &text)
{
    try {
        target.put(property, Variant(text));
    } catch (const VbError &e) {
        if (e.number() != ErrNo::NotSupported)
            throw;
    }
}

QString tagOf(Dispatch &item) { return item.get(QStringLiteral("Tag")).toString(); }

void captionFromTag(Dispatch &target, const QString &tag, const QString &property = QStringLiteral("Caption"))
{
    const int16_t n = tagNumber(tag, 1);
    if (n > 0)
        setText(target, property, gLoadResString(n, 0));
}

void toolTipFromTag(Dispatch &target, const QString &tag)
{
    const int16_t n = tagNumber(tag, 2);
    const bool on = n > 0 && plugIn().gToolTips.isMinusOne();
    setText(target, QStringLiteral("ToolTipText"), on ? gLoadResString(n, 0) : QString());
}

// Every item of a control's collection (tabs, buttons, panels, column headers).
template <class F>
void forEachItem(Dispatch &control, const QString &collection, F &&fn)
{
    ObjectRef items = control.get(collection).toObject();
    const int32_t count = items->get(QStringLiteral("Count")).toInt32();
    for (int32_t i = 1; i <= count; ++i) {
        ObjectRef item = items->item(Variant(i)).toObject();
        fn(*item);
    }
}

void localise(forms::Control &control)
{
    const QString kind = control.typeName();
    if (kind == QLatin1String("Menu")) {
        const int16_t n = numberOf(control.get(QStringLiteral("Caption")).toString());
        if (n > 0)
            setText(control, QStringLiteral("Caption"), gLoadResString(n, 0));
    } else if (kind == QLatin1String("TabStrip")) {
        forEachItem(control, QStringLiteral("Tabs"), [](Dispatch &tab) {
            captionFromTag(tab, tagOf(tab));
            toolTipFromTag(tab, tagOf(tab));
        });
    } else if (kind == QLatin1String("Toolbar")) {
        forEachItem(control, QStringLiteral("Buttons"), [](Dispatch &button) { toolTipFromTag(button, tagOf(button)); });
    } else if (kind == QLatin1String("StatusBar")) {
        forEachItem(control, QStringLiteral("Panels"), [](Dispatch &panel) { toolTipFromTag(panel, tagOf(panel)); });
    } else if (kind == QLatin1String("ListView")) {
        forEachItem(control, QStringLiteral("ColumnHeaders"), [](Dispatch &header) {
            const int16_t n = numberOf(tagOf(header));
            if (n > 0)
                setText(header, QStringLiteral("Text"), gLoadResString(n, 0));
        });
        toolTipFromTag(control, control.tag());
    } else {
        captionFromTag(control, control.tag());
        toolTipFromTag(control, control.tag());
    }
}

} // namespace

void gLoadResStringsToForm(forms::Form &Form)
{
    try {
        const int16_t n = numberOf(Form.tag());
        if (n > 0)
            Form.setCaption(gLoadResString(n, 0));
        // A copy: a control that is unloaded meanwhile must not invalidate the walk.
        const std::vector<forms::ControlRef> controls = Form.controls();
        for (const auto &control : controls)
            localise(*control);
    } catch (const VbError &) {
        // Ends the localisation here; the controls already handled keep their texts.
    } catch (const std::exception &) {
    }
}

} // namespace qor::framework
