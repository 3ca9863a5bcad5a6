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
// Gives Qt's global thread pool one worker. Qt's raster engine hands every fill of more than 96
// rows to that pool, a task per 64 rows, and waits for them; a form's fills are a few hundred rows
// at most, so starting and waking a thread for each piece costs more than the fill itself (some
// 4 ms of a dialog's first paint). The pixels are the same. Call once the application object
// exists; nothing of ours uses the pool otherwise.
void paintFillsOnOneWorker();
// Waits for the work started above to end.
void waitForPreparation();

} // namespace qor::forms
