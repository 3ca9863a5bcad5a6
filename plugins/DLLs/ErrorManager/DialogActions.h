#pragma once
#include "ErrorUi.h"

// The Print and Save buttons of the error dialog. Neither closes the dialog, and a failure is told
// in a message box instead of leaving the click.
namespace kestrom {

// The path of the saved protocol: the program folder, "/", the product name and ".ERR".
QString savedProtocolPath(const DialogState &state);

// Writes the protocol to the saved-protocol file, asking first when the file exists. The old file
// stays whole until the new one is complete. The confirmation is shown only after a good write.
void saveProtocol(const DialogState &state);

// Prints the protocol on the program's printer as one document. Where there is no printer and the
// document becomes a PDF file, a message names the file.
void printProtocol(const DialogState &state);

} // namespace kestrom
