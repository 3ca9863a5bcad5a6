/*
 * Saves or prints the error protocol held in the dialog's state. Both actions run inside
 * reportingFailure, which catches their exceptions and shows the reason, and take their messages
 * from Texts in the state's language.
 */
#include "DialogActions.h"

#include "LibraryObjects.h"
#include "PrintLayout.h"
#include "ResText.h"

#include "forms/Dialogs.h"
#include "runtime/Cp1252.h"
#include "system/AtomicFile.h"
#include "system/LinePrinter.h"
#include "system/Paths.h"

#include <exception>

using namespace qor::forms;

namespace kestrom {

namespace {
// Runs a button's work; a failure is shown with its reason under the product's name.
template <class F>
void reportingFailure(const DialogState &state, F &&work)
{
    // Filled by a handler and shown after it; a successful run returns before the message box.
    QString failure;
    try {
        work();
        return;
    } catch (const qor::VbError &e) {
        // An error without a description gets the standard text for its number, so the box is not
        // empty.
        failure = e.description().isEmpty() ? qor::standardDescription(e.number()) : e.description();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    msgBox(failure, MsgBoxStyle::Critical, state.productName);
}
} // namespace

QString savedProtocolPath(const DialogState &state)
{
    return normalizePath(state.appPath) + state.productName + QStringLiteral(".ERR");
}

void saveProtocol(const DialogState &state)
{
    Texts text(state.language);
    reportingFailure(state, [&] {
        const QString path = savedProtocolPath(state);
        // The question is asked only when the file exists, and any answer but Yes leaves it
        // untouched.
        if (qor::sys::fileExists(path)
            && msgBox(text.withPlaceHolder(8, path), MsgBoxStyle::YesNo | MsgBoxStyle::Question, state.productName)
                   != MsgBoxResult::Yes)
            return;
        qor::sys::writeFileAtomically(path, qor::cp1252::encode(state.protocol + QStringLiteral("\r\n")));
        msgBox(text.withPlaceHolder(9, path), MsgBoxStyle::Information, state.productName);
    });
}

void printProtocol(const DialogState &state)
{
    reportingFailure(state, [&] {
        qor::sys::LinePrinter &printer = qor::sys::printer();
        for (const QString &line : printLines(state.protocol))
            printer.printLine(line);
        // The document must be ended first: this call returns the place named in the message.
        const QString where = printer.endDoc();
        // Without a printer the protocol becomes a file: the user is told where it is.
        if (printer.lastDocumentIsFile())
            msgBox(Texts(state.language).withPlaceHolder(9, where), MsgBoxStyle::Information, state.productName);
    });
}

} // namespace kestrom
