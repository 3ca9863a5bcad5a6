#pragma once
#include <QString>
#include <memory>

namespace qor::forms {
class ScriptedDialogs;
}
namespace qor::rt {
class ScopedManualClock;
}

// What an in-process test of a program's main dialog puts around it, and gives back at the end.
namespace plugintest {

class DialogSeams {
public:
    DialogSeams();
    ~DialogSeams();

    // The object server's observation logs kept, the program folder (made) as the program's path,
    // message boxes and file dialogs scripted, the manual clock.
    void install(const QString &programFolder);
    // The dialog, when loaded, closed as a user leaves it unchanged (closing runs EndApp, which
    // ends the session), then every seam given back.
    void remove();

    std::shared_ptr<qor::forms::ScriptedDialogs> dialogs;
    std::unique_ptr<qor::rt::ScopedManualClock> clock;
};

} // namespace plugintest
