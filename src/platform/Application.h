#pragma once

#include <exception>
#include <functional>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

class QWidget;

namespace Platform {

const std::string &ApplicationTitle();
void SetApplicationTitle(const std::string &title);

// The message pump: processes pending events. Skips the work when it ran less
// than 10 ms ago, so calling it after every directory entry is cheap.
void ProcessMessages();
// Same without the throttle.
void ProcessMessagesNow();

// The one place where an error raised in a handler is shown: a message box
// with the error's text, titled with the application title.
void ShowException(const std::exception &e);

// Plain message box, no icon, application title, one OK button.
void ShowMessage(const std::string &text);
// Error box (error icon), given title, one OK button.
void ShowErrorBox(const std::string &title, const std::string &text);

// Tests replace the boxes: while a hook is set nothing is shown, the hook
// gets the kind ("exception", "message", "error"), title and text.
using MessageHook = std::function<void(const std::string &kind, const std::string &title,
                                       const std::string &text)>;
void SetMessageHook(MessageHook hook);

// Runs a handler body; an error it raises ends it and goes to ShowException.
template <class F>
void RunHandler(F &&body)
{
    try {
        std::forward<F>(body)();
    } catch (const std::exception &e) {
        ShowException(e);
    }
}

namespace Detail {

template <class F, class Tuple, std::size_t... I>
constexpr bool InvocableWithFirst(std::index_sequence<I...>)
{
    return std::is_invocable_v<F &, std::tuple_element_t<I, Tuple>...>;
}

// Calls f with the longest prefix of the arguments it accepts, as connect()
// does for a slot with fewer parameters than the signal (this also drops the
// QPrivateSignal tag of Qt's private signals).
template <std::size_t N, class F, class Tuple>
void CallWithFirst(F &f, Tuple &args)
{
    if constexpr (InvocableWithFirst<F, Tuple>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            f(std::get<I>(args)...);
        }(std::make_index_sequence<N>{});
    } else if constexpr (N > 0) {
        CallWithFirst<N - 1>(f, args);
    } else {
        static_assert(N > 0, "handler cannot take the signal's arguments");
    }
}

} // namespace Detail

// Wraps a callable for connect(): the returned lambda runs it in RunHandler.
// The callable may take fewer arguments than the signal gives.
template <class F>
auto Handler(F body)
{
    return [body](auto &&...args) mutable {
        RunHandler([&] {
            auto tuple = std::forward_as_tuple(args...);
            Detail::CallWithFirst<sizeof...(args)>(body, tuple);
        });
    };
}

} // namespace Platform
