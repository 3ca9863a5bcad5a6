#pragma once
#include <QString>
#include <memory>

class Qor_FilUtl;
class Qor_StrUtl;
class Qor_WinUtl;

// The objects of the other libraries that the error manager uses, one each per process, created on
// first use and kept while the library is loaded. A library that cannot be created raises its
// run-time error (429) at every use, so the step that needed it fails on its own.
namespace kestrom {

Qor_FilUtl &filUtl();
Qor_StrUtl &strUtl();
Qor_WinUtl &winUtl();

// The folder with a trailing "/" ("" gives "/"), by the file helpers' QorNormalizePath.
QString normalizePath(QString folder);

} // namespace kestrom
