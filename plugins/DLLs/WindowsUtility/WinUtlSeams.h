#pragma once
#include <QSizeF>
#include <functional>

// What the window helpers take from the machine, replaceable by tests: the screen's size.
namespace qor::winutl {

// The primary screen's size in twips (15 twips per pixel). Raises when there is no screen.
using ScreenSizeFn = std::function<QSizeF()>;
void setScreenSize(ScreenSizeFn fn); // an empty function restores the real screen
QSizeF screenSizeTwips();

} // namespace qor::winutl
