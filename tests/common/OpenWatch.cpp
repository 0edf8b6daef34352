/*
 * Records which watched folders, and entries in them, get opened, using inotify. Add registers
 * folders, and Take drains the queued events without blocking; WaitFor calls Take repeatedly, so
 * both use up the same queue.
 */
#include "OpenWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

OpenWatch::OpenWatch() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

OpenWatch::~OpenWatch()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool OpenWatch::Add(const std::string &folder)
{
    const int wd = ::inotify_add_watch(m_fd, folder.c_str(), IN_OPEN);
    if (wd < 0) {
        return false;
    }
    m_folders[wd] = folder;
    return true;
}

std::vector<OpenWatch::Open> OpenWatch::Take()
{
    std::vector<Open> out;
    alignas(inotify_event) char buf[64 << 10];
    for (;;) {
        const ssize_t got = ::read(m_fd, buf, sizeof buf);
        if (got <= 0) {
            break;
        }
        for (ssize_t pos = 0; pos < got;) {
            const auto *e = reinterpret_cast<const inotify_event *>(buf + pos);
            // Events vary in length: `len` counts the name with its padding, and is 0 when the
            // folder itself was opened.
            pos += ssize_t(sizeof(inotify_event) + e->len);
            if (e->mask & IN_OPEN) {
                out.push_back(Open{m_folders[e->wd], e->len ? std::string(e->name) : std::string()});
            }
        }
    }
    return out;
}

bool OpenWatch::WaitFor(const std::string &folder, std::vector<Open> &seen)
{
    // Up to 400 waits of 50 ms, about 20 seconds without events; arriving events shorten it.
    for (int i = 0; i < 400; ++i) {
        for (Open &o : Take()) {
            const bool hit = o.folder == folder && o.name.empty();
            seen.push_back(std::move(o));
            if (hit) {
                return true;
            }
        }
        pollfd p{m_fd, POLLIN, 0};
        ::poll(&p, 1, 50);
    }
    return false;
}
