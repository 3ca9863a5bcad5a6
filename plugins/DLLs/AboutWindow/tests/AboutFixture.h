#pragma once
#include "OffscreenApp.h"
#include "Qor_AbtWin.h"
#include "RaisedError.h"

#include "automation/ClassRegistry.h"
#include "forms/Form.h"
#include "forms/Forms.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Labels.h"
#include "forms/PictureBox.h"

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// A fresh about object for each test; the window goes with it at the end.
class AboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        offscreenApp();
        about = qor::createObject<Qor_AbtWin>(QStringLiteral("Qor_AboutWindow.Qor_AbtWin"));
    }
    void TearDown() override { about.reset(); }

    // The window, built the way a caller builds it: by reaching one of its elements.
    qor::forms::Form &window()
    {
        qor::forms::Form *f = qor::forms::Forms::find(QStringLiteral("frmAbout"));
        if (!f) {
            about->QorAboutInfoTextBox();
            f = qor::forms::Forms::find(QStringLiteral("frmAbout"));
        }
        if (!f)
            throw std::runtime_error("frmAbout is not loaded");
        return *f;
    }
    template <class T>
    T &control(const char *name, int16_t index = -1)
    {
        return window().ctl<T>(QString::fromLatin1(name), index);
    }

    // Shows the window modally and runs `whileShown` once its first paint has laid it out; the
    // action must close the window. Returns false when the window never came up.
    bool showAnd(const std::function<void()> &whileShown)
    {
        bool ran = false;
        std::function<void()> poll = [&] {
            qor::forms::Form *f = qor::forms::Forms::find(QStringLiteral("frmAbout"));
            if (f && f->visible() && control<qor::forms::TimerControl>("tmr").enabled()) {
                ran = true;
                whileShown();
                return;
            }
            QTimer::singleShot(10, poll);
        };
        QTimer::singleShot(0, poll);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] { about->QorAboutHide(); });
        guard.start(5000);
        about->QorAboutShow();
        return ran;
    }

    std::shared_ptr<Qor_AbtWin> about;
};
