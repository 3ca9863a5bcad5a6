/*
 * Holds the settings of a file dialog as plain fields and shows the dialog on request. ShowOpen
 * and ShowSave both end in show, which copies the fields into a request, waits for the answer and
 * writes the outcome back into the same fields. The constructor creates no widget.
 */
#include "forms/CommonDialog.h"

#include "forms/Dialogs.h"

#include <QFileInfo>

namespace qor::forms {

CommonDialog::CommonDialog(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("CommonDialog"))
{
    useMembers<CommonDialog>([](auto &m) {
        m.positionMembers();
        // Makes a text property from a pointer to a member. The pointer is captured by value and
        // applied to the object of each call, so the callbacks can serve all dialogs of the class.
        auto text = [&m](DispId id, const char *n, QString CommonDialog::*field) {
            m.prop(id, n, [field](CommonDialog &c) { return Variant(c.*field); },
                   [field](CommonDialog &c, const Variant &v) { c.*field = v.toString(); });
        };
        text(Mid::DialogTitle, "DialogTitle", &CommonDialog::dialogTitle);
        text(Mid::Filter, "Filter", &CommonDialog::filter);
        text(Mid::InitDir, "InitDir", &CommonDialog::initDir);
        text(Mid::FileName, "FileName", &CommonDialog::fileName);
        text(Mid::FileTitle, "FileTitle", &CommonDialog::fileTitle);
        text(Mid::DefaultExt, "DefaultExt", &CommonDialog::defaultExt);
        m.prop(Mid::FilterIndex, "FilterIndex", [](CommonDialog &c) { return Variant(c.filterIndex); },
               [](CommonDialog &c, const Variant &v) { c.filterIndex = v.toInt16(); });
        m.prop(Mid::Flags, "Flags", [](CommonDialog &c) { return Variant(c.flags); },
               [](CommonDialog &c, const Variant &v) { c.flags = v.toInt32(); });
        m.prop(Mid::CancelError, "CancelError", [](CommonDialog &c) { return Variant(c.cancelError); },
               [](CommonDialog &c, const Variant &v) { c.cancelError = bool(v.toBool()); });
        m.call(Mid::ShowOpen, "ShowOpen", [](CommonDialog &c, Args &) { c.showOpen(); return Variant(); });
        m.call(Mid::ShowSave, "ShowSave", [](CommonDialog &c, Args &) { c.showSave(); return Variant(); });
    });
}

void CommonDialog::show(bool save)
{
    FileDialogRequest r;
    r.save = save;
    r.title = dialogTitle;
    r.filter = filter;
    r.filterIndex = filterIndex;
    r.initDir = initDir;
    r.fileName = fileName;
    r.defaultExt = defaultExt;
    r.flags = flags;
    const FileDialogAnswer a = dialogs().fileDialog(r);
    if (!a.accepted) {
        // The names are cleared before the error is raised, so an error handler already finds them
        // empty. The filter index keeps its old value.
        fileName.clear();
        fileTitle.clear();
        if (cancelError)
            raiseError(ErrNo::CancelError, {}, QStringLiteral("Cancel was selected."));
        return;
    }
    fileName = a.fileName;
    // The title is the name without its folder: "/data/a.txt" gives "a.txt".
    fileTitle = QFileInfo(a.fileName).fileName();
    filterIndex = a.filterIndex;
}

} // namespace qor::forms
