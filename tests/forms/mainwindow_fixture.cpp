/*
 * Lets main-window tests capture message boxes, read the results grid as plain strings and run a
 * search with a chosen thread count. The message hook, the date formats and the environment
 * variable live outside the form, so the recorder and RunWithThreads take theirs back, while the
 * pinned formats stay in force.
 */
#include "MainWindowFixture.h"

#include "controls/AdvStringGrid.h"
#include "forms/Unit1.h"
#include "platform/Application.h"
#include "search/FileFind.h"
#include "search/ProbeCache.h"

#include <QAction>
#include <QtTest>

namespace MainWindowFixture {

MessageRecorder::MessageRecorder()
{
    // The hook keeps a pointer to this recorder, so it must not outlive it; the destructor takes
    // it out.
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
    // Row 0 is the header, so a grid without results gives an empty list.
    for (int r = 1; r < grid->RowCount(); ++r) {
        names.push_back(grid->Cells(0, r));
    }
    return names;
}

int RunWithThreads(TForm1 *form, int threads, const std::function<void()> &start,
                   const std::function<void(int)> &beforeEntry)
{
    const QByteArray saved = qgetenv("TRAVILO_THREADS");
    qputenv("TRAVILO_THREADS", QByteArray::number(threads));
    TFileSearch *search = form->FileSearch1;
    const auto handler = search->OnFileFind;
    int usable = 0;
    int entries = 0;
    // The wrapper refers to locals of this call, so start must not return before the search has
    // ended.
    search->OnFileFind = [&](const std::string &folder, TSearchRec info) {
        if (beforeEntry) {
            // The first entry gets 0. This runs ahead of the filter check below, so a criterion
            // changed here already counts against this entry.
            beforeEntry(entries);
        }
        ++entries;
        const FoundEntry *found = search->CurrentFound();
        if (found && found->verdict != Verdict::Unjudged && form->FiltersAsAtRunStart()) {
            ++usable;
        }
        handler(folder, info);
    };
    start();
    search->OnFileFind = handler;
    // Null means the variable was not set at all; one that was set but empty is put back as empty.
    if (saved.isNull()) {
        qunsetenv("TRAVILO_THREADS");
    } else {
        qputenv("TRAVILO_THREADS", saved);
    }
    return usable;
}

} // namespace MainWindowFixture
