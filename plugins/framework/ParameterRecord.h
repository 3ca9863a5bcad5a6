#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace qor::sys {
class VbFile;
}

// How a plug-in's CP mirror record is stored in a parameter file: its members in their declared
// order, without padding or counts; a 32-bit integer as 4 bytes, a 16-bit integer as 2, a string
// as a 16-bit length and that many ANSI bytes, arrays element by element, nested records member by
// member. Each plug-in declares its record's members once, as a function that hands every member
// to a visitor:
//
//   void fields(RecordVisitor &v) { v.field(rec.Level); v.field(rec.Name); v.field(rec.Channels); }
namespace qor::framework {

class RecordVisitor {
public:
    virtual ~RecordVisitor() = default;
    virtual void field(int32_t &value) = 0;
    virtual void field(int16_t &value) = 0;
    virtual void field(QString &value) = 0;

    template <class T, std::size_t N>
    void field(T (&values)[N])
    {
        for (T &v : values)
            field(v);
    }
    template <class T, std::size_t N>
    void field(std::array<T, N> &values)
    {
        for (T &v : values)
            field(v);
    }
};

using RecordFields = std::function<void(RecordVisitor &)>;

// Writes the record's members at the file's current position.
void writeRecord(sys::VbFile &file, const RecordFields &fields);

// Hands the address of every member of the record to `visit`, in the record's order (an array
// element by element).
void forEachMember(const RecordFields &fields, const std::function<void(const void *)> &visit);

// Reads the record's members from the file's current position. The record changes only when every
// member was read: a file that ends inside the record raises its error and leaves it as it was.
void readRecord(sys::VbFile &file, const RecordFields &fields);

} // namespace qor::framework
