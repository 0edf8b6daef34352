#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace Text {

// One row of the matching-lines pane: a line of a file as the viewer shows
// it, with its occurrences marked.
struct ShownMatchLine {
    int64_t Number = 0;        // the viewer's line number; 0 on a "…" row
    QString Text;
    std::vector<int> Marks;    // start, end, start, end, ... in characters of Text
    // The viewer's index of the occurrence the row opens at (-1: none).
    int Occurrence = -1;
    bool Matching = false;     // holds a match (else context or "…")
};

} // namespace Text
