#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

// What every device's transfers between the dialog and the device share: the "RAW" bracket of a
// CP that the device code moves itself, the system's mode property around the writes, the probe
// of the device before a read, the dialog while a transfer runs and the report of CPs that were
// not written.
namespace qor::framework {

// Switches a CP to "RAW" for the lifetime of the object and gives it its own format back on every
// way out, also when a step is left through the error manager. Construction raises what the CP
// raises; nothing has changed then.
class RawValueFormat {
public:
    explicit RawValueFormat(const ObjectRef &cp);
    ~RawValueFormat();
    RawValueFormat(const RawValueFormat &) = delete;
    RawValueFormat &operator=(const RawValueFormat &) = delete;

private:
    ObjectRef m_cp;
    QString m_saved;
};

// The LNS system's mode property (member 5 of gSystem) at 1 while CPs are written, its kept value
// back on every way out. keep() and set() are two statements: a mode that cannot be read is kept
// as 0, or, with `restoreUnread` false, not restored at all (no value is known to give back);
// what is set is restored, errors ignored.
class SystemModeBracket {
public:
    explicit SystemModeBracket(bool restoreUnread = true) : m_restoreUnread(restoreUnread) {}
    void keep();
    void set();
    void restore();
    ~SystemModeBracket() { restore(); }

private:
    int16_t m_kept = 0;
    bool m_keptRead = false;
    bool m_restoreUnread;
    bool m_set = false;
};

// Probes the device before a read: test-reads ProbeCp ("RAW", Length bytes) into CpMirrorVar with
// every error ignored; when that failed, asks LNS to download the device's CPs
// (DownloadConfigProperties(2) on the device's member 9, then member 39 with 1). Reports nothing.
void CheckCp(ObjectRef &ProbeCp, int32_t &CpMirrorVar, int16_t Length);

// The main dialog while a transfer runs: hourglass, disabled, panel 1 of the status bar narrowed
// beside the visible progress bar. Whichever way the flow is left, the dialog is usable again:
// default pointer, panel 1 as wide as the dialog less `statusMargin`, progress bar hidden,
// dialog enabled; with `finishedText`, also the status "Finished !" and the bar at 0.
class TransferScope {
public:
    struct Layout {
        float narrowStatusWidth;
        float statusMargin;
        bool finishedText = false;
    };
    explicit TransferScope(Layout layout) : m_layout(layout) {}
    ~TransferScope() { end(); }
    TransferScope(const TransferScope &) = delete;
    TransferScope &operator=(const TransferScope &) = delete;

    void hourglass();
    // Status text, progress bar shown, status narrowed, dialog disabled.
    void show(const QString &status);
    void end();

private:
    Layout m_layout;
    bool m_active = false;
};

// After a send and its read-back: names the CPs that did not take what was sent, once (text 1518
// with the LonMark object's name), as a warning over the dialog. Nothing when the list is empty.
void ReportFailedCpWrites(const QStringList &cpNames);

// The CPs of one send whose writes did not reach the device, by name, in the order written. A send
// whose writes pass failures over notes each write's result here.
class FailedCpWrites {
public:
    void note(bool written, const QString &cpName)
    {
        if (!written)
            m_names << cpName;
    }
    const QStringList &names() const { return m_names; }
    // After the read-back has refilled the pages: what the dialog shows is not on the device, so
    // it stays an edit to send (changed flag, Apply), and the CPs are named once.
    void reportAfterReadBack() const;

private:
    QStringList m_names;
};

// Before a retrieve: true when nothing was edited, or when the user answers Yes to text 1428 part 1
// (retrieve from the LonMark object, No the default). What fails on the way raises to the caller.
bool retrieveConfirmed();

// What a retrieve asks of the device before it reads: when the device's state can be read
// (LcaGetState is not -1), its member 38 is called with 1. Failures raise to the caller.
void refreshDevice();

namespace rev2 {
// The retrieve of the second-revision dialogs (menu "ReadParameters"): after edits, asks first
// (1428 part 1, No leaves everything); then, with errors passed over so that the dialog always
// ends usable, asks the device to refresh, runs `readSettings`, the device's CheckValues and
// SetGeneralControls, and clears the changed flag and Apply. Traced as frmMain's ReadParameters.
void ReadParameters(const std::function<void()> &readSettings, TransferScope::Layout layout);
} // namespace rev2

// The changed flag set and Apply enabled: what every user edit does, and what a send leaves when
// the device does not hold what the dialog shows.
void markEdited();

} // namespace qor::framework
