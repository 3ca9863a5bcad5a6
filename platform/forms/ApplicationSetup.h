#pragma once

// How a program that shows forms sets Qt up once its application object exists: two defaults of
// Qt that cost a form's start more than they give it.
namespace qor::forms {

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
