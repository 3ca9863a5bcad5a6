#pragma once

namespace qor::forms {

// Wraps the application's style so that the icon of a menu bar's overflow button is read from its
// file only when it is first drawn or measured. Every menu bar asks the style for that icon when
// it is made, and reading the icon's file asks each image format plug-in installed whether it
// reads the file, which loads all of them (milliseconds, and their memory), though a form's menu
// bar seldom overflows. The icon, once read, is the style's own; every other request goes to the
// style unchanged. Call once the application object exists.
void installApplicationStyle();

} // namespace qor::forms
