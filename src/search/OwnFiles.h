#pragma once

#include <string>

// Where the program keeps its own files. A search never lists them: the
// document cache holds the text of the user's documents and the settings
// file the recent find texts, which no search of a home folder should show.
namespace OwnFiles {

// $XDG_CACHE_HOME/travilo (~/.cache/travilo when unset): the document cache
// lies below it. Native, absolute.
std::string CacheFolder();

// $XDG_CONFIG_HOME/travilo/travilo.conf (~/.config when unset), the file
// the window keeps the last search in. Native, absolute.
std::string SettingsFile();

// Both as the system resolves them (links followed), for comparing with a
// walk's resolved folders; a part that does not exist yet is kept as
// written.
std::string Resolved(const std::string &nativePath);

} // namespace OwnFiles
