#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace Text {

// Where the pieces of a shown text start. A piece is a line (with its "\n"),
// or a stretch of at most kMaxPieceLength characters of a longer line, cut
// after a blank found near the limit where there is one and never inside a
// surrogate pair. A text ending in "\n" ends with an empty piece.
//
// Only every kBlock-th piece start is kept; the others are found again by a
// scan of at most one block, and the last few blocks scanned are remembered.
// So a text of 50 million one-character lines costs a few megabytes, not four
// bytes per line, and going from piece to position and back stays exact.
//
// The index does not hold the text: every query is given the text it was
// built over. Queries remember blocks, so one index is used by one thread.
class PieceIndex
{
public:
    static constexpr int kMaxPieceLength = 4096;
    // A long line is cut after a blank found within this many characters
    // before the piece limit, so the cut falls where a row would wrap anyway.
    static constexpr int kBlankSearch = 1024;
    static constexpr int kBlock = 64;

    // The index of an empty text: one empty piece.
    PieceIndex();

    // Indexes `text`. `keepGoing`, when given, is asked every few million
    // characters; when it says stop, Build returns false and the index is
    // left as for an empty text.
    bool Build(const QString &text, const std::function<bool()> &keepGoing = {});

    int Count() const { return m_count; }
    int Start(const QString &text, int piece) const;
    // The piece holding `position` (the last piece for the text's end).
    int PieceOf(const QString &text, int position) const;

    // Start of the piece after the one starting at `start`, or -1 when that
    // piece is the text's last.
    static int NextStart(const char16_t *d, int n, int start);

private:
    struct Block {
        int Index = -1;
        std::vector<int> Starts;
    };

    const Block &Scanned(const QString &text, int block) const;

    std::vector<int> m_blockStarts;  // start of piece k * kBlock
    int m_count = 1;
    mutable std::array<Block, 4> m_scanned;
    mutable size_t m_nextSlot = 0;
};

} // namespace Text
