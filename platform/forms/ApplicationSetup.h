#pragma once

// How a program that shows forms sets Qt up: defaults of Qt that cost a form more than they give it.
namespace qor::forms {

// Called before the application object is made. On an X display Qt hands a window's new pixels
// to the server through shared memory, and asks the server for a reply after each hand-over, so
// as not to paint into memory the server still reads: a round trip to the server for every paint.
// A form paints often and little (the progress bar at every step of a transfer, at once), so
// copying the few changed pixels through the display connection costs less than the waits. The
// pixels are the same; a setting the user made stands.
void drawThroughTheDisplayConnection();

// The others are called once the application object exists.
//
// Wraps the application's style so that the icon of a menu bar's overflow button is read from its
// file only when it is first drawn or measured. Every menu bar asks the style for that icon when
// it is made, and reading the icon's file asks each image format plug-in installed whether it
// reads the file, which loads all of them (milliseconds, and their memory), though a form's menu
// bar seldom overflows. The icon, once read, is the style's own; every other request goes to the
// style unchanged.
void installApplicationStyle();
// Gives Qt's global thread pool one worker. Qt's raster engine hands every fill of more than 96
// rows to that pool, a task per 64 rows, and waits for them; a form's fills are a few hundred rows
// at most, so starting and waking a thread for each task costs more than the fill itself (some
// 4 ms of a dialog's first paint). The pixels are the same. Nothing of ours uses the pool
// otherwise.
void paintFillsOnOneWorker();

} // namespace qor::forms
