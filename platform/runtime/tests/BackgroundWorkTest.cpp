#include "runtime/BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <pthread.h>
#include <sched.h>
#include <stdexcept>

using qor::rt::BackgroundWork;
using qor::rt::keepOffThisCore;

TEST(BackgroundWork, GivesTheResultOrTheErrorOfTheWork)
{
    BackgroundWork<int> answer([] { return 42; });
    EXPECT_EQ(answer.get(), 42);

    BackgroundWork<int> failing([]() -> int { throw std::runtime_error("unreadable"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(BackgroundWork, WaitsForTheWorkWhenItGoes)
{
    std::promise<void> release;
    std::atomic<bool> ended{false};
    std::thread releaser;
    {
        BackgroundWork<void> work([gate = release.get_future().share(), &ended] {
            gate.wait();
            ended = true;
        });
        // Let go only once the object is on its way out.
        releaser = std::thread([&release] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release.set_value();
        });
    }
    EXPECT_TRUE(ended);
    // Joined, not left running: the promise it sets lives in this test.
    releaser.join();
}

// The maker is held on one core and its thread may use every core of the process: the thread may
// then use every one but the maker's.
TEST(BackgroundWork, AThreadJustMadeIsKeptOffItsMakersCore)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2)
        GTEST_SKIP() << "the process may use one core only";
    int mine = 0;
    while (!CPU_ISSET(mine, &allowed))
        ++mine;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(mine, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);

    std::promise<void> release;
    std::thread thread([gate = release.get_future()] { gate.wait(); });
    ASSERT_EQ(pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed), 0);
    keepOffThisCore(thread);
    cpu_set_t given;
    CPU_ZERO(&given);
    EXPECT_EQ(pthread_getaffinity_np(thread.native_handle(), sizeof given, &given), 0);
    release.set_value();
    thread.join();
    sched_setaffinity(0, sizeof allowed, &allowed);

    cpu_set_t expected = allowed;
    CPU_CLR(mine, &expected);
    EXPECT_TRUE(CPU_EQUAL(&given, &expected));
}
