#pragma once
#include <cstdint>

// The start-up procedures that the framework itself calls (the process entry, a hand start, the
// creation of Application, the about entry of the main dialog), chosen once from the program's
// settings: each revision keeps its own InitApp and ShowAbout, and a program may bring its own
// in place of any of them (PlugInSettings::ownStartUp).
namespace qor::framework {

struct StartUpProcedures {
    // The process entry (Main).
    void (*Main)() = nullptr;
    // The revision's InitApp as the framework runs it: the session prepared, the splash window
    // shown with its progress bar hidden.
    void (*InitApp)() = nullptr;
    // The revision's ShowAbout.
    int32_t (*ShowAbout)(int32_t FormType) = nullptr;
};

// Those of the installed program: its own where it has them, else its revision's.
StartUpProcedures startUpProcedures();

} // namespace qor::framework
