/*
 * Stores and loads a record by running one field function with different visitors, so writing and
 * reading share the same member order and types. Writing takes one pass; reading takes two, the
 * first decoding the file into a list and the second copying that list into the record. The
 * function must therefore visit the same members in the same order on both passes.
 */
#include "ParameterRecord.h"

#include "system/VbFile.h"

#include <variant>
#include <vector>

namespace qor::framework {

namespace {

using Value = std::variant<int32_t, int16_t, QString>;

class Writer : public RecordVisitor {
public:
    explicit Writer(sys::VbFile &file) : m_file(file) {}
    void field(int32_t &v) override { m_file.putInt32(v); }
    void field(int16_t &v) override { m_file.putInt16(v); }
    void field(QString &v) override { m_file.putString(v); }
    using RecordVisitor::field;

private:
    sys::VbFile &m_file;
};

// Reads every member into a list first, so that a short file changes nothing.
class Reader : public RecordVisitor {
public:
    explicit Reader(sys::VbFile &file) : m_file(file) {}
    // The argument only selects the overload, and so how the bytes are decoded; the member itself
    // is untouched.
    void field(int32_t &) override { values.emplace_back(m_file.getInt32()); }
    void field(int16_t &) override { values.emplace_back(m_file.getInt16()); }
    void field(QString &) override { values.emplace_back(m_file.getString()); }
    using RecordVisitor::field;
    std::vector<Value> values;

private:
    sys::VbFile &m_file;
};

class Assigner : public RecordVisitor {
public:
    explicit Assigner(std::vector<Value> values) : m_values(std::move(values)) {}
    // Takes values by position; a member whose type differs from the one decoded there makes
    // std::get throw.
    void field(int32_t &v) override { v = std::get<int32_t>(m_values[m_next++]); }
    void field(int16_t &v) override { v = std::get<int16_t>(m_values[m_next++]); }
    void field(QString &v) override { v = std::get<QString>(m_values[m_next++]); }
    using RecordVisitor::field;

private:
    std::vector<Value> m_values;
    size_t m_next = 0;
};

class MemberVisitor : public RecordVisitor {
public:
    explicit MemberVisitor(const std::function<void(const void *)> &visit) : m_visit(visit) {}
    void field(int32_t &v) override { m_visit(&v); }
    void field(int16_t &v) override { m_visit(&v); }
    void field(QString &v) override { m_visit(&v); }
    using RecordVisitor::field;

private:
    // Refers to the caller's function without copying it, so the visitor must not outlive that
    // call.
    const std::function<void(const void *)> &m_visit;
};

} // namespace

void forEachMember(const RecordFields &fields, const std::function<void(const void *)> &visit)
{
    MemberVisitor v(visit);
    fields(v);
}

void writeRecord(sys::VbFile &file, const RecordFields &fields)
{
    Writer w(file);
    fields(w);
}

void readRecord(sys::VbFile &file, const RecordFields &fields)
{
    Reader r(file);
    fields(r);
    // Reached only after every read succeeded, since an error leaves through the first pass.
    Assigner a(std::move(r.values));
    fields(a);
}

} // namespace qor::framework
