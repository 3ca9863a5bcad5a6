#pragma once
#include "ErrorDialogUser.h"
#include "InstallErrorHandler.h"
#include "M_PlugIn.h"
#include "SessionState.h"

#include "automation/ClassRegistry.h"
#include "automation/ErrorFrame.h"

#include "Qor_ErrMng.h"

// The program's own error manager, configured as the start-up configures it, with a user who
// answers its dialog.
struct RealErrorManager {
    explicit RealErrorManager(const QString &logFileName = QStringLiteral("Testor.LOG"))
    {
        qor::framework::M_PlugInState &s = qor::framework::plugIn();
        s.gErrMng = qor::createObject<Qor_ErrMng>(QStringLiteral("Qor_ErrorManager.Qor_ErrMng"));
        s.gLogFileName = logFileName;
        qor::framework::InitErrorManager();
        installAsErrorHandler(s.gErrMng);
    }
    ~RealErrorManager()
    {
        qor::setErrorHandler({});
        qor::setTraceHook({});
    }
    ErrorDialogUser user;
};
