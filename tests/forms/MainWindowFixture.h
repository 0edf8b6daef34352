#pragma once

#include "platform/DateTime.h"

#include <functional>
#include <string>
#include <vector>

class TAdvStringGrid;
class TForm1;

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

// Runs start (a click that searches) with TRAVILO_THREADS set to threads.
// The entries whose tests the window took from the walk's own (made on the
// walk's threads with the criteria still in force).
// beforeEntry (when given) is called before each entry's test with the
// count of entries before it.
int RunWithThreads(TForm1 *form, int threads, const std::function<void()> &start,
                   const std::function<void(int)> &beforeEntry = {});

} // namespace MainWindowFixture
