#pragma once
#include <QString>

// Reading one value of a profile (INI) file, with the rules of the platform's profile-string
// call that the plug-ins' INI reader relies on:
// - every call sees the file as it is then (it is read and decoded again whenever it may have
//   changed, see ParsedFileCache.h), decoded as code page 1252, or as UTF-8 after a UTF-8
//   byte-order mark, which is skipped; lines end in CR LF, LF or a lone CR;
// - "[name]" opens a section; section and key names are matched without regard to case (code page
//   1252 letters), blanks around them are ignored, blanks inside them count;
// - lines whose first non-blank character is ";" are comments; lines before the first section
//   belong to no section; a line without "=" is a key with an empty value;
// - the value is the text after the first "=", blanks around it removed, then one pair of
//   surrounding double or single quotes removed;
// - the first matching key wins, also across repeated sections of the same name;
// - a missing file, section or key gives `defaultValue`; a present key with an empty value gives
//   the empty text;
// - the result ends before a NUL character and is cut to 254 characters (the platform's 255-
//   character buffer with its terminating NUL).
namespace qor::sys {

inline constexpr int kProfileValueMax = 254;

QString getProfileString(const QString &section, const QString &key, const QString &defaultValue,
                         const QString &filePath);

} // namespace qor::sys
