#pragma once
// The runs of the cross-process benchmarks, one function each: every run starts its programs
// afresh and gives its times in milliseconds. A run that goes wrong raises std::runtime_error
// saying what went wrong.
#include "DialogDrive.h"
#include "PhaseMarks.h"
#include "PlugInProcess.h"

#include <optional>
#include <vector>

namespace bench {

// The yardsticks draw on the Qt platform `platform`, as the programs measured beside them do.

// The empty Qt Widgets program: from its exec until its first window is painted, and its peak
// memory (MB) with the window open.
struct EmptyRun {
    double paintedMs = 0, peakMb = 0;
};
EmptyRun emptyWindow(const QString &platform);

// "qor-nettool configure" on `object` from the tool's start to its end on a Qt Widgets plug-in
// whose SendCommand does nothing; returns once the plug-in has ended.
double noOpConfigure(const QString &object, const QString &platform);

// "qor-nettool configure" on the session's program (the dialog shown and filled when it ends, as
// the drive's checks say), the program's peak memory with the dialog open, the drive's Send (the
// last step timed; the CP writes counted in the journal), and live values written by this process
// until the dialog shows each. Ends the program.
struct ConfigureRun {
    double configureMs = 0, peakMb = 0;
    std::optional<double> sendMs;
    std::vector<double> liveMs;
};
ConfigureRun configureRun(plugintest::PlugInProcess &s, const DialogDrive &drive);

// The session's program started by this process as a host starts it, then asked to configure the
// demo block: from its exec until its dialog is painted, with the marks of its phase log. Ends the
// program.
struct AloneRun {
    double paintedMs = 0;
    int64_t exec = 0; // CLOCK_MONOTONIC ns
    PhaseMarks marks;
};
AloneRun aloneRun(const plugintest::PlugInProcess &s);

} // namespace bench
