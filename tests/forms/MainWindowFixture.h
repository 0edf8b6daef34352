#pragma once

#include "platform/DateTime.h"

#include <string>
#include <vector>

class TAdvStringGrid;

// Helpers shared by the main-window tests.
namespace MainWindowFixture {

struct Message {
    std::string kind, title, text;
};

// Records the message boxes and error boxes instead of showing them.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    std::vector<Message> messages;
    std::vector<std::string> Texts() const;
};

// Fixed formats so dates and times read the same on every machine.
void PinDateFormats();

// Every row of the grid, header row first, as its four texts.
std::vector<std::vector<std::string>> Rows(const TAdvStringGrid *grid);
// The File column of the data rows.
std::vector<std::string> Names(const TAdvStringGrid *grid);

} // namespace MainWindowFixture
