/*
 * Keeps the two mode tables in static storage and finds modes in them by exact caption, so
 * pointers and references into them stay valid between calls.
 */
#include "search/FilterModes.h"

// The captions are the window's texts too: the window shows them translated.
#include <QtGlobal>

const std::vector<FilterMode> &SizeModes()
{
    // QT_TRANSLATE_NOOP only marks the text for translation; the caption stays in its source form,
    // which lookups compare.
    static const std::vector<FilterMode> modes{
        {QT_TRANSLATE_NOOP("TForm1", "Include all"), false, false, FilterMode::Test::All},
        {QT_TRANSLATE_NOOP("TForm1", "Greather than"), true, false, FilterMode::Test::Above},
        {QT_TRANSLATE_NOOP("TForm1", "Less than"), true, false, FilterMode::Test::Below},
        {QT_TRANSLATE_NOOP("TForm1", "Between"), true, true, FilterMode::Test::Inside},
    };
    return modes;
}

const std::vector<FilterMode> &DateModes()
{
    // "Include all" and "Between" are in both tables, so a caption picks a mode only together with
    // its table.
    static const std::vector<FilterMode> modes{
        {QT_TRANSLATE_NOOP("TForm1", "Include all"), false, false, FilterMode::Test::All},
        {QT_TRANSLATE_NOOP("TForm1", "After"), true, false, FilterMode::Test::Above},
        {QT_TRANSLATE_NOOP("TForm1", "Before"), true, false, FilterMode::Test::Below},
        {QT_TRANSLATE_NOOP("TForm1", "Between"), true, true, FilterMode::Test::Inside},
    };
    return modes;
}

const FilterMode *FindMode(const std::vector<FilterMode> &modes, const std::string &caption)
{
    for (const FilterMode &m : modes) {
        if (caption == m.caption) {
            return &m;
        }
    }
    return nullptr;
}

const FilterMode &NextMode(const std::vector<FilterMode> &modes, const std::string &caption)
{
    const FilterMode *mode = FindMode(modes, caption);
    // Null is tested before the pointer is advanced. From "Between", the last entry, mode + 1 is
    // the end, so the cycle wraps to "Include all"; front() needs a non-empty list.
    if (!mode || mode + 1 == modes.data() + modes.size()) {
        return modes.front();
    }
    return *(mode + 1);
}
