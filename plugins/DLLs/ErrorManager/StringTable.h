#pragma once
#include <QString>
#include <cstdint>

// The library's own string table: English texts at 1000 + n, German at 2000 + n. Within an entry
// "|" separates parts.
namespace kestrom {

// The entry numbered `id`; false when the table has none.
bool stringTableEntry(int32_t id, QString &text);

} // namespace kestrom
