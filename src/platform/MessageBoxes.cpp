#include "platform/Application.h"

#include "platform/Text.h"

// The message boxes are the only part of the application's services that
// needs widgets; kept apart so the command-line search links no window system.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

namespace Platform {

namespace {

MessageHook &hook()
{
    static MessageHook h;
    return h;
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

void ShowException(const std::exception &e)
{
    showBox("exception", QMessageBox::Critical, ApplicationTitle(), e.what());
}

void ShowMessage(const std::string &text)
{
    showBox("message", QMessageBox::NoIcon, ApplicationTitle(), text);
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
