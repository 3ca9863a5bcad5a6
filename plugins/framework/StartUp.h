#pragma once
#include <cstdint>

// The start-up procedures that the framework itself calls (a hand start, the creation of
// Application, the about entry of the main dialog), chosen once from the program's settings
// (PlugInSettings::startUp): each revision keeps its own InitApp and ShowAbout.
namespace qor::framework {

struct StartUpProcedures {
    // The revision's InitApp as the framework runs it: the session prepared, the splash window
    // shown with its progress bar hidden.
    void (*InitApp)();
    // The revision's ShowAbout.
    int32_t (*ShowAbout)(int32_t FormType);
};

// Those of the installed program's revision.
const StartUpProcedures &startUpProcedures();

} // namespace qor::framework
