/*
 * Runs small procedures through traced and ignoring and checks what becomes of a failing step: it
 * is run again, skipped, ends the procedure, ends the program or is passed up to the caller. The
 * fixture's error handler takes its answers from a list, one per reported error, and writes each
 * report into calls, while the trace hook fills traces. The handler and hooks live outside the
 * fixture and capture its this, so TearDown must remove them before the fixture goes.
 */
#include "automation/ErrorFrame.h"
#include "automation/ScopeGuard.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace qor;

namespace {
// Thrown by the end-program hook, so that a test sees the end of the program as an exception and
// the test process lives on.
struct EndCalled {};

// Installs a handler that answers from a script and records what it was told.
struct ErrorFrameTest : ::testing::Test {
    std::vector<int> answers;
    QStringList calls;
    QStringList traces;

    void SetUp() override
    {
        setErrorHandler([this](int32_t line, const VbError &e, const QString &module, const QString &proc) {
            calls << QStringLiteral("%1:%2:%3:%4").arg(module, proc).arg(line).arg(e.number());
            // With the script used up the answer is 2, which leaves the procedure; a default of 0
            // would retry a step that keeps failing without end.
            int a = answers.empty() ? 2 : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return a;
        });
        setTraceHook([this](const QString &t) { traces << t; });
        setEndProgramHook([] { throw EndCalled{}; });
        Err().clear();
    }
    void TearDown() override
    {
        setErrorHandler({});
        setTraceHook({});
        setEndProgramHook({});
    }

    // A procedure of three statements; statement 2 fails `failures` times with error 5.
    QStringList run(int failures, int *result = nullptr)
    {
        QStringList done;
        // Lives outside the steps, so the count carries over from one retry to the next. With
        // failures = 2 the second statement raises at 2 and at 1, then passes at 0.
        int left = failures;
        int r = traced<int>({"M_Test", "Proc", "[M_Test] Public Function Proc()"}, [&](auto &f) {
            // Each step sets the result last, so the returned value names the last step that
            // completed: leaving at statement 2 returns 1.
            f.step(1, [&] { done << "1"; f.result = 1; });
            f.step(2, [&] {
                if (left-- > 0)
                    raiseError(ErrNo::InvalidCall);
                done << "2";
                f.result = 2;
            });
            f.step(3, [&] { done << "3"; f.result = 3; });
        });
        if (result)
            *result = r;
        return done;
    }
};
} // namespace

TEST_F(ErrorFrameTest, EveryAnswerOfTheHandler)
{
    // done lists the statements that completed, not those tried; a retried statement therefore
    // appears once.
    struct Case { std::vector<int> answers; int failures; QStringList done; int result; };
    const Case cases[] = {
        {{}, 0, {"1", "2", "3"}, 3},
        {{0}, 1, {"1", "2", "3"}, 3},      // retry succeeds on the second run
        {{0, 0}, 2, {"1", "2", "3"}, 3},
        {{1}, 1, {"1", "3"}, 3},           // next statement
        {{2}, 1, {"1"}, 1},                // leave with the current result
        {{7}, 1, {"1"}, 1},                // any other answer leaves
    };
    for (const Case &c : cases) {
        answers = c.answers;
        calls.clear();
        int result = 0;
        EXPECT_EQ(run(c.failures, &result), c.done);
        EXPECT_EQ(result, c.result);
        // Each failure is reported once, retries included: answers {0, 0} with two failures give
        // two calls.
        EXPECT_EQ(calls.size(), c.failures);
        if (!calls.empty()) {
            EXPECT_EQ(calls.front(), "M_Test:Proc:2:5");
        }
    }
    // Unlike calls, traces is not cleared between cases. Six cases leave six entries, so a
    // procedure is traced once however often its statement is retried.
    EXPECT_EQ(traces.size(), 6);
    EXPECT_EQ(traces.front(), "[M_Test] Public Function Proc()");
}

