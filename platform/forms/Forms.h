#pragma once
#include "automation/Dispatch.h"
#include "forms/Picture.h"

#include <QString>
#include <functional>
#include <vector>

namespace qor::forms {

class Form;

// The program's loaded forms, in the order they were loaded.
namespace Forms {
int count();
// By position, 0 to count() - 1; 9 outside.
Form &item(int i);
// By Name, compared exactly (case-sensitively); nullptr when no such form is loaded.
Form *find(const QString &name);
std::vector<Form *> all();
// The late-bound collection (Count, Item(i), each item answering Name).
ObjectRef object();
// Closes every loaded form, the last loaded first, with the given UnloadMode (2 when the session
// ends, 3 when the program is ended from outside). False when a form refused.
bool closeAll(int16_t unloadMode);
// Called whenever the last loaded form has been unloaded (the program may end then).
void setLastFormUnloadedHandler(std::function<void()> handler);

namespace detail {
void added(Form *f);
void removed(Form *f);
} // namespace detail
} // namespace Forms

// Processes every pending event once (timers, input, posted calls), then returns.
void doEvents();

// The screen: its size in twips and the program-wide mouse pointer.
namespace Screen {
float width();
float height();
float twipsPerPixelX();
float twipsPerPixelY();
int16_t mousePointer();
// 0 gives every window its own pointer back; 11 the hourglass, ... (the platform's numbers).
void setMousePointer(int16_t pointer);
void setMouseIcon(PictureRef icon);
ObjectRef object();
} // namespace Screen

} // namespace qor::forms
