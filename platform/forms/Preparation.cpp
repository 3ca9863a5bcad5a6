#include "forms/Preparation.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>
#include <dlfcn.h>
#include <future>

namespace qor::forms {

namespace {
// Each kept to the end of the program, whose exit then waits for work still under way.
std::future<void> &fontReading()
{
    static std::future<void> reading;
    return reading;
}
std::future<void> &imagePlugInLoading()
{
    static std::future<void> loading;
    return loading;
}
} // namespace

void prepareFontsInBackground()
{
    using InitFn = int (*)();
    const auto init = reinterpret_cast<InitFn>(::dlsym(RTLD_DEFAULT, "FcInit"));
    if (init && !fontReading().valid())
        fontReading() = std::async(std::launch::async, [init] { init(); });
}

void loadImagePlugInsInBackground()
{
    if (imagePlugInLoading().valid())
        return;
    imagePlugInLoading() = std::async(std::launch::async, [] {
        // No format named, as for the style's icon: the reader asks every plug-in whether it reads
        // the bytes, which loads each.
        QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader(&buffer).format();
    });
}

void paintFillsOnOneWorker() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

void waitForPreparation()
{
    for (std::future<void> *work : {&fontReading(), &imagePlugInLoading()})
        if (work->valid())
            work->get();
}

} // namespace qor::forms
