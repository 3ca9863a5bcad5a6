#pragma once
#include "CpMirror.h"
#include "CpTransfer.h"
#include "FennickDevice.h"

#include "DemoDialogTest.h"
#include "DemoNode.h"

#include "SessionState.h"
#include "frmMain.h"

#include "automation/ErrorFrame.h"
#include "forms/Buttons.h"
#include "forms/Labels.h"
#include "forms/ScriptedDialogs.h"
#include "lns/NetworkModel.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << QString(s).replace(QChar(0), QStringLiteral("\\0")).toStdString() << '"';
}

namespace fennicktest {

using namespace qor;
using namespace qor::framework;
using namespace fennick;
using fennicksupport::Template;

// Fennick on a demo network node of one of the four templates (the program's own XIF and INI
// files unless a test writes its own INI), the session opened down to the node object, a
// recording splash window, the error manager's answers scripted (`answer`, going on by default;
// the errors reported in `reported`), the message seam scripted and a manual clock. The node has
// both optional CPs; open() starts again on another template.
plugintest::DemoPlugIn fennickUnderTest(Template kind, const QString &iniPath = QStringLiteral(FENNICK_SOURCE_DIR "/Fennick.ini"));

class FennickFixture : public plugintest::DemoDialogTest {
protected:
    FennickFixture() : DemoDialogTest(fennickUnderTest(Template::Both)) { answer = 1; }
    void open(Template kind, const QString &iniPath = QStringLiteral(FENNICK_SOURCE_DIR "/Fennick.ini"))
    {
        reopen(fennickUnderTest(kind, iniPath));
    }

    FennickDevice &device() { return dynamic_cast<FennickDevice &>(mainDialogHooks()); }
    forms::CheckBox &bitBox(int16_t bit) { return frmMain().ctl<forms::CheckBox>("CheckBox", bit); }
    // The location label's 31 bytes: `text` and zeros.
    static QByteArray label(const QByteArray &text) { return text + QByteArray(31 - text.size(), '\0'); }
    // The raw writes that reached the device since the journal row `from`, as "CP hex".
    QStringList cpWrites(qint64 from = 0) { return journal(QStringLiteral("cp-write"), from); }
};

} // namespace fennicktest