TEST_F(ErrorFrameTest, AnswerThreeEndsTheProgram)
{
    answers = {3};
    // Statement 2 raises, answer 3 runs the end hook, and its EndCalled must come out of traced
    // without being handled as another error.
    EXPECT_THROW(run(1), EndCalled);
}

TEST_F(ErrorFrameTest, UntracedCalleeFailsAsTheCallStatementSoRetryRerunsTheWholeCall)
{
    // Counts only the runs of the callee. Its first run raises error 6, answer 0 repeats step 10
    // from its start, and the second run passes, which makes 2.
    int calleeRuns = 0;
    auto callee = [&] {
        ignoring([&](auto &) {}); // an unrelated frame inside does not swallow the error below
        ++calleeRuns;
        if (calleeRuns == 1)
            raiseError(ErrNo::Overflow);
    };
    answers = {0};
    traced({"M", "Caller", ""}, [&](auto &f) { f.step(10, callee); });
    EXPECT_EQ(calleeRuns, 2);
    EXPECT_EQ(calls, QStringList{"M:Caller:10:6"});
}

TEST_F(ErrorFrameTest, IgnoreModeSkipsFailuresAndKeepsTheLastError)
{
    QStringList done;
    ignoring([&](auto &f) {
        f.step([&] { raiseError(ErrNo::FileNotFound); });
        f.step([&] { done << "after"; });
    });
    EXPECT_EQ(done, QStringList{"after"});
    // The step that succeeded afterwards has not cleared the error.
    EXPECT_EQ(Err().number(), ErrNo::FileNotFound);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ErrorFrameTest, ModeSwitchesInsideOneProcedure)
{
    QStringList done;
    traced({"M", "Mixed", ""}, [&](auto &f) {
        // The mode holds for the steps that follow it. The error 5 of step 1 is dropped without a
        // report; after handleErrors the error 6 of step 2 reaches the handler.
        f.ignoreErrors();
        f.step(1, [&] { raiseError(ErrNo::InvalidCall); });
        f.handleErrors();
        f.step(2, [&] { raiseError(ErrNo::Overflow); });
        // The script is empty, so the answer is 2 and the procedure is left from inside step 2.
        done << "not reached";
    });
    EXPECT_TRUE(done.isEmpty());
    EXPECT_EQ(calls, QStringList{"M:Mixed:2:6"});
}

TEST_F(ErrorFrameTest, PropagateModeAndNoHandlerPassTheErrorUp)
{
    EXPECT_THROW(traced({"M", "P", ""}, [&](auto &f) {
                     // A handler is installed here, yet this mode passes the error by it to the
                     // caller.
                     f.propagateErrors();
                     f.step(1, [] { raiseError(ErrNo::TypeMismatch); });
                 }),
                 VbError);
    setErrorHandler({});
    EXPECT_THROW(traced({"M", "P", ""}, [&](auto &f) { f.step(1, [] { raiseError(ErrNo::TypeMismatch); }); }), VbError);
}

TEST_F(ErrorFrameTest, BadAllocBecomesError7)
{
    // Answer 1 moves on past the failing step, so traced returns normally.
    answers = {1};
    traced({"M", "Mem", ""}, [&](auto &f) { f.step(4, [] { throw std::bad_alloc(); }); });
    EXPECT_EQ(calls, QStringList{"M:Mem:4:7"});
}

TEST_F(ErrorFrameTest, ScopeGuardsRestoreStateOnEveryExit)
{
    int mode = 0;
    answers = {2};
    traced({"M", "Guarded", ""}, [&](auto &f) {
        f.step(1, [&] { mode = 1; });
        // Made after step 1 has changed the mode. When step 2 fails and the procedure is left, the
        // guard goes out of scope and puts 0 back.
        ScopeGuard restore([&] { mode = 0; });
        f.step(2, [&] { raiseError(ErrNo::InvalidCall); });
    });
    EXPECT_EQ(mode, 0);
    traced({"M", "Leaving", ""}, [&](auto &f) {
        mode = 1;
        ScopeGuard restore([&] { mode = 0; });
        f.leave();
    });
    EXPECT_EQ(mode, 0);
}
