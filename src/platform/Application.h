#pragma once

#include <exception>
#include <functional>
#include <string>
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

// Wraps a callable for connect(): the returned lambda runs it in RunHandler.
template <class F>
auto Handler(F body)
{
    return [body](auto &&...args) mutable { RunHandler([&] { body(args...); }); };
}

} // namespace Platform
