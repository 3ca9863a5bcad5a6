#pragma once
#include <QString>
#include <cstdint>

namespace jorvex {

// What a click on a link asks the shell to open: the mail link (index 0) as "mailto:" and its
// address, the web link (index 1) as its address, a bare host name ("www.example.com") as "http://"
// and the name.
QString linkTarget(int16_t index, const QString &caption);

// Opens a link with the busy pointer shown meanwhile. Every failure is passed over without a
// message, and the pointer is always set back. Only web and mail targets are opened.
void openLink(int16_t index, const QString &caption);

} // namespace jorvex
