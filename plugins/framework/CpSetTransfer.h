#pragma once
#include "TransferSupport.h"

#include "automation/Dispatch.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

// A device's configuration properties described as a table, and the device procedures of M_PlugIn
// that run over such a table: bind every CP by its INI key, read them all into the CP mirror
// record, write them all back, and tell after a send which CPs do not hold what was sent. The
// light controllers' CP sets are such tables.
namespace qor::framework {

enum class CpKind {
    Scalar,      // one raw number of `bytes` bytes in one field
    PresetLevel, // four elements of `bytes` bytes, each into the level field of its preset
    PresetUsed   // four elements whose value text is one decimal number, into the used flags
};

// One progress value a CP element; -1 leaves the bar alone.
using CpProgress = std::array<int16_t, 4>;
constexpr CpProgress oneProgress(int16_t v) { return {v, -1, -1, -1}; }

struct CpDescriptor {
    const char *name; // the CP's name, also its key in the INI file's CP section
    CpKind kind;
    // The field of a scalar. For an array CP the first of its four preset pairs: preset i has its
    // used flag at field + 2i and its level right after it.
    int field;
    int16_t bytes;
    bool isSigned;
    // The main dialog's and the splash window's bars after each element of a read.
    CpProgress mainProgress;
    CpProgress splashProgress;

    int elements() const { return kind == CpKind::Scalar ? 1 : 4; }
    // The record field of element i.
    int fieldOf(int element) const;
};

// One step of a send: the CP (its place in the table) and the main bar after each element.
struct CpWriteStep {
    int cp;
    CpProgress progress;
};

struct CpSet {
    // Bound and read in this order.
    std::span<const CpDescriptor> cps;
    // The INI section of the CP indexes (the reader appends the device template's part).
    QString section;
    // The session's CP objects, by their place in `cps`.
    std::span<ObjectRef> objects;
    // The CP mirror record's 32-bit fields.
    std::span<int32_t> record;
    // The order of a send; empty: the read's order, each CP with its main read progress.
    std::span<const CpWriteStep> writeSteps = {};
    // The main bar at the end of a read and of a send; -1 leaves it.
    int16_t readDoneProgress = -1;
    int16_t writeDoneProgress = -1;
};

// Binds every CP of gLonMarkObject through the INI section; a CP the INI file does not give is
// error 10000 for the error manager, whose answer says how the binding goes on.
void FetchCpSet(const CpSet &set);
// Probes the device with the set's first CP, then reads every CP into the record with progress on
// both bars. The names of the CPs that were not read: their fields keep their values and are
// unread (UnreadFields) until they are read, entered or loaded; the fields of the CPs read are known.
QStringList ReadCpSet(const CpSet &set);
// Writes every CP from the record; a failing write is passed over and the next CP written. A field
// that is unread is not sent: a scalar CP is left out, an array CP sends its known elements only.
// What became of each CP, in the order of the table. The record itself stays as it was.
CpWriteResults WriteCpSet(const CpSet &set);
// After a send and its read-back, the CPs that were not written: those whose write failed and those
// whose fields in readBack differ from what sent held, in the order of the table. A CP the send
// left out, wholly or in part, is not among them: nothing was sent to compare.
QStringList cpsNotHolding(const CpSet &set, std::span<const int32_t> sent, std::span<const int32_t> readBack,
                          const CpWriteResults &written = {});
// Lets go of the set's CP objects.
void releaseCpSet(const CpSet &set);

} // namespace qor::framework
