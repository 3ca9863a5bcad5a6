// Prints the medians (over N runs, first argument, default 15) of: loading a dialog of six pages
// with 48 fields (tab strip, a frame per page, per field a caption, a value box and up/down
// buttons, check boxes and a list per page, the dialog's buttons), the heap its controls take
// (bytes per control, counted by the allocator) and late-bound property access by name (a get and
// a put of Text on every value box).
#include "BenchSupport.h"

#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Labels.h"
#include "forms/TabStrip.h"
#include "forms/UpDown.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <malloc.h>

using bench::median;
using bench::msSince;
using namespace qor;
using namespace qor::forms;

namespace {
constexpr int kPages = 6;
constexpr int kFieldsPerPage = 8;

void designDialog(Form &f)
{
    f.setCaption(QStringLiteral("Settings"));
    f.move(0, 0, 9000, 7000);
    auto &tabs = f.add<TabStrip>(QStringLiteral("tabPages"));
    tabs.move(120, 120, 8700, 5800);
    for (int p = 0; p < kPages; ++p) {
        auto &page = f.add<Frame>(QStringLiteral("fraPage"), int16_t(p));
        page.move(240, 480, 8400, 5300);
        page.setVisible(p == 0);
        for (int i = 0; i < kFieldsPerPage; ++i) {
            const int16_t n = int16_t(p * kFieldsPerPage + i);
            const float top = 120 + 600 * i;
            auto &caption = f.add<Label>(QStringLiteral("lblField"), n, &page);
            caption.move(120, top, 3000, 255);
            caption.setCaption(QStringLiteral("Field %1").arg(n));
            auto &box = f.add<TextBox>(QStringLiteral("txtField"), n, &page);
            box.move(3240, top, 1500, 315);
            f.add<UpDown>(QStringLiteral("updField"), n, &page).move(4740, top, 255, 315);
        }
        for (int i = 0; i < 2; ++i)
            f.add<CheckBox>(QStringLiteral("chkOption"), int16_t(p * 2 + i), &page).move(5400, 120 + 600 * i, 2500, 255);
        f.add<ComboBox>(QStringLiteral("cboChoice"), int16_t(p), &page).move(5400, 1320, 2500, 315);
    }
    for (const char *name : {"cmdOK", "cmdCancel", "cmdApply", "cmdSend"})
        f.add<CommandButton>(QString::fromLatin1(name)).move(120, 6240, 1200, 375);
}

size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// Deletes what an unload left for later (the window and its widgets).
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char **argv)
{
    bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int runs = bench::runsArgument(argc, argv, 15);

    Form form(QStringLiteral("frmBench"), designDialog);
    form.load(); // the first load sets up fonts, styles and caches that every later one reuses
    form.unload();
    settle();

    std::vector<double> load, perControl, access;
    size_t controls = 0;
    for (int i = 0; i < runs; ++i) {
        const size_t before = heapInUse();
        QElapsedTimer t;
        t.start();
        form.load();
        load.push_back(msSince(t));
        controls = form.controls().size();
        perControl.push_back(double(heapInUse() - before) / double(controls));

        t.restart();
        for (int16_t n = 0; n < kPages * kFieldsPerPage; ++n) {
            Control &box = form.control(QStringLiteral("txtField"), n);
            box.put(QStringLiteral("Text"), Variant(QString::number(n)));
            if (box.get(QStringLiteral("Text")).toString().isEmpty())
                std::fprintf(stderr, "a value box lost its text\n");
        }
        access.push_back(msSince(t) * 1000.0 / (kPages * kFieldsPerPage));
        form.unload();
        settle();
    }
    std::printf("runs: %d, controls: %zu\n", runs, controls);
    std::printf("dialog load (design, %d fields):       median %.2f ms\n", kPages * kFieldsPerPage, median(load));
    std::printf("heap per control (widget and object):  median %.0f bytes\n", median(perControl));
    std::printf("late-bound put and get of Text by name: median %.2f us per box\n", median(access));
    return 0;
}
