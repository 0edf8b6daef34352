#pragma once

#include "platform/FindArguments.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ArchiveReader;
class DocumentReader;
class SearchEngine;

// `travilo --find`: the search of the window's criteria without a window,
// on the window-free engine (SearchEngine), printed as FindArguments asks.
// The PATHs are searched one after another, each in the walk's order:
// folders with their subfolders and the masks, as the window searches a
// folder location, and files alone (their name counts, not the masks).
//
// Exit status: 0 when something was listed, 1 when nothing was, 2 after an
// error (a pattern that cannot be read, a PATH that is not there, an output
// that cannot be written), 128 + the signal when stopSignal stopped it.
class FindCommand
{
public:
    // cwd: the native current folder, for relative PATHs.
    FindCommand(Platform::FindArguments arguments, std::string cwd);
    // Takes the stopped walk's workers back (they may still be unwinding).
    ~FindCommand();
    FindCommand(const FindCommand &) = delete;
    FindCommand &operator=(const FindCommand &) = delete;

    // Output on outFd (-1: closed, an error), messages (one line each) and the progress line on
    // errFd. stopSignal is asked every few milliseconds: a signal number
    // ends the search at once, and what was printed is left whole.
    int Run(int outFd, int errFd, const std::function<int()> &stopSignal);

private:
    // Tells everything still running (a stopped walk, the document
    // helpers) to end; Run does so before it returns, so a caller may leave
    // the process at once after a stop (std::_Exit) with nothing left behind
    // but workers that die with it.
    void StopLeftovers();

    Platform::FindArguments m_arguments;
    std::string m_cwd;
    std::unique_ptr<DocumentReader> m_documents;
    std::vector<std::unique_ptr<SearchEngine>> m_engines;
    // The document readers of the threads that take found files' lines.
    std::vector<std::unique_ptr<DocumentReader>> m_lineReaders;
    // Members' lines: their archives read again (from the cache).
    std::unique_ptr<ArchiveReader> m_archives;
};
