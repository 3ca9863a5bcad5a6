#pragma once
#include <QString>
#include <array>
#include <memory>
#include <span>

namespace qor::forms {
class ListItem;
}

// The command lists of the dialogs that show, per monitored object, the latest command it sent:
// a row per object whose "Latest Command" (sub-item 2) and "%" (sub-item 3) columns follow the
// object's command network variable.
namespace qor::framework {

// The dialog's command list (lvwLatestCommand): one row per monitored object into `rows`, its text
// the object's number from 1. The columns share the list's width: the number 450 twips, the name
// half the width less `nameMargin`, the command half the width less 450, the level `levelWidth`.
void addCommandRows(std::span<std::shared_ptr<forms::ListItem>> rows, float nameMargin, float levelWidth);

// The command texts, parts 1 to 7 of string 1101: function codes 0 to 5, then "Not Connected".
inline constexpr int kNotConnected = 6;
using CommandTexts = std::array<QString, kNotConnected + 1>;
CommandTexts loadCommandTexts();

// A command value in the "RAW" format (bytes as decimal texts separated by TAB): the first byte is
// the function code, shown by its text (6 and above: `beyond`, or "Not Connected" without one);
// the second byte is twice the level, shown in percent without decimals, a half away from zero
// (255 gives "128"). A field that holds no number counts as 0.
void showLatestCommand(forms::ListItem &row, const QString &rawText, const CommandTexts &texts,
                       const QString *beyond = nullptr);
// A command variable that cannot be read: "Not Connected" and the level `level`.
void showNotConnected(forms::ListItem &row, const CommandTexts &texts, const QString &level = QStringLiteral("0"));

} // namespace qor::framework
