#pragma once

// The start-up and the end of a plug-in session.
namespace qor::framework {

// Ends the session and releases everything: the splash window is hidden, monitoring stops, the
// session's LNS objects are released and the chain closed, the program's forms are destroyed and
// the library objects released. Every step is tried: a failure is reported to the error manager
// and the next step runs, so that no window, LNS session or library object is left behind.
void EndApp();

} // namespace qor::framework
