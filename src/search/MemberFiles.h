#pragma once

#include "platform/MemberPath.h"

#include <functional>
#include <string>

// A member of an archive taken out for the window's commands on its row:
// its content for the viewer, a copy of its bytes to open or to copy. The
// archive is read again (its listing is in the cache after the search); a
// copy is written only into the program's private temporary folder, under
// the member's own last name, never under its path.
namespace MemberFiles {

// What the viewer shows of a member row: with insideDocuments a document
// member's text, else its bytes. False when the archive no longer holds it.
bool Content(const MemberPath &row, bool insideDocuments, std::string &content,
             const std::function<bool()> &keepGoing = {});

// Writes the member's bytes to a fresh file in the private temporary folder
// and returns its native path ("" on failure).
std::string ExtractToTemp(const MemberPath &row);

// The private temporary folder (mode 0700, made on first use, removed with
// all it holds when the program ends); "" when it cannot be made.
std::string TempFolder();
// The same once made, else "" (a search leaves it out, as the cache).
std::string TempFolderIfMade();

} // namespace MemberFiles
