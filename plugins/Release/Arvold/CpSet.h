#pragma once
#include "CpMirror.h"

#include "automation/Dispatch.h"

#include <QString>
#include <array>
#include <cstdint>

// The light controller's 32 configuration properties, in the order in which they are bound, read
// and written, with where each lands in the CP mirror record and the progress it shows.
namespace arvold {

enum class CpKind {
    Scalar,     // one raw number of `bytes` bytes in one field
    PresetLevel, // four elements of `bytes` bytes, each into the level field of its preset
    PresetUsed   // four elements whose value text is one decimal number, into the used flags
};

struct CpDescriptor {
    const char *name; // the CP's name, also its key in the INI file's CP section
    CpKind kind;
    int field;        // the field of a scalar; the preset block of an array CP
    int16_t bytes;
    bool isSigned;
    // Main dialog bar and splash bar after each element (one for a scalar); -1 leaves a bar alone.
    std::array<int16_t, 4> mainProgress;
    std::array<int16_t, 4> splashProgress;

    int elements() const { return kind == CpKind::Scalar ? 1 : 4; }
    // The record field of element i.
    int fieldOf(int element) const;
};

inline constexpr int kCpCount = 32;
const std::array<CpDescriptor, kCpCount> &cpSet();

// The INI section of the CP indexes (the reader appends the device template's part).
extern const QString kCpSection;

// The session's CP objects, by their place in cpSet(); none until FetchCPs binds them.
std::array<qor::ObjectRef, kCpCount> &gCps();
void releaseCps();

} // namespace arvold
