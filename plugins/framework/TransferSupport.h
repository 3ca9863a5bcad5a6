#pragma once
#include "automation/Dispatch.h"
#include "automation/ErrorFrame.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace qor::forms {
class Control;
}

// What every device's transfers between the dialog and the device share: the opening of the
// dialog, the "RAW" bracket of a CP that the device code moves itself, the system's mode property
// around the writes, the probe of the device before a read, the dialog while a transfer runs, the
// report of CPs that were not written or left out, and the mark of controls whose values were not
// read.
namespace qor::framework {

class MainDialogHooks;

// A traced procedure of the main dialog: module "frmMain", `name`, trace text "[frmMain] " + `head`.
Procedure frmMainProcedure(const char *name, const char *head);

// The configured LonMark object's name (member 2 of gLonMarkObject).
QString lonMarkObjectName();

// The first two statements of every device's Display, as statements 1 and 2 of its frame: the
// splash window's status line shows text 1501 part 1, and, when the device was found, the dialog's
// caption names the device and its LonMark object ("device / object"); else it stays as it is.
void beginDisplay(Frame<void> &f);

// A transfer's status text in panel 1 of the dialog's status bar, once the dialog exists: a
// transfer never creates it.
void dialogStatus(const QString &text);

// The width of panel 1 of the dialog's status bar.
void setStatusPanelWidth(float Width);

// Switches a CP to "RAW" (or the format given, such as "RAW_HEX") for the lifetime of the object
// and gives it its own format back on every way out, also when a step is left through the error
// manager. Construction raises what the CP raises; nothing has changed then.
class RawValueFormat {
public:
    explicit RawValueFormat(const ObjectRef &cp, const QString &format = QStringLiteral("RAW"));
    ~RawValueFormat();
    RawValueFormat(const RawValueFormat &) = delete;
    RawValueFormat &operator=(const RawValueFormat &) = delete;

private:
    ObjectRef m_cp;
    QString m_saved;
};

// Display's test whether the dialog can show live values: the LNS system's mode property (member 5
// of gSystem) put to 0, errors ignored. True when the system took it.
bool systemModeZeroTaken();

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
    // Both at once.
    void start(const QString &status)
    {
        hourglass();
        show(status);
    }
    void end();

private:
    Layout m_layout;
    bool m_active = false;
};

// How a program's retrieve runs. The first revision refills the pages and then checks them, its
// pages clearing the changed flag themselves; the second revision checks the record first (the
// marks stand over the old values until the refill) and clears the changed flag itself. Some
// devices skip the check (they have none) or the question to the device before the read.
struct RetrieveSteps {
    enum class Check { AfterRefill, BeforeRefill, None };
    Check check = Check::AfterRefill;
    // Member 38 of the device with 1 before the read, where the device's state can be read.
    bool askDevice = true;
    // The changed flag cleared and Apply disabled once the pages are refilled.
    bool clearsChangedFlag = false;
    // The statement number that the status and progress bar have in the error reports.
    int16_t statusStatement = 2;
};
inline constexpr RetrieveSteps kFirstRevisionRetrieve{};
namespace rev2 {
inline constexpr RetrieveSteps kRetrieve{RetrieveSteps::Check::BeforeRefill, true, true, 3};
}

// The retrieve flow of a device's dialog (menu "ReadParameters"), traced as frmMain's: when values
// were edited it asks first (text 1428 part 1, No the default) and only Yes goes on; then, with the
// dialog busy as `layout` says, it asks the device (as `steps` says), reads the CPs with
// `readSettings`, refills the pages and checks them in the order `steps` gives. Errors after the
// question are passed over; the dialog is usable again on every way out.
void RetrieveParameters(MainDialogHooks &device, const RetrieveSteps &steps, TransferScope::Layout layout,
                        const std::function<void()> &readSettings);

// What became of one CP in a send: written; its write failed; or left out, since its field is
// unread (UnreadFields) and sending it would overwrite the device's own value with a guess.
enum class CpWrite { Written, Failed, LeftOut };

// After a send and its read-back: names the CPs that did not take what was sent, once (text 1518
// with the LonMark object's name), as a warning over the dialog. Nothing when the list is empty.
void ReportFailedCpWrites(const QStringList &cpNames);
// After a send: names the CPs it left out because the device could not be read for them, once
// (text 1519 with the LonMark object's name), as a warning over the dialog. Nothing when empty.
void ReportLeftOutCps(const QStringList &cpNames);

// What became of the CPs of one send, by name, in the order the send notes them (a CP set's send:
// the order of its table). A send notes each CP's result here.
class CpWriteResults {
public:
    void note(CpWrite result, const QString &cpName)
    {
        if (result == CpWrite::Failed)
            m_failed << cpName;
        else if (result == CpWrite::LeftOut)
            m_leftOut << cpName;
    }
    // The CPs whose writes did not reach the device.
    const QStringList &failed() const { return m_failed; }
    // The CPs left out, wholly or (an array CP) in part.
    const QStringList &leftOut() const { return m_leftOut; }
    // After the read-back has refilled the pages: what the dialog shows for a failed CP is not on
    // the device, so it stays an edit to send (changed flag, Apply); the failed CPs are named
    // once, then the CPs left out.
    void reportAfterReadBack() const;

private:
    QStringList m_failed;
    QStringList m_leftOut;
};

// What a first-revision device's send is made of: whether the writes run inside the system's mode
// bracket, the writes, the read-back (after text 1501 part 2; it refills the pages) and what is
// reported once the dialog is usable again.
struct FirstRevisionSend {
    bool modeBracket = true;
    std::function<CpWriteResults()> writeSettings;
    std::function<void(const CpWriteResults &)> readBack;
    std::function<void(const CpWriteResults &)> report;
};

// The send of a first-revision device (WriteParameters), traced as frmMain's: nothing when the
// device's check fails; else hourglass, the mode property at 1 (with `modeBracket`), text 1500 with
// the dialog busy as `layout` says, the writes, the read-back, and the dialog usable again and the
// mode given back on every way out, before the report.
void WriteParameters(MainDialogHooks &device, TransferScope::Layout layout, const FirstRevisionSend &send);

// Once the device was found, the dialog's caption names it: "<device> / <LonMark object>".
void showDeviceCaption();

// Asks the device for its present values before they are read: member 38 of gAppDevice with 1;
// with `onlyWhenStateKnown`, only for a device whose state can be read (LcaGetState). Raises what
// the call raises.
void askDeviceBeforeRead(bool onlyWhenStateKnown = false);

// Before a retrieve: true when nothing was edited, or when the user answers Yes to text 1428 part 1
// (retrieve from the LonMark object, No the default). What fails on the way raises to the caller.
bool retrieveConfirmed();

// The mark of a page's control whose field is unread: its text in the invalid colour, the colour
// that already asks the user to look at a value before it goes to the device, and that every
// handler storing a user's entry takes off again. A control whose field is known again loses the
// mark: it shows `normalColour`, unless the checks find its value `invalid`.
void showUnreadMark(forms::Control &control, bool unread, bool invalid, int32_t normalColour);

// The changed flag set and Apply enabled: what every user edit does, and what a send leaves when
// the device does not hold what the dialog shows.
void markEdited();

} // namespace qor::framework
