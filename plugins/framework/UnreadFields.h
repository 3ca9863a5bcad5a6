#pragma once
#include <set>

namespace qor::framework {

// The CP mirror record's fields whose values are not known: the last retrieve could not read them
// from the device, and the user has entered nothing into them and loaded no parameter file since.
// Such a field keeps the value it had before, which is not the device's: a send leaves its CP out
// rather than overwrite the device with it, and the pages mark the control that shows it.
//
// A field is named by its address: every plug-in's record is module data that lives as long as
// the process, so the address stays the field's for the whole session.
class UnreadFields {
public:
    void markUnread(const void *field) { m_unread.insert(field); }
    // Read from the device, entered by the user or loaded from a parameter file.
    void markKnown(const void *field) { m_unread.erase(field); }
    bool isUnread(const void *field) const { return m_unread.count(field) != 0; }

    // A control's handler stored the user's entry into the field: known from now on. While the
    // pages are being filled from the record the same handlers run, and they make nothing known:
    // showing a value is no entry of it.
    void entered(const void *field)
    {
        if (m_filling == 0)
            markKnown(field);
    }

    // The pages are being filled from the record for as long as the object lives.
    class Filling {
    public:
        explicit Filling(UnreadFields &fields) : m_fields(fields) { ++m_fields.m_filling; }
        ~Filling() { --m_fields.m_filling; }
        Filling(const Filling &) = delete;
        Filling &operator=(const Filling &) = delete;

    private:
        UnreadFields &m_fields;
    };

private:
    std::set<const void *> m_unread;
    int m_filling = 0;
};

} // namespace qor::framework
