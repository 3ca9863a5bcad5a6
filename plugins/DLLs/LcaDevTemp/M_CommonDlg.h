#pragma once
#include "automation/VbBool.h"

#include <QString>
#include <cstdint>

// The open-file dialog in the form of the platform's open-file record.
namespace qor::lcadvt {

inline constexpr int32_t OFN_READONLY = 0x1;
inline constexpr int32_t OFN_HIDEREADONLY = 0x4;
inline constexpr int32_t OFN_ENABLEHOOK = 0x20;
inline constexpr int32_t OFN_ENABLETEMPLATE = 0x40;
inline constexpr int32_t OFN_ALLOWMULTISELECT = 0x200;
inline constexpr int32_t OFN_FILEMUSTEXIST = 0x1000;

// Filter: description and pattern pairs separated by "|" (or ":"): "Interface files|*.xif".
// Owner -1 is no owner window. Flags add to the four Booleans; hooks and templates are not
// offered. The dialog is the forms layer's (its seam scripts it in tests). True when the user
// chose a file: FileName is its path, FileTitle its name, Flags and FilterIndex as the dialog left
// them, Filter the chosen pair (description NUL pattern), ReadOnly as Flags say. False when cancelled: FileName, FileTitle and Filter
// become "", Flags 0, FilterIndex -1. A FileName or FileTitle over 1024 characters raises 5.
VbBool ShowOpenDialog(QString &FileName, QString &FileTitle, VbBool &MustExist, VbBool &MultiSelect, VbBool &ReadOnly,
                      VbBool &HideReadOnly, QString &Filter, int32_t &FilterIndex, QString &InitialDir, QString &DialogTitle,
                      QString &DefaultExt, int32_t &Owner, int32_t &Flags);

// The Index-th pair (from 1) of a filter in the record's form (description NUL pattern NUL ...,
// ended by a second NUL): description, NUL, pattern. "" for an empty filter or an index without
// a pair.
QString GetFilterPart(const QString &Filter, int32_t Index);

} // namespace qor::lcadvt
