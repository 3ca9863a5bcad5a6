#pragma once
#include "ErrorUi.h"

#include <functional>

// A screen side that records what the error manager does with its dialog, for tests of the
// routing without windows.
class FakeErrorDialog : public kestrom::ErrorDialog {
public:
    bool isShown() const override { return shown; }
    void prepare(const std::array<QString, 4> &r) override
    {
        if (failPrepare)
            qor::raiseError(qor::ErrNo::OutOfMemory + 1000, QStringLiteral("frmError"), QStringLiteral("no window"));
        rows = r;
        ++prepares;
    }
    qor::ObjectRef form() override { return {}; }
    void localise(const kestrom::DialogTexts &t) override { texts = t; }
    void showModal() override
    {
        ++shows;
        shown = true;
        if (whileShown)
            whileShown();
        shown = false;
    }

    std::array<QString, 4> rows;
    kestrom::DialogTexts texts;
    int prepares = 0;
    int shows = 0;
    bool shown = false;
    bool failPrepare = false;
    std::function<void()> whileShown; // runs as the user's time with the open dialog
};

class FakeErrorUi : public kestrom::ErrorUi {
public:
    void resetMousePointer() override { ++pointerResets; }
    void beep() override { ++beeps; }
    kestrom::ErrorDialog &dialog() override { return dlg; }

    FakeErrorDialog dlg;
    int pointerResets = 0;
    int beeps = 0;
};
