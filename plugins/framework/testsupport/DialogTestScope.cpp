/*
 * Ties the surroundings of an in-process dialog test to the lifetime of one object: the
 * constructor installs them, and the destructor unloads a dialog still open before it removes
 * them, so the closing code still runs with them.
 */
#include "DialogTestScope.h"

#include "frmMain.h"

#include "forms/Dialogs.h"
#include "runtime/App.h"

#include <QDir>

namespace plugintest {

using namespace qor;

DialogTestScope::DialogTestScope(const QString &programFolder)
    : m_dialogs(std::make_shared<forms::ScriptedDialogs>()), m_clock(std::make_unique<rt::ScopedManualClock>())
{
    QDir().mkpath(programFolder);
    App::setPath(programFolder);
    forms::installDialogs(m_dialogs);
}

DialogTestScope::~DialogTestScope()
{
    if (framework::frmMainLoaded()) {
        framework::frmMain().setChangedFlag(false);
        framework::frmMain().unload();
    }
    m_clock.reset();
    forms::installDialogs(nullptr);
    App::reset();
}

QStringList DialogTestScope::messages() const
{
    QStringList out;
    // Other kinds of dialog are left out, and the replacement works on a copy, so the record keeps
    // its line breaks.
    for (const auto &d : m_dialogs->shown())
        if (d.kind == "MsgBox")
            out << QString(d.text).replace("\r\n", "|");
    return out;
}

} // namespace plugintest
