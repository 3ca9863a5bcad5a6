#include "forms/CommonDialog.h"

#include "forms/Dialogs.h"

#include <QFileInfo>

namespace qor::forms {

CommonDialog::CommonDialog(Form &form, const QString &name, int16_t index, Control *container)
    : Control(form, name, index, container, QStringLiteral("CommonDialog"))
{
    addPositionMembers();
    auto text = [this](DispId id, const char *n, QString CommonDialog::*field) {
        addProp(id, n, [this, field] { return Variant(this->*field); }, [this, field](const Variant &v) { this->*field = v.toString(); });
    };
    text(Mid::DialogTitle, "DialogTitle", &CommonDialog::dialogTitle);
    text(Mid::Filter, "Filter", &CommonDialog::filter);
    text(Mid::InitDir, "InitDir", &CommonDialog::initDir);
    text(Mid::FileName, "FileName", &CommonDialog::fileName);
    text(Mid::FileTitle, "FileTitle", &CommonDialog::fileTitle);
    text(Mid::DefaultExt, "DefaultExt", &CommonDialog::defaultExt);
    addProp(Mid::FilterIndex, "FilterIndex", [this] { return Variant(filterIndex); }, [this](const Variant &v) { filterIndex = v.toInt16(); });
    addProp(Mid::Flags, "Flags", [this] { return Variant(flags); }, [this](const Variant &v) { flags = v.toInt32(); });
    addProp(Mid::CancelError, "CancelError", [this] { return Variant(cancelError); }, [this](const Variant &v) { cancelError = bool(v.toBool()); });
    addCall(Mid::ShowOpen, "ShowOpen", [this](Args &) { showOpen(); return Variant(); });
    addCall(Mid::ShowSave, "ShowSave", [this](Args &) { showSave(); return Variant(); });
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
        fileName.clear();
        fileTitle.clear();
        if (cancelError)
            raiseError(ErrNo::CancelError, {}, QStringLiteral("Cancel was selected."));
        return;
    }
    fileName = a.fileName;
    fileTitle = QFileInfo(a.fileName).fileName();
    filterIndex = a.filterIndex;
}

} // namespace qor::forms
