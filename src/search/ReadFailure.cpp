/*
 * Turns an extraction's status into the reason a document could not be read, and that reason into
 * English words, singly or for a whole list.
 */
#include "search/ReadFailure.h"

// The words are shown in the window too, translated there.
#include <QtGlobal>

ReadFailure ReadFailureOf(ExtractStatus status)
{
    switch (status) {
    case ExtractStatus::Text:
    case ExtractStatus::NotDocument:
        return ReadFailure::None;
    case ExtractStatus::Encrypted:
        return ReadFailure::Encrypted;
    case ExtractStatus::Malformed:
        return ReadFailure::Damaged;
    case ExtractStatus::TooBig:
        return ReadFailure::TooLarge;
    case ExtractStatus::Unreadable:
        return ReadFailure::ReadError;
    case ExtractStatus::TooSlow:
        return ReadFailure::TooSlow;
    }
    // Reached only by a value outside the cases above, which then counts as a failure rather than
    // as a document read.
    return ReadFailure::Damaged;
}

std::string ReadFailureText(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::None:
        return std::string();
    case ReadFailure::Encrypted:
        // The macro returns the literal unchanged and only marks it for Qt's translation tools,
        // under the context ReadFailure that a lookup must also use.
        return QT_TRANSLATE_NOOP("ReadFailure", "encrypted");
    case ReadFailure::Damaged:
        return QT_TRANSLATE_NOOP("ReadFailure", "damaged");
    case ReadFailure::TooLarge:
        return QT_TRANSLATE_NOOP("ReadFailure", "too large");
    case ReadFailure::TooSlow:
        return QT_TRANSLATE_NOOP("ReadFailure", "too slow");
    case ReadFailure::ReadError:
        return QT_TRANSLATE_NOOP("ReadFailure", "read error");
    case ReadFailure::NoReader:
        return QT_TRANSLATE_NOOP("ReadFailure", "no reader");
    }
    return std::string();
}

std::string UnreadableListText(const std::vector<UnreadableDocument> &documents)
{
    std::string text;
    for (const UnreadableDocument &d : documents) {
        text += d.path;
        text += '\t';
        // For None this adds nothing, so the line ends right after its tab.
        text += ReadFailureText(d.why);
        text += '\n';
    }
    return text;
}
