/*
 * Turns an archive member into display strings and a row's text back into a member. The forms are
 * built purely from Archive and Members, while FromRow asks the disk where the archive ends. It
 * yields one "\"-separated member, whatever the nesting.
 */
#include "platform/MemberPath.h"

#include "platform/Paths.h"

#include <sys/stat.h>

std::string MemberPath::Name() const
{
    if (Members.empty()) {
        return std::string();
    }
    const std::string &last = Members.back();
    // Both separators count, since FromRow leaves "\" in the member.
    const std::size_t slash = last.find_last_of("/\\");
    return slash == std::string::npos ? last : last.substr(slash + 1);
}

std::string MemberPath::Below(const std::vector<std::string> &members)
{
    std::string out;
    for (const std::string &m : members) {
        if (!out.empty()) {
            out.push_back('\\');
        }
        for (const char c : m) {
            out.push_back(c == '/' ? '\\' : c);
        }
    }
    return out;
}

std::string MemberPath::WinForm() const
{
    return Archive + "\\" + Below(Members);
}

std::string MemberPath::NativeForm() const
{
    std::string out = Platform::ToNative(Archive);
    for (const std::string &m : Members) {
        out += "{" + m;
    }
    // Levels nest, so the braces close together at the end.
    out.append(Members.size(), '}');
    return out;
}

bool MemberPath::FromRow(const std::string &winFullpath, MemberPath &out)
{
    // From the longest leading part down: the first that exists decides.
    std::size_t end = winFullpath.size();
    bool whole = true;
    while (end != std::string::npos && end > 0) {
        const std::string part = winFullpath.substr(0, end);
        struct stat st {};
        if (::stat(Platform::ToNative(part).c_str(), &st) == 0) {
            // An existing whole path is a file's own row; an existing folder means the rest is
            // simply missing.
            if (whole || !S_ISREG(st.st_mode)) {
                return false;
            }
            out.Archive = part;
            out.Members = {winFullpath.substr(end + 1)};
            return !out.Members.front().empty();
        }
        whole = false;
        // Starts before the separator at end, which would otherwise be found again.
        end = winFullpath.rfind('\\', end - 1);
    }
    return false;
}
