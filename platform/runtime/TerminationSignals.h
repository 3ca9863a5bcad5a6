#pragma once
#include <functional>

// The signals with which the system asks a program to end (SIGTERM from a session's end or a
// service manager, SIGINT from the terminal, SIGHUP when the terminal goes) arrive as a call on the
// thread of the application object, between two events, so that the program can end in order
// instead of being cut off in the middle of whatever ran.
namespace qor::rt {

// Catches the three signals from now on and hands each to `onSignal` with its number. Needs the
// application object; the handling ends with it. A later call replaces the function.
void handleTerminationSignals(std::function<void(int signal)> onSignal);

} // namespace qor::rt
