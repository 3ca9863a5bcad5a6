// QorOnError: how one run-time error of a traced procedure is reported and answered.
#include "ErrMng.h"

#include "ErrorUi.h"
#include "LibraryObjects.h"
#include "PassOver.h"

#include "Qor_WinUtl.h"

#include "automation/ScopeGuard.h"
#include "forms/Dialogs.h"

using namespace kestrom;

namespace {
constexpr int16_t kLeaveProcedure = 2;
constexpr int16_t kEndProgram = 3;

// Out of memory, out of resources, and the system's out-of-memory code: nothing more can be shown
// safely, so the program is ended.
bool isMemoryError(int32_t number)
{
    return number == qor::ErrNo::OutOfMemory || number == qor::ErrNo::InvalidPictureOrResource
           || number == qor::ErrNo::SystemOutOfMemory;
}
} // namespace

qor::Variant ErrMng::QorOnError(int32_t ErrorLine, const qor::VbError &ErrorObject, QString Module, QString Procedure)
{
    ErrorUi &ui = errorUi();
    ui.resetMousePointer();
    // While any call runs, the call history keeps the state of the first error; it records again
    // only when the outermost call has ended, whichever way it ends.
    ++m_depth;
    qor::ScopeGuard done([this] { --m_depth; });

    Texts text(m_language);
    if (isMemoryError(ErrorObject.number())) {
        qor::forms::msgBox(text.withPlaceHolder(19, m_productName), qor::forms::MsgBoxStyle::Critical, text(10));
        return qor::Variant(kEndProgram);
    }

    // The protocol is built and logged before anything of the dialog is touched, so that an error
    // is on record even when no dialog can be made.
    const QString line = QString::number(ErrorLine);
    const QString number = QString::number(ErrorObject.number());
    m_error = {Module, Procedure, line, number, ErrorObject.description()};
    QString protocol;
    passOver([&] { protocol = BuildProtocol(); });
    if (m_saveLog.isMinusOne())
        passOver([&] { QorWriteLogfile(protocol); });

    // Only the outermost call owns the dialog. A call that arrives while it is open (a traced
    // event procedure failing during the modal wait) logs its own protocol and answers at once,
    // leaving the open dialog with the error the user is reading.
    ErrorDialog &dialog = ui.dialog();
    const bool ownsDialog = m_depth == 1 && !dialog.isShown();
    if (ownsDialog) {
        dialog.prepare({Module, Procedure, line, number});
        dialog.state.protocol = protocol;
        passOver([&] {
            qor::ObjectRef form = dialog.form();
            winUtl().QorFormCenter(form, &m_parentForm);
        });
        passOver([&] { LocalizeErrorForm(); });
    }
    passOver([&] { ui.beep(); });
    if (ownsDialog)
        passOver([&] { dialog.showModal(); });
    return qor::Variant(kLeaveProcedure);
}

void ErrMng::LocalizeErrorForm()
{
    Texts text(m_language);
    DialogTexts t;
    t.caption = text(10) + QStringLiteral(" (") + m_productName + QLatin1Char(')');
    t.message = text(20);
    for (int16_t k = 1; k <= 4; ++k)
        t.rowTitles[k - 1] = text(15, k);
    t.goFurther = text(21);
    t.details = text(22);
    t.print = text(23);
    t.save = text(24);
    if (m_toolTips.isMinusOne()) {
        t.rowTip = text(4);
        t.goFurtherTip = text(3);
        t.detailsTip = text(4);
        t.printTip = text(1);
        t.saveTip = text(2);
    }
    errorUi().dialog().localise(t);
}
