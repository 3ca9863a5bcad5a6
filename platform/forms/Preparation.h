#pragma once

// Work that a program starts on other cores early in its start, so that its first forms do not do
// it on the main thread. A form waits for all of it before it lays out its first control: the
// libraries warmed here read the same state on first use, and would otherwise read it a second
// time beside the reading under way.
namespace qor::forms {

// Starts reading the system's font configuration, before the application object exists: the first
// text a program measures (its splash screen's) would otherwise wait for it. Does nothing where
// fonts are not configured that way. Call once, at the start of main().
void prepareFontsInBackground();
// Waits for the work started above to end.
void waitForPreparation();

} // namespace qor::forms
