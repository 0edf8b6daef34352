// Date and number texts: StrToDate under a few short date formats (and under
// a format taken from the input), DateToStr / TimeToStr of any double, and
// StrToInt / StrToInt64 against strtoll.
// Input: first byte chooses the format, the rest is the text.
#include "FuzzCheck.h"

#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/Integers.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

const char *const kFormats[] = {
    "%m/%d/%Y", "%d.%m.%Y", "%Y-%m-%d", "%d/%m/%Y", "%m/%d/%y", "%e %b %Y", "%Y%m%d", "%D",
};
constexpr size_t kFormatCount = sizeof kFormats / sizeof kFormats[0];

// The date a text read back to, shown and read again, is the same day.
void checkDate(const std::string &text)
{
    TDateTime d;
    try {
        d = StrToDate(text);
    } catch (const EConvertError &) {
        return;
    }
    FUZZ_CHECK(std::isfinite(d) && d == std::floor(d));
    int y, m, day;
    DecodeDate(d, y, m, day);
    FUZZ_CHECK(y >= 1 && y <= 9999 && m >= 1 && m <= 12 && day >= 1 && day <= 31);
    FUZZ_CHECK(EncodeDate(y, m, day) == d);
    // Texts that cannot name their day: a year before 1000 may lose its
    // leading zeros in "%Y", a two-digit year names only 1969..2068.
    const std::string &format = Platform::ShortDateFormat();
    const bool twoDigit = format.find("%y") != std::string::npos
                          || format.find("%D") != std::string::npos;
    const bool nameable = y >= 1000 && (!twoDigit || (y >= 1969 && y <= 2068));
    TDateTime again = -1;
    try {
        again = StrToDate(DateToStr(d));
    } catch (const EConvertError &) {
    }
    FUZZ_CHECK(again == d || !nameable);
}

template <class T>
void checkInteger(const std::string &text, T (*parse)(const std::string &))
{
    bool ok = true;
    T got = 0;
    try {
        got = parse(text);
    } catch (const EConvertError &) {
        ok = false;
    }
    // Reference: optional sign and at least one digit, nothing else, in range.
    bool plain = !text.empty();
    size_t i = (plain && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    plain = plain && i < text.size();
    for (size_t k = i; plain && k < text.size(); ++k) {
        plain = text[k] >= '0' && text[k] <= '9';
    }
    long long want = 0;
    if (plain) {
        errno = 0;
        want = std::strtoll(text.c_str(), nullptr, 10);
        plain = errno == 0 && want >= std::numeric_limits<T>::min()
                && want <= std::numeric_limits<T>::max();
    }
    FUZZ_CHECK(ok == plain);
    FUZZ_CHECK(!ok || got == T(want));
    if (ok) {
        FUZZ_CHECK(parse(IntToStr(got)) == got);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096) {
        return 0;
    }
    const uint8_t choice = data[0];
    std::string text(reinterpret_cast<const char *>(data + 1), size - 1);

    if (choice < 0x80) {
        Platform::SetDateFormats(kFormats[choice % kFormatCount], "%H:%M:%S");
        checkDate(text);
    } else {
        // A format of the input's own: only "never crashes" holds.
        const size_t cut = text.find('\n');
        const std::string format = text.substr(0, cut);
        text = cut == std::string::npos ? std::string() : text.substr(cut + 1);
        Platform::SetDateFormats(format.empty() ? "%x" : format, format.empty() ? "%X" : format);
        try {
            StrToDate(text);
        } catch (const EConvertError &) {
        }
    }

    // Any 8 bytes as a TDateTime: shown without crashing, decoded in range.
    if (text.size() >= sizeof(double)) {
        double value;
        std::memcpy(&value, text.data(), sizeof value);
        (void)DateToStr(value);
        (void)TimeToStr(value);
        int y, m, d;
        DecodeDate(value, y, m, d);
        FUZZ_CHECK(y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= 31);
    }

    checkInteger<int>(text, &StrToInt);
    checkInteger<int64_t>(text, &StrToInt64);
    return 0;
}
