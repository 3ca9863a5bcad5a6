#pragma once
#include "ErrorUi.h"

#include <QStringList>
#include <deque>
#include <functional>

// A screen side that records what the error manager shows and answers message boxes from a
// script, for tests of the routing without windows.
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
    struct Box {
        QString prompt;
        int flags;
        QString title;
    };

    void resetMousePointer() override { ++pointerResets; }
    int messageBox(const QString &prompt, int flags, const QString &title) override
    {
        boxes.push_back({prompt, flags, title});
        if (answers.empty())
            return kestrom::MsgBoxFlags::AnswerOk;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    void printLines(const QStringList &lines) override
    {
        if (failPrint)
            qor::raiseError(482, QStringLiteral("Printer"), QStringLiteral("No printer is installed"));
        printed << lines;
    }
    void beep() override { ++beeps; }
    kestrom::ErrorDialog &dialog() override { return dlg; }

    FakeErrorDialog dlg;
    std::vector<Box> boxes;
    std::deque<int> answers;
    QStringList printed;
    bool failPrint = false;
    int pointerResets = 0;
    int beeps = 0;
};
