#pragma once
// What the cross-process benchmark drives in a plug-in program's main dialog, read from the
// "bench." keys of the program's device description (plugins/Release/<Program>/demo/device.conf):
//
//   bench.filled=TextBox(0)=80         what the dialog shows once "qor-nettool configure" has
//                                      returned: one or more checks, ";" between them
//   bench.send=set TextBox(0)=55; click CommandButton(2)
//                                      the steps of a Send, ";" between them: "set <control>=<text>"
//                                      types into a control, "click <control>" clicks it (a menu
//                                      command: "click ActiveBar.<command>"); the last step sends
//                                      and is the one timed
//   bench.send.writes=44               the CP values a Send writes (journal rows "cp-write"),
//                                      checked after every Send
//   bench.live.nv=nvoLampValue         the NV the dialog shows live: of the description's block,
//                                      or "<block>/<nv>" of another block of the device
//   bench.live.value=101 1 -> TextBox(17)=50.5; TextBox(16)=On
//                                      two or more, written in turn: a raw value of the NV
//                                      (decimal bytes) and the checks that hold once it is shown
//
// A control is "<name>" or "<name>(<index>)" (one of a control array); a check reads its Text,
// or the property after a dot: "lvwLatestCommand.ListItems(2).SubItems(2)=Setting OFF".
// Every key is optional: what a description lacks is left out of the program's row.
#include "DeviceDescription.h"

#include "forms/RemoteFormsClient.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace bench {

struct Control {
    QString name;
    int16_t index = -1;
    QString member; // a property to read, or the item of a menu to click
};

struct Check {
    Control control;
    QString text;
};

struct Step {
    bool click = false; // else the control's text is set
    Control control;
    QString text;
};

struct LiveValue {
    QByteArray raw;
    QString rawText; // as written in the description
    QList<Check> shows;
};

struct DialogDrive {
    QList<Check> filled;
    QList<Step> send;
    int sendWrites = -1; // not checked when negative
    QString liveBlock, liveNv; // the block is the description's unless the NV names another
    QList<LiveValue> live;

    bool hasSend() const { return !send.isEmpty(); }
    bool hasLive() const { return !liveNv.isEmpty(); }
    // The keys the description lacks for a full row, as "bench.send, bench.live.nv"; empty when none.
    QString missing() const;
};

// The "bench." keys of `device`. A key this benchmark does not know, a malformed value or a live
// NV with fewer than two values sets `error` (the file, the key and what is wrong).
DialogDrive readDialogDrive(const plugintest::DeviceDescription &device, const QString &file, QString *error);

// The dialog's main form as the remote way into the program's forms names it.
inline const QString kMainForm = QStringLiteral("frmMain");

// What the control shows now: its Text, or the property the check names.
QString shown(qor::forms::RemoteFormsClient &forms, const Control &control);
// The first check that does not hold, as "TextBox(0) shows \"\" instead of \"80\""; empty when all hold.
QString firstMismatch(qor::forms::RemoteFormsClient &forms, const QList<Check> &checks);
inline bool holds(qor::forms::RemoteFormsClient &forms, const QList<Check> &checks) { return firstMismatch(forms, checks).isEmpty(); }
void perform(qor::forms::RemoteFormsClient &forms, const Step &step);

} // namespace bench
