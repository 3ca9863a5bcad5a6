#pragma once
// The runs of the goals benchmark (ArvoldGoalsBench.cpp), one function each: every run starts its
// programs afresh and gives its times in milliseconds.
#include "ArvoldProcess.h"
#include "PhaseMarks.h"

#include <vector>

namespace bench {

// The empty Qt Widgets program: from its exec until its first window is painted, and its peak
// memory (MB) with the window open.
struct EmptyRun {
    double paintedMs = 0, peakMb = 0;
};
EmptyRun emptyWindow();

// "qor-nettool configure" from its start to its end on a Qt Widgets plug-in whose SendCommand does
// nothing; returns once the plug-in has ended.
double noOpConfigure();

// "qor-nettool configure" on Arvold (the dialog shown and filled when it ends), Arvold's peak
// memory with the dialog open, Apply clicked (every CP written and read back, the pages filled),
// and lamp values written by this process until the dialog shows each. Ends Arvold.
struct ConfigureRun {
    double configureMs = 0, peakMb = 0, sendMs = 0;
    std::vector<double> lampMs;
};
ConfigureRun arvoldConfigure(arvoldsupport::ArvoldProcess &s, int run);

// Arvold started by this process as a host starts it, then asked to configure the demo block: from
// its exec until its dialog is painted, with the marks of its phase log. Ends Arvold.
struct AloneRun {
    double paintedMs = 0;
    int64_t exec = 0; // CLOCK_MONOTONIC ns
    PhaseMarks marks;
};
AloneRun arvoldAlone(const arvoldsupport::ArvoldProcess &s);

} // namespace bench
