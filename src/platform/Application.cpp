#include "platform/Application.h"

#include "platform/Text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace Platform {

namespace {

std::string &title()
{
    static std::string t;
    return t;
}

MessageHook &hook()
{
    static MessageHook h;
    return h;
}

std::chrono::steady_clock::time_point &lastPump()
{
    static std::chrono::steady_clock::time_point t;
    return t;
}

void showBox(const char *kind, QMessageBox::Icon icon, const std::string &boxTitle,
             const std::string &text)
{
    if (hook()) {
        // Copied so that a hook that replaces itself stays alive for the call.
        MessageHook h = hook();
        h(kind, boxTitle, text);
        return;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // No widgets possible: say it where someone can read it.
        std::fprintf(stderr, "%s: %s\n", boxTitle.c_str(), text.c_str());
        std::fflush(stderr);
        return;
    }
    QMessageBox box(icon, ToQString(boxTitle), ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // File names may hold "<" or "&"; they are text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

const std::string &ApplicationTitle()
{
    return title();
}

void SetApplicationTitle(const std::string &t)
{
    title() = t;
}

void ProcessMessages()
{
    // A clock read is far cheaper than a pass of the event loop; pumping after
    // every directory entry would slow a walk down by half.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPump() < std::chrono::milliseconds(10)) {
        return;
    }
    if (!QCoreApplication::instance()) {
        return;
    }
    lastPump() = now;
    QCoreApplication::processEvents();
}

void ProcessMessagesNow()
{
    if (!QCoreApplication::instance()) {
        return;
    }
    lastPump() = std::chrono::steady_clock::now();
    QCoreApplication::processEvents();
}

void ShowException(const std::exception &e)
{
    showBox("exception", QMessageBox::Critical, title(), e.what());
}

void ShowMessage(const std::string &text)
{
    showBox("message", QMessageBox::NoIcon, title(), text);
}

void ShowErrorBox(const std::string &boxTitle, const std::string &text)
{
    showBox("error", QMessageBox::Critical, boxTitle, text);
}

void SetMessageHook(MessageHook h)
{
    hook() = std::move(h);
}

} // namespace Platform
