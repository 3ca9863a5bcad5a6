#pragma once
#include "CpMirror.h"

#include "CpSetTransfer.h"

#include "automation/Dispatch.h"

#include <QString>
#include <array>
#include <cstdint>

// The light controller's 32 configuration properties, in the order in which they are bound, read
// and written, with where each lands in the CP mirror record and the progress it shows.
namespace arvold {

using qor::framework::CpDescriptor;
using qor::framework::CpKind;

inline constexpr int kCpCount = 32;
const std::array<CpDescriptor, kCpCount> &cpSet();

// The INI section of the CP indexes (the reader appends the device template's part).
extern const QString kCpSection;

// The session's CP objects, by their place in cpSet(); none until FetchCPs binds them.
std::array<qor::ObjectRef, kCpCount> &gCps();
void releaseCps();

// The set as the framework's transfers run it, over the program's record and CP objects.
qor::framework::CpSet cpSetTransfer();

} // namespace arvold
