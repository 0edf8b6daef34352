/*
 * Both the bound tests in ModeAccepts and the cycling in NextMode look a mode up by caption
 * through FindMode, so the captions act as keys and must match exactly, case included.
 */
#include "search/FilterModes.h"

const std::vector<FilterMode> &SizeModes()
{
    // Built once and never changed, so the pointers and references handed out by the lookups stay
    // valid after they return.
    static const std::vector<FilterMode> modes{
        {"Include all", false, false, FilterMode::Test::All},
        {"Greather than", true, false, FilterMode::Test::Above},
        {"Less than", true, false, FilterMode::Test::Below},
        {"Between", true, true, FilterMode::Test::Inside},
    };
    return modes;
}

const std::vector<FilterMode> &DateModes()
{
    static const std::vector<FilterMode> modes{
        {"Include all", false, false, FilterMode::Test::All},
        {"After", true, false, FilterMode::Test::Above},
        {"Before", true, false, FilterMode::Test::Below},
        {"Between", true, true, FilterMode::Test::Inside},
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
    // Stepping the pointer works because the vector is contiguous: from "Between" at index 3, mode
    // + 1 is data() + 4, the end, so the cycle wraps to index 0.
    if (!mode || mode + 1 == modes.data() + modes.size()) {
        return modes.front();
    }
    return *(mode + 1);
}
