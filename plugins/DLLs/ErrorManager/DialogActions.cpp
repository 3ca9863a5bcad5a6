#include "DialogActions.h"

#include "LibraryObjects.h"
#include "PrintLayout.h"
#include "ResText.h"

#include "runtime/Cp1252.h"
#include "system/AtomicFile.h"
#include "system/Paths.h"

#include <exception>

namespace kestrom {

namespace {
// Runs a button's work; a failure is shown with its reason under the product's name.
template <class F>
void reportingFailure(const DialogState &state, ErrorUi &ui, F &&work)
{
    QString failure;
    try {
        work();
        return;
    } catch (const qor::VbError &e) {
        failure = e.description().isEmpty() ? qor::standardDescription(e.number()) : e.description();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    ui.messageBox(failure, MsgBoxFlags::Critical | MsgBoxFlags::OkOnly, state.productName);
}
} // namespace

QString savedProtocolPath(const DialogState &state)
{
    return normalizePath(state.appPath) + state.productName + QStringLiteral(".ERR");
}

void saveProtocol(const DialogState &state, ErrorUi &ui)
{
    Texts text(state.language);
    const QString path = savedProtocolPath(state);
    reportingFailure(state, ui, [&] {
        if (qor::sys::fileExists(path)) {
            int answer = ui.messageBox(text.withPlaceHolder(8, path), MsgBoxFlags::YesNo | MsgBoxFlags::Question,
                                       state.productName);
            if (answer != MsgBoxFlags::AnswerYes)
                return;
        }
        qor::sys::writeFileAtomically(path, qor::cp1252::encode(state.protocol + QStringLiteral("\r\n")));
        ui.messageBox(text.withPlaceHolder(9, path), MsgBoxFlags::Information | MsgBoxFlags::OkOnly, state.productName);
    });
}

void printProtocol(const DialogState &state, ErrorUi &ui)
{
    reportingFailure(state, ui, [&] { ui.printLines(printLines(state.protocol)); });
}

} // namespace kestrom
