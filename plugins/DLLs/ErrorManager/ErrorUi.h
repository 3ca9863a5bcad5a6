#pragma once
#include "automation/Variant.h"

#include <QString>
#include <array>
#include <cstdint>

// What QorOnError needs from the screen besides message boxes (which go through the forms layer's
// dialog seam): the error dialog, the beep and the mouse pointer. The production dialog is
// frmError; tests of the routing may put their own in its place.
namespace kestrom {

// The captions and tool tips of the dialog in one language.
struct DialogTexts {
    QString caption;
    QString message;
    std::array<QString, 4> rowTitles;
    QString goFurther, details, print, save;
    // Empty when tool tips are off.
    QString rowTip, goFurtherTip, detailsTip, printTip, saveTip;
};

// What the dialog keeps across its windows: the protocol that Print prints and Save writes, the
// folder and name of the saved file, and the language of the Save messages.
struct DialogState {
    QString protocol;
    QString appPath;
    QString productName;
    int16_t language = 1000;
};

// The one error dialog of the process.
class ErrorDialog {
public:
    virtual ~ErrorDialog() = default;

    DialogState state;

    // True while the dialog is shown modally.
    virtual bool isShown() const = 0;
    // Compact height and the four row values; creates the window when it does not exist.
    virtual void prepare(const std::array<QString, 4> &rows) = 0;
    // The dialog as a late-bound form, for centring.
    virtual qor::ObjectRef form() = 0;
    virtual void localise(const DialogTexts &texts) = 0;
    // Shows the dialog modally and returns when it is closed.
    virtual void showModal() = 0;
};

class ErrorUi {
public:
    virtual ~ErrorUi() = default;
    // Back to the default pointer, ending an hourglass the failing procedure set.
    virtual void resetMousePointer() = 0;
    virtual void beep() = 0;
    virtual ErrorDialog &dialog() = 0;
};

// The process's screen side; tests install their own (nullptr restores the production one).
ErrorUi &errorUi();
void setErrorUi(ErrorUi *ui);

} // namespace kestrom
