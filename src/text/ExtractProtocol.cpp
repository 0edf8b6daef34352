/*
 * Hands an open file descriptor over a Unix socket as ancillary data of a one-byte message, and
 * writes replies back. SendRequest and ReceiveRequest must agree on the request byte and on one
 * descriptor per message.
 */
#include "text/ExtractProtocol.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace ExtractProtocol {

bool SendRequest(int socket, int fd)
{
    // On a stream socket a descriptor needs at least one ordinary byte to travel with.
    char byte = kRequest;
    iovec iov {&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr msg {};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    cmsghdr *c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(c), &fd, sizeof(int));
    ssize_t n;
    do {
        n = ::sendmsg(socket, &msg, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n == 1;
}

int ReceiveRequest(int socket)
{
    char byte = 0;
    iovec iov {&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr msg {};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    ssize_t n;
    do {
        // Close-on-exec is set on arrival, so no concurrent fork and exec can inherit the
        // descriptor.
        n = ::recvmsg(socket, &msg, MSG_CMSG_CLOEXEC);
    } while (n < 0 && errno == EINTR);
    if (n != 1) {
        return -1;
    }
    int fd = -1;
    for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS && c->cmsg_len == CMSG_LEN(sizeof(int))) {
            std::memcpy(&fd, CMSG_DATA(c), sizeof(int));
        }
    }
    // A rejected message may still have delivered a descriptor, which would leak if not closed.
    if (byte != kRequest || (msg.msg_flags & MSG_CTRUNC)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const void *data, std::size_t length)
{
    const char *p = static_cast<const char *>(data);
    while (length > 0) {
        // May take only part of the data. As this is send, fd must be a socket.
        const ssize_t n = ::send(fd, p, length, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        length -= size_t(n);
    }
    return true;
}

} // namespace ExtractProtocol
