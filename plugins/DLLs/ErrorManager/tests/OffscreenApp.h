#pragma once
#include "FormsTestSupport.h"

#include <QTimer>
#include <functional>

// The forms layer's one offscreen application, for the tests that open the error dialog.
inline QApplication &offscreenApp() { return qor::forms::test::app(); }

// Runs `user` once the modal wait that the caller is about to start has begun.
inline void whenShown(std::function<void()> user) { QTimer::singleShot(0, std::move(user)); }
