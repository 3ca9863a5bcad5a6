#pragma once
#include <functional>
#include <memory>
#include <type_traits>

namespace qor::forms {

template <class Signature>
class Handler;

// The handler of one event: nothing until code sets one, so that the dozen events of a control
// cost little when a form sets two or three of them. Set and called like a std::function; a
// handler that replaces or clears itself while it runs finishes as it began.
template <class... A>
class Handler<void(A...)> {
public:
    using Function = std::function<void(A...)>;

    Handler() = default;
    Handler(std::nullptr_t) {}
    // A copy holds a copy of the function, as a copied std::function does.
    Handler(const Handler &other) { copyFrom(other); }
    Handler(Handler &&) noexcept = default;
    Handler &operator=(const Handler &other)
    {
        if (this != &other)
            copyFrom(other);
        return *this;
    }
    Handler &operator=(Handler &&) noexcept = default;
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Handler> && std::is_constructible_v<Function, F>)
    Handler(F &&f)
    {
        assign(Function(std::forward<F>(f)));
    }

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Handler> && std::is_constructible_v<Function, F>)
    Handler &operator=(F &&f)
    {
        assign(Function(std::forward<F>(f)));
        return *this;
    }
    Handler &operator=(std::nullptr_t)
    {
        m_fn.reset();
        return *this;
    }

    explicit operator bool() const { return m_fn != nullptr; }
    friend bool operator==(const Handler &h, std::nullptr_t) { return !h; }

    // Calling an empty handler throws std::bad_function_call, as an empty std::function does.
    void operator()(A... args) const
    {
        if (!m_fn)
            throw std::bad_function_call();
        const auto running = m_fn;
        (*running)(std::forward<A>(args)...);
    }

private:
    void copyFrom(const Handler &other)
    {
        m_fn = other.m_fn ? std::make_shared<const Function>(*other.m_fn) : nullptr;
    }
    void assign(Function fn)
    {
        if (fn)
            m_fn = std::make_shared<const Function>(std::move(fn));
        else
            m_fn.reset();
    }
    std::shared_ptr<const Function> m_fn;
};

} // namespace qor::forms
