/*
 * Converts between decimal text and int or int64_t. Both readers share one template that checks
 * sign, digits and range itself and throws EConvertError at the first violation, so no partial
 * value is ever returned.
 */
#include "platform/Integers.h"

#include "platform/Errors.h"
#include "platform/Translations.h"

#include <QCoreApplication>

#include <limits>

namespace {

[[noreturn]] void invalidInteger(const std::string &text)
{
    throw EConvertError(Platform::Fill(QCoreApplication::translate("Platform", "'%1' is not a valid integer value"), {text}));
}

template <class T>
T parseInteger(const std::string &text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Catches the empty text as well as a sign with nothing after it.
    if (i == text.size()) {
        invalidInteger(text);
    }
    // Accumulate negatively so that the most negative value fits.
    T value = 0;
    const T lowest = std::numeric_limits<T>::min();
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < '0' || c > '9') {
            invalidInteger(text);
        }
        const int digit = c - '0';
        // Checked before multiplying, as signed overflow is undefined. For a 32-bit int at
        // -214748364, digit 8 gives the limit -214748364 and passes, digit 9 gives -214748363 and
        // is refused.
        if (value < (lowest + digit) / 10) {
            invalidInteger(text);
        }
        value = T(value * 10 - digit);
    }
    if (!negative) {
        // The lowest value has no positive counterpart: "2147483648" is refused for a 32-bit int,
        // "-2147483648" is not.
        if (value == lowest) {
            invalidInteger(text);
        }
        value = T(-value);
    }
    return value;
}

} // namespace

int StrToInt(const std::string &text)
{
    return parseInteger<int>(text);
}

int64_t StrToInt64(const std::string &text)
{
    return parseInteger<int64_t>(text);
}

std::string IntToStr(int64_t value)
{
    return std::to_string(value);
}
