#pragma once
#include "CpMirror.h"

#include "CpSetTransfer.h"

#include <array>

// The eight-channel light controller's 14 configuration properties: the order in which they are
// bound and read, where each lands in the CP mirror record, the progress each shows, and the order
// of a send, which writes OccupancyDelayTimer before OccupancyHoldTimer.
namespace cordane {

inline constexpr int kCpCount = 14;
const std::array<qor::framework::CpDescriptor, kCpCount> &cpTable();

// The session's CP objects, by their place in cpTable(); none until FetchCPs binds them.
std::array<qor::ObjectRef, kCpCount> &gCps();

// The set as the framework's transfers run it, over the program's record and CP objects.
qor::framework::CpSet cpSetTransfer();

} // namespace cordane
