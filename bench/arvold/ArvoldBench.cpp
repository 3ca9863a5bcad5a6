// Prints the medians (over N runs, first argument, default 15) of: opening Arvold's dialog on the
// demo device in-process (Display), the Send flow (every CP written and read back), and the start
// of an empty Qt Widgets program, with the ratios of the first two to the third.
#include "BenchSupport.h"
#include "DemoDevice.h"

#include "MainDialogHooks.h"
#include "SessionState.h"
#include "frmMain.h"

#include "automation/ClassRegistry.h"
#include "Qor_SplScr.h"

#include "forms/Dialogs.h"
#include "forms/Labels.h"
#include "forms/ScriptedDialogs.h"
#include "runtime/App.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using bench::median;
using bench::msSince;

int main(int argc, char **argv)
{
    // Qt picks its platform plug-in while the QApplication is constructed, so setting the variable
    // any later would have no effect.
    bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    // Each run closes its dialog while later runs still need the application, so closing the last
    // window must not ask it to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    const int runs = bench::runsArgument(argc, argv, 15);
    auto dialogs = std::make_shared<qor::forms::ScriptedDialogs>();
    qor::forms::installDialogs(dialogs);

    std::vector<double> display, send, empty;
    for (int i = 0; i < runs; ++i) {
        // A new directory per run gives each one a fresh demo database; it is removed at the end
        // of the loop body, after the session on it has been closed.
        QTemporaryDir dir;
        qor::App::setPath(dir.path());
        auto network = arvoldsupport::createDemoNetwork(dir.filePath("demo.qlns"), ARVOLD_SOURCE_DIR "/Arvold.xif");
        if (!arvoldsupport::openDemoSession(ARVOLD_SOURCE_DIR "/Arvold.ini")) {
            std::fprintf(stderr, "the demo session could not be opened\n");
            return 1;
        }
        arvoldsupport::prepareDialog();
        // The splash object is created before the timer starts, so its creation is not part of the
        // Display time.
        qor::framework::plugIn().gSplScr = qor::createObject<Qor_SplScr>("Qor_SplashScreen.Qor_SplScr");
        auto &form = qor::framework::frmMain();
        QElapsedTimer t;
        t.start();
        form.Display();
        // Events that Display left in the queue are handled before the clock is read, so that work
        // counts towards opening the dialog.
        QCoreApplication::processEvents();
        display.push_back(msSince(t));

        // Run 0 enters 50, run 9 enters 59 and run 10 starts again at 50, so two consecutive runs
        // never send the same value.
        form.TextBox(0).setText(QString::number(50 + i % 10));
        t.restart();
        qor::framework::mainDialogHooks().WriteParameters();
        send.push_back(msSince(t));

        form.setChangedFlag(false);
        form.unload();
        arvoldsupport::closeDemoSession();
        qor::App::reset();
    }
    for (int i = 0; i < runs; ++i)
        empty.push_back(bench::emptyProgramStart());
    if (!dialogs->shown().empty())
        std::printf("note: %zu message boxes were shown during the runs\n", dialogs->shown().size());

    // With the default 15 runs the median is element 7 of the sorted times, the eighth; with an
    // even count it is the upper of the two middle ones.
    const double d = median(display), s = median(send), e = median(empty);
    std::printf("runs: %d\n", runs);
    std::printf("dialog opened and filled (Display, in-process): median %.1f ms\n", d);
    std::printf("send flow (32 CPs written, read back, refilled): median %.1f ms\n", s);
    std::printf("empty Qt Widgets program start:                 median %.1f ms\n", e);
    std::printf("ratio display / empty start: %.2f\n", e > 0 ? d / e : 0.0);
    std::printf("ratio send / empty start:    %.2f\n", e > 0 ? s / e : 0.0);
    return 0;
}
