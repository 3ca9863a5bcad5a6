#pragma once
#include <functional>

// Tells who listens that a modal window is about to open: a message box, a file or folder dialog
// (all through the dialog seam) or a form shown modally. What follows a held mouse button (the
// auto-repeat of up/down buttons) ends then: the release will reach the modal window instead.
namespace qor::forms::ModalNotice {

// Returns the id to unsubscribe with.
int subscribe(std::function<void()> listener);
void unsubscribe(int id);
void opening();

} // namespace qor::forms::ModalNotice
