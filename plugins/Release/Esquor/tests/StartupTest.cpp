// The light sensor's own session end and install window.
#include "SensorFixture.h"
#include "Startup.h"

#include "automation/ClassRegistry.h"
#include "forms/Forms.h"
#include "forms/StatusBar.h"
#include "forms/Toolbar.h"

#include "Qor_AbtWin.h"

#include <QTimer>
#include <QToolButton>

using namespace esquortest;

TEST_F(SensorFixture, EndAppMakesTheDialogUnseenAndClosesItWithClosingServer)
{
    open(esquorsupport::kSiteSensor);
    // The form is not loaded yet, so the one the hook sees later was loaded within EndApp.
    ASSERT_FALSE(frmMainLoaded());
    QString status;
    // Starts as true, so the check for false can hold only if the hook really caught the form.
    bool shown = true;
    // Only the first matching trace counts, because status is no longer empty afterwards. The hook
    // refers to locals of this test and is therefore removed before they go.
    setTraceHook([&](const QString &t) {
        // The framework's close-down runs from the dialog's unloading.
        if (t.contains("[M_LcaPlugIn] Public Sub EndApp()") && frmMainLoaded() && status.isEmpty()) {
            status = frmMain().StatusBar().panels()[1].get("Text").toString();
            shown = frmMain().visible();
        }
    });
    esquor::EndApp();
    setTraceHook({});
    EXPECT_EQ(status, "Closing Server...");
    EXPECT_FALSE(shown);
    EXPECT_FALSE(frmMainLoaded());
    EXPECT_TRUE(plugIn().lifecycle.ended);
}

TEST_F(SensorFixture, TheInstallWindowsButtonsHaveNoToolTips)
{
    open(esquorsupport::kSiteSensor);
    plugIn().gAbtWin = createObject<Qor_AbtWin>(QStringLiteral("Qor_AboutWindow.Qor_AbtWin"));
    int32_t result = -1;
    // The click has to be queued before ShowAbout, which returns only with the window's result.
    // The timer fires from the event loop that runs meanwhile.
    QTimer::singleShot(200, [] {
        if (forms::Form *f = forms::Forms::find(QStringLiteral("frmAbout")))
            f->ctl<forms::Toolbar>(QStringLiteral("tbr")).buttonWidget(3)->click();
    });
    result = esquor::ShowAbout(1);
    EXPECT_EQ(result, QorAboutResultExit);
    EXPECT_EQ(plugIn().gAbtWin->QorAboutRegistryButtonToolTip(), "");
    EXPECT_EQ(plugIn().gAbtWin->QorAboutExitButtonToolTip(), "");
    EXPECT_TRUE(reported.empty());
}
