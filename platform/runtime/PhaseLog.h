#pragma once
#include <cstdint>
#include <functional>

// Timestamps of a program's start-up phases, read by the benchmarks. When $QOR_PHASE_LOG names a
// file when the program starts, marks are appended to it, one a line:
//
//   <CLOCK_MONOTONIC nanoseconds> <what> [<name>] [<more numbers>]
//
// "app" when the application object is made, "show <window>" and "painted <window>" for each
// window's first showing and the end of its first paint (the window's object name, a form's
// name), and what the layers add ("create <class> <end ns>", ...). Otherwise nothing is recorded
// and a mark costs one test of a flag.
namespace qor::phase {

inline constexpr const char *kPathVariable = "QOR_PHASE_LOG";

bool enabled();
// CLOCK_MONOTONIC in nanoseconds: the same clock in every process of the machine.
int64_t now();
// Appends "<at> <what> <name>" (no name when empty) and the numbers in `extra`.
void mark(const char *what, const char *name = "", int64_t at = now(), const char *extra = "");
// Marks the time from its making to its end as "<begin> span <name> <end ns>": a procedure's own
// share of a phase that other work interleaves (the CP walk's FetchCPs and ReadSettings, with the
// dialog's other steps between them). `name` must outlive the span (a literal).
class Span {
public:
    explicit Span(const char *name) : m_name(name), m_begin(enabled() ? now() : 0) {}
    ~Span();
    Span(const Span &) = delete;
    Span &operator=(const Span &) = delete;

private:
    const char *m_name;
    int64_t m_begin;
};

// Runs before each "painted" mark is written: layers that gather counts in memory (which would
// cost too much to write one by one) write their lines from here.
void addFlusher(std::function<void()> flush);

} // namespace qor::phase
