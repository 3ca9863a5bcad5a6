#pragma once
#include "PlugInProcess.h"

#include <gtest/gtest.h>

// The end-to-end tests of a plug-in program: its demo device in a network of its own, the program
// started by "qor-nettool configure" in a process of its own, its main dialog read and driven
// through the remote way into its forms, and what reached the network database read through the
// network tool. Skipped without a session bus.
namespace plugintest {

class PlugInEndToEnd : public ::testing::Test {
protected:
    inline static const QString kMain = QStringLiteral("frmMain");

    explicit PlugInEndToEnd(DeviceDescription device) : session(std::move(device)) {}
    // The network with the device and its CP values.
    void SetUp() override;
    // The session the steps below drive: `session`, unless a case class that builds a session per
    // device of a table gives its own.
    virtual PlugInProcess &process() { return session; }
    const PlugInProcess &process() const { return const_cast<PlugInEndToEnd *>(this)->process(); }

    // nettool configure; the dialog is shown and filled once the tool's SendCommand returned.
    void openDialog();
    // Closes the dialog as its close box does: the program ends with its window.
    void closeDialog();
    qor::forms::RemoteFormsClient &forms() { return process().forms(); }
    QString box(int16_t i);
    QVariant property(const QString &control, int16_t i, const QString &name);
    bool applyEnabled() { return property(QStringLiteral("CommandButton"), 2, QStringLiteral("Enabled")).toBool(); }
    // The kinds and details of the journal rows after `from`, as "kind object detail".
    QStringList journalSince(qint64 from);
    // The system's mode as the journal last saw it written ("0" before any write).
    QString lastSystemMode();
    // A command of the dialog's menu ("SaveFile", "OpenFile", "WriteParameters").
    void menu(const QString &command);
    // The kinds of the dialogs the program showed, oldest first ("MsgBox", "Save", "Open").
    QStringList shownKinds();
    // A file's bytes; empty when it cannot be read.
    static QByteArray fileBytes(const QString &path);
    // Types `text` into box `i`, which enables Apply, clicks Apply and gives the journal rows the
    // send left between the system's mode set to 1 and set back to its earlier value (a missing
    // bracket fails the test).
    QStringList sendEditInsideModeBracket(int16_t i, const QString &text);
    // A value out of range typed into box 0 on an open dialog whose program checks the record and
    // clamps a box it leaves: the box turns red; Send from the menu (the box keeps the focus) is
    // refused with the out-of-range message and writes nothing; leaving the box for box 1 clamps it
    // to `clamped` with `clampMessage`, nothing is written and the device's CP `cp` still holds
    // `cpRaw`; closing with changes asks first, and Yes (answered here) closes without sending.
    struct OutOfRangeEdit {
        QString typed, clampMessage, clamped, cp, cpRaw;
    };
    void typedOutOfRangeIsRefusedThenClamped(const OutOfRangeEdit &edit);
    // On a dialog opened here, `typed` goes into box `i` and Apply sends it while the device
    // refuses its CP `item` once (as injectFault names it): the one message is `message`, the box
    // shows the device's value `kept` again, the change stays to be sent, and closing asks first
    // (Yes, answered here).
    void refusedWriteIsNamedOnce(const QString &item, int16_t i, const QString &typed, const QString &message,
                                 const QString &kept);
    // Makes member `member` of the objects of `kind` refuse `access` once with error 70; `item`
    // names one item of the device's block ("<object>/<item>" one of another LonMark object of the
    // device), else every object of that kind.
    void injectFault(const QString &kind, const QString &member, const QString &access, const QString &item = {});

    PlugInProcess session;
};

} // namespace plugintest
