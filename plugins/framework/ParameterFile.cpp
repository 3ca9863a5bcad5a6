#include "ParameterFile.h"

#include "MainDialogHooks.h"
#include "LibraryRef.h"
#include "M_Resources.h"
#include "ParameterRecord.h"
#include "Qor_WinUtl.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ScopeGuard.h"
#include "forms/Dialogs.h"
#include "forms/Forms.h"
#include "system/VbFile.h"

namespace qor::framework {

namespace {
constexpr int16_t kHourglass = 11;

// The hourglass and a status text for one file transfer; "Finished !" and the default pointer on
// every way out.
class TransferState {
public:
    explicit TransferState(int16_t statusId)
    {
        forms::Screen::setMousePointer(kHourglass);
        showStatus(statusId);
    }
    ~TransferState()
    {
        showStatus(1517);
        forms::Screen::setMousePointer(0);
    }
    TransferState(const TransferState &) = delete;
    TransferState &operator=(const TransferState &) = delete;

private:
    static void showStatus(int16_t id)
    {
        if (frmMainLoaded())
            frmMain().setStatusText(gLoadResString(id, 1));
    }
};

void reportDiscError(const VbError &e)
{
    forms::Screen::setMousePointer(0);
    forms::msgBox(gLoadResString(1522, 1) + e.description(), forms::MsgBoxStyle::Critical);
}

// The pause after a successful transfer; a pause that cannot be made does not undo the transfer.
void pauseOneSecond()
{
    try {
        int16_t seconds = 1;
        library(plugIn().gWinUtl).QorPause(seconds);
    } catch (const VbError &) {
    }
}

RecordFields liveRecord()
{
    return [](RecordVisitor &v) { mainDialogHooks().recordFields(v); };
}
} // namespace

void WriteParameterFile(const QString &Path)
{
    TransferState state(1515);
    std::optional<VbError> failure;
    auto attempt = [&](auto &&step) {
        try {
            step();
        } catch (const VbError &e) {
            failure = e;
        }
    };
    sys::VbFile file;
    attempt([&] { file.open(Path, sys::FileMode::Binary); });
    if (file.isOpen()) {
        attempt([&] {
            const ParamFileHeader &header = plugIn().gParamFileHeader;
            file.seek(1);
            file.putString(header.HeaderName);
            file.putString(header.HeaderVersion);
        });
        attempt([&] {
            file.seek(kRecordPosition);
            writeRecord(file, liveRecord());
        });
        // The content reaches the disc when the file is closed: after a failed step nothing is
        // written, so that the file holds the old record or the new one, never a part of it.
        if (failure)
            file.discard();
        else
            attempt([&] { file.close(); });
    }
    if (failure)
        reportDiscError(*failure);
    else
        pauseOneSecond();
}

void ReadParameterFile(const QString &Path, VbBool &Ok)
{
    TransferState state(1516);
    sys::VbFile file;
    ParamFileHeader header;
    try {
        file.open(Path, sys::FileMode::BinaryRead);
        header.HeaderName = file.getString();
        header.HeaderVersion = file.getString();
    } catch (const VbError &) {
        // An empty, unreadable or locked file has an empty header: it is no file of this plug-in.
    }
    const ParamFileHeader &own = plugIn().gParamFileHeader;
    if (header.HeaderName != own.HeaderName) {
        forms::msgBox(gLoadResString(1520, 1), forms::MsgBoxStyle::OKOnly);
        return;
    }
    if (header.HeaderVersion != own.HeaderVersion) {
        forms::msgBox(gLoadResString(1521, 1), forms::MsgBoxStyle::OKOnly);
        return;
    }
    try {
        file.seek(kRecordPosition);
        readRecord(file, liveRecord());
    } catch (const VbError &e) {
        Ok = VbFalse;
        reportDiscError(e);
        return;
    }
    // The file's values stand in the record now: they are the user's to send.
    forEachMember(liveRecord(), [](const void *member) { plugIn().unreadFields.markKnown(member); });
    Ok = VbTrue;
    pauseOneSecond();
}

} // namespace qor::framework
