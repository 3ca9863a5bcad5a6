#pragma once
#include "PlugInProcess.h"

#include <gtest/gtest.h>

// The frame of a plug-in program's end-to-end cases: the program's dialog opened by the real
// network tool and read and driven through the remote way into its forms, and what reached the
// network database read through the network tool. A case class supplies the session it drives.
namespace plugintest {

class PlugInEndToEnd : public ::testing::Test {
protected:
    inline static const QString kMain = QStringLiteral("frmMain");

    // Skips the case without a session bus.
    void SetUp() override;

    virtual PlugInProcess &process() = 0;

    // nettool configure; the dialog is shown and filled once the tool's SendCommand returned.
    void openDialog();
    // Closes the dialog as its close box does: the program ends with its window.
    void closeDialog();

    qor::forms::RemoteFormsClient &forms() { return process().forms(); }
    QVariant property(const QString &control, int16_t index, const QString &name)
    {
        return forms().get(kMain, control, index, name);
    }
    QString box(int16_t index) { return forms().text(kMain, QStringLiteral("TextBox"), index); }
    // Apply (CommandButton(2)) is enabled exactly while the changed flag is set.
    bool applyEnabled() { return property(QStringLiteral("CommandButton"), 2, QStringLiteral("Enabled")).toBool(); }
    // The journal rows after `from` as "kind object detail".
    QStringList journalSince(qint64 from);
    // The system's mode as the journal last saw it written (0 before any write).
    QString lastSystemMode();
};

} // namespace plugintest
