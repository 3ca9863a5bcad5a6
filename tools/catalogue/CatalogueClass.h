#pragma once
#include "automation/Dispatch.h"

#include <QString>

namespace sorvin {

// The outside catalogue class, reached by its class identity. Its operations are known only by
// their place in its interface (after the standard operations of every dual interface), which is
// the member id under which they are called.
inline const QString kCatalogueClass = QStringLiteral("{1CB4B4CB-EC74-11CF-8CC7-444553540000}");

namespace CatalogueOp {
inline constexpr qor::DispId Open = 1;   // (catalogue, 0, out handle, out result)
inline constexpr qor::DispId Close = 3;  // (handle, out result)
inline constexpr qor::DispId Add = 4;    // (handle, text, out result)
inline constexpr qor::DispId Commit = 7; // (handle, out result)
} // namespace CatalogueOp

} // namespace sorvin
