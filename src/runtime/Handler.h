// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QObject>
#include <functional>
#include <tuple>
#include <type_traits>

namespace rt {
// Runs one of the program's event handlers, or a control's own event code. A
// run-time error must not leave it: Qt's signal and event delivery do not
// survive an exception, so the error box and the end of the program happen
// here, at the handler's edge. Returns false when the body raised an error
// (only a test sees that: the program has ended by then).
bool runHandler(const std::function<void()>& body);

// Deletes an unloaded window once no handler runs any more: a handler that
// lets events run (DoEvents) may see its own window unloaded by a click, and
// must still find its members there until it returns.
void deleteAfterHandlers(QObject* object);

namespace detail {
template <class F> struct Callable : Callable<decltype(&F::operator())> {
};
template <class C, class R, class... A> struct Callable<R (C::*)(A...) const> {
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A> struct Callable<R (C::*)(A...)> {
    using Args = std::tuple<A...>;
};

template <class F, class Tuple> struct Guarded;
template <class F, class... A> struct Guarded<F, std::tuple<A...>> {
    F f;
    void operator()(A... args) const
    {
        runHandler([&] { f(args...); });
    }
};
}

// Connects a signal to a handler of the screen, like QObject::connect, with
// the handler's run-time errors stopped at its edge. The handler may take
// fewer arguments than the signal carries.
template <class Sender, class Signal, class Receiver, class R, class Base, class... A>
QMetaObject::Connection on(Sender* sender, Signal signal, Receiver* receiver, R (Base::*handler)(A...))
{
    auto call = [receiver, handler](A... args) { (receiver->*handler)(args...); };
    using Call = decltype(call);
    return QObject::connect(sender, signal, receiver,
                            detail::Guarded<Call, std::tuple<std::decay_t<A>...>>{std::move(call)});
}

// The same with a lambda (or any callable) run in the context of `context`.
template <class Sender, class Signal, class F>
requires(!std::is_member_function_pointer_v<F>) QMetaObject::Connection
    on(Sender* sender, Signal signal, const QObject* context, F handler)
{
    using Args = typename detail::Callable<F>::Args;
    return QObject::connect(sender, signal, context, detail::Guarded<F, Args>{std::move(handler)});
}
}
