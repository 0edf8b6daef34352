#include "MainWindowFixture.h"

#include "controls/AdvStringGrid.h"
#include "platform/Application.h"

namespace MainWindowFixture {

MessageRecorder::MessageRecorder()
{
    Platform::SetMessageHook([this](const std::string &kind, const std::string &title,
                                    const std::string &text) {
        messages.push_back({kind, title, text});
    });
}

MessageRecorder::~MessageRecorder()
{
    Platform::SetMessageHook({});
}

std::vector<std::string> MessageRecorder::Texts() const
{
    std::vector<std::string> texts;
    for (const Message &m : messages) {
        texts.push_back(m.text);
    }
    return texts;
}

void PinDateFormats()
{
    Platform::SetDateFormats("%m/%d/%Y", "%H:%M:%S");
}

std::vector<std::vector<std::string>> Rows(const TAdvStringGrid *grid)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < grid->RowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < 4; ++c) {
            row.push_back(grid->Cells(c, r));
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Names(const TAdvStringGrid *grid)
{
    std::vector<std::string> names;
    for (int r = 1; r < grid->RowCount(); ++r) {
        names.push_back(grid->Cells(0, r));
    }
    return names;
}

} // namespace MainWindowFixture
