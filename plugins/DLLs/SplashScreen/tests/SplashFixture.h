#pragma once
#include "OffscreenApp.h"
#include "Qor_SplScr.h"
#include "RaisedError.h"

#include "automation/ClassRegistry.h"
#include "forms/Form.h"
#include "forms/Forms.h"
#include "forms/Labels.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

// A fresh splash object for each test; the window goes with it at the end.
class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        offscreenApp();
        splash = qor::createObject<Qor_SplScr>(QStringLiteral("Qor_SplashScreen.Qor_SplScr"));
    }
    void TearDown() override { splash.reset(); }

    // The window itself, for what the class does not read back (its size, the lines' widths).
    static qor::forms::Form &window()
    {
        qor::forms::Form *f = qor::forms::Forms::find(QStringLiteral("frmSplash"));
        if (!f)
            throw std::runtime_error("frmSplash is not loaded");
        return *f;
    }
    // The left or top edge that centres a window of that size on the screen (in twips) of the
    // centring helper, which measures the primary screen.
    static float centredLeft(float width) { return (screenTwips().width() - width) / 2; }
    static float centredTop(float height) { return (screenTwips().height() - height) / 2; }
    static QSizeF screenTwips() { return QSizeF(qor::forms::Screen::width(), qor::forms::Screen::height()); }
    static qor::forms::Label &line(int16_t i) { return window().ctl<qor::forms::Label>(QStringLiteral("lbl"), i); }

    std::shared_ptr<Qor_SplScr> splash;
};
