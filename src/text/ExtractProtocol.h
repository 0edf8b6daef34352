#pragma once

#include "text/ExtractLimits.h"

#include <cstdint>
#include <string>

// The conversation between the search and its extraction helpers, over a
// Unix socket pair that is the helper's standard input and output.
//
// The search opens each document itself (regular files only, checked as
// every content test does) and sends the descriptor with one request byte;
// the helper never looks up a path. The helper answers with a reply header
// and the text.
namespace ExtractProtocol {

constexpr char kRequest = 'R';

struct ReplyHeader {
    uint32_t Magic;
    uint32_t Status;  // ExtractStatus
    uint64_t Length;  // bytes of text that follow
};
constexpr uint32_t kMagic = 0x54584554;  // "TEXT"

// Sends `fd` with one request byte; false when the helper is gone.
bool SendRequest(int socket, int fd);
// Waits for a request and returns its descriptor; -1 when the peer closed
// the connection or sent something else.
int ReceiveRequest(int socket);

// Writes all bytes (EINTR retried); false on any failure.
bool WriteAll(int fd, const void *data, std::size_t length);

} // namespace ExtractProtocol
