#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The message box and the open-file dialog of the device-template import, replaceable by tests.
namespace qor::lcadvt {

// MsgBox: buttons and icon as the platform's style number (0 OK, 1 OK and Cancel; +16 critical,
// +32 question, +48 warning, +64 information); an empty title shows the program's title. Answers
// 1 for OK and 2 for Cancel.
using MessageBoxFn = std::function<int16_t(const QString &prompt, int32_t style, const QString &title)>;

struct OpenFileRequest {
    QString fileName;                                  // preselected file, "" for none
    std::vector<std::pair<QString, QString>> filters;  // description and pattern ("*.xif")
    int32_t filterIndex = 1;                           // from 1
    QString initialDir, title, defaultExt;             // defaultExt with or without its dot
    bool mustExist = false, multiSelect = false, readOnly = false, hideReadOnly = false;
};
struct OpenFileAnswer {
    QString fileName;       // full path
    int32_t filterIndex = 1;
    bool readOnly = false;  // the read-only choice, where the dialog offers one
};
// Shows the dialog; nothing when the user cancels.
using OpenFileFn = std::function<std::optional<OpenFileAnswer>(const OpenFileRequest &)>;

// An empty function puts the real window back.
void setMessageBox(MessageBoxFn fn);
void setOpenFileDialog(OpenFileFn fn);

int16_t msgBox(const QString &prompt, int32_t style, const QString &title = {});
std::optional<OpenFileAnswer> openFileDialog(const OpenFileRequest &request);

inline constexpr int16_t vbOK = 1;
inline constexpr int16_t vbCancel = 2;
inline constexpr int32_t vbOKOnly = 0;
inline constexpr int32_t vbOKCancel = 1;
inline constexpr int32_t vbCritical = 16;
inline constexpr int32_t vbExclamation = 48;

} // namespace qor::lcadvt
