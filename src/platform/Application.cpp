#include "platform/Application.h"

// The title and the message pump need only the core: the command-line
// search runs them without a window system (the boxes are in MessageBoxes.cpp).
#include <QCoreApplication>

#include <chrono>

namespace Platform {

namespace {

std::string &title()
{
    static std::string t;
    return t;
}

std::chrono::steady_clock::time_point &lastPump()
{
    static std::chrono::steady_clock::time_point t;
    return t;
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

} // namespace Platform
