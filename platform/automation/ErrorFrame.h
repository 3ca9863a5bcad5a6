#pragma once
#include "automation/VbError.h"

#include <QString>
#include <functional>
#include <new>

namespace qor {

// What the error handler answers for a failed statement.
enum class ErrorAnswer : int { Retry = 0, Next = 1, Leave = 2, End = 3 };

// The error handler of traced procedures (the error manager's QorOnError): the statement number,
// the error, the module and the procedure; its answer says how the procedure goes on. Any answer
// other than 0, 1 and 3 leaves.
using ErrorHandler = std::function<int(int32_t line, const VbError &, const QString &module, const QString &procedure)>;
// Records a traced procedure's trace text in the call history (QorCallStack).
using TraceHook = std::function<void(const QString &trace)>;
// Ends the program at once (answer 3). The default ends the process with exit code 1.
using EndProgramHook = std::function<void()>;

void setErrorHandler(ErrorHandler h);
void setTraceHook(TraceHook h);
void setEndProgramHook(EndProgramHook h);
const ErrorHandler &errorHandler();
const TraceHook &traceHook();
[[noreturn]] void endProgram();

// Who a traced procedure is: the trace text recorded on entry ("[M_PlugIn] Public Sub Main()",
// empty for none), and the module and procedure names handed to the error handler.
struct Procedure {
    QString module;
    QString procedure;
    QString trace;
};

namespace detail {
struct LeaveSignal {}; // unwinds a procedure on answer 2; never catch it elsewhere
} // namespace detail

// How a frame deals with a failing statement.
enum class OnError {
    Handler,    // hand it to the error handler and act on its answer
    ResumeNext, // remember it in Err() and go on with the next statement
    Propagate   // pass it to the caller, as an error of the caller's call statement
};

// The running state of one procedure. Statements run through step(); result holds what a
// function returns, also when the handler answers "leave".
template <class R>
struct FrameResult {
    R result{};
};
template <>
struct FrameResult<void> {};

template <class R>
class Frame : public FrameResult<R> {
public:
    Frame(Procedure proc, OnError mode) : m_proc(std::move(proc)), m_mode(mode) {}

    // Run statement `line` under the current rule.
    template <class F>
    void step(int32_t line, F &&statement)
    {
        for (;;) {
            try {
                statement();
                return;
            } catch (const VbError &e) {
                if (!onFailure(line, e))
                    return;
            } catch (const std::bad_alloc &) {
                if (!onFailure(line, VbError(ErrNo::OutOfMemory)))
                    return;
            }
        }
    }
    template <class F>
    void step(F &&statement) { step(0, std::forward<F>(statement)); }

    // Change the rule for the statements that follow.
    void handleErrors() { m_mode = OnError::Handler; }
    void ignoreErrors() { m_mode = OnError::ResumeNext; }
    void propagateErrors() { m_mode = OnError::Propagate; }
    OnError mode() const { return m_mode; }

    // Leave the procedure now (Exit Sub / Exit Function), returning the current result.
    [[noreturn]] void leave() { throw detail::LeaveSignal{}; }

    const Procedure &procedure() const { return m_proc; }

private:
    // True: run the statement again; false: go on with the next one. Throws to leave.
    bool onFailure(int32_t line, const VbError &e)
    {
        switch (m_mode) {
        case OnError::ResumeNext:
            Err().set(e);
            return false;
        case OnError::Propagate:
            throw e;
        case OnError::Handler:
            break;
        }
        Err().set(e);
        if (!errorHandler())
            throw e;
        int answer = errorHandler()(line, e, m_proc.module, m_proc.procedure);
        switch (answer) {
        case int(ErrorAnswer::Retry):
            Err().clear();
            return true;
        case int(ErrorAnswer::Next):
            Err().clear();
            return false;
        case int(ErrorAnswer::End):
            endProgram();
        default:
            throw detail::LeaveSignal{};
        }
    }

    Procedure m_proc;
    OnError m_mode;
};

namespace detail {
template <class R, class Body>
R runFrame(Frame<R> &f, Body &&body)
{
    try {
        body(f);
    } catch (const LeaveSignal &) {
    }
    if constexpr (!std::is_void_v<R>)
        return f.result;
}
} // namespace detail

// A traced procedure: records its trace text, then runs its body, whose statements hand their
// failures to the error handler:
//
//   return traced<int16_t>({"M_PlugIn", "InitApp", "[M_PlugIn] Public Function InitApp()"}, [&](auto &f) {
//       f.step(1, [&] { ... });
//       f.step(2, [&] { f.result = ...; });
//   });
template <class R = void, class Body>
R traced(const Procedure &proc, Body &&body)
{
    if (!proc.trace.isEmpty() && traceHook())
        traceHook()(proc.trace);
    Frame<R> f(proc, OnError::Handler);
    return detail::runFrame(f, std::forward<Body>(body));
}

// A procedure that ignores errors: every failing statement is skipped, the error stays in Err()
// for a test at the end.
template <class R = void, class Body>
R ignoring(Body &&body)
{
    Frame<R> f(Procedure{}, OnError::ResumeNext);
    return detail::runFrame(f, std::forward<Body>(body));
}

} // namespace qor
