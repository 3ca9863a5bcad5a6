#pragma once
#include <future>
#include <thread>
#include <utility>

// Work that a program starts on a thread of its own early in its start and needs soon after.
namespace qor::rt {

// A thread is first queued on the core of the thread that made it, and the scheduler may leave it
// there for a while, to take turns with its maker instead of running beside it on an idle core.
// Keeps a thread just made off the calling thread's core, where the thread may use another.
void keepOffThisCore(std::thread &thread);

// Runs `work` on a thread of its own kept off the maker's core. Its result is taken once (an
// exception the work threw is raised by get); the object waits for the work when it goes, so
// nothing the work uses goes before it ends.
template <class R>
class BackgroundWork {
public:
    template <class F>
    explicit BackgroundWork(F &&work)
    {
        std::packaged_task<R()> task(std::forward<F>(work));
        m_result = task.get_future();
        m_thread = std::thread(std::move(task));
        keepOffThisCore(m_thread);
    }
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;
    ~BackgroundWork() { wait(); }

    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    R get()
    {
        wait();
        return m_result.get();
    }

private:
    std::future<R> m_result;
    std::thread m_thread;
};

} // namespace qor::rt
