#include "search/WalkRules.h"

#include "platform/DirList.h"
#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "platform/KernelFs.h"
#include "search/IgnorePatterns.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An ignore file larger than this is read this far: no hand-written list
// of patterns is longer, and a huge file named so must not hold up a walk.
constexpr std::size_t kMaxIgnoreFile = std::size_t(4) << 20;

bool IsAscii(const std::string &s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Join(const std::string &folder, const char *name)
{
    std::string path = folder;
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

// The text of a regular file (never anything else); empty when there is
// none.
std::string ReadIgnoreFile(const std::string &nativePath)
{
    struct stat st {};
    const Platform::FileDescriptor fd(Platform::OpenRegularFile(nativePath, st));
    std::string text;
    if (!fd.IsOpen()) {
        return text;
    }
    text.resize(std::min<std::size_t>(std::size_t(std::max<off_t>(st.st_size, 0)), kMaxIgnoreFile));
    text.resize(Platform::ReadFully(fd.Get(), text.data(), text.size()));
    return text;
}

} // namespace

struct WalkRules::Scope {
    // In the order a match is looked for: .ignore files before .gitignore
    // files before the repository's exclude file, each kind from the
    // deepest folder up, the first file with a matching pattern deciding.
    enum class Kind { Ignore, Git, Exclude };
    struct Layer {
        Kind kind = Kind::Ignore;
        std::string base;            // the file's folder, ending in "/"
        IgnorePatterns patterns;
    };
    std::vector<std::shared_ptr<const Layer>> layers;   // shallow to deep
    bool inRepository = false;
};

const char *const WalkRules::kPresetSkip
    = ".git;.hg;.svn;CVS;node_modules;__pycache__;.cache;.npm;.yarn;CMakeFiles;target;build;dist;.tox;.venv;"
      "lost+found";

WalkRules::WalkRules(Options options) : m_options(std::move(options))
{
    for (std::string &text : SplitMasks(m_options.skip)) {
        Mask m;
        m.asciiName = IsAscii(text) && text.find_first_of("*?") == std::string::npos;
        m.text = std::move(text);
        m_masks.push_back(std::move(m));
    }
    m_devices = m_options.oneFileSystem || m_options.skipNetwork;
    m_any = !m_masks.empty() || m_options.skipHidden || m_options.gitignore || m_devices;
    if (!m_options.isNetworkDevice) {
        m_options.isNetworkDevice = &Platform::IsNetworkDevice;
    }
}

WalkRules::~WalkRules() = default;

std::vector<std::string> WalkRules::SplitMasks(const std::string &text)
{
    std::vector<std::string> masks;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find(';', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string mask = text.substr(at, end - at);
        const std::size_t first = mask.find_first_not_of(" \t");
        const std::size_t last = mask.find_last_not_of(" \t");
        if (first != std::string::npos) {
            mask = mask.substr(first, last - first + 1);
            if (std::find(masks.begin(), masks.end(), mask) == masks.end()) {
                masks.push_back(std::move(mask));
            }
        }
        at = end + 1;
    }
    return masks;
}

WalkRules::Place WalkRules::TopPlace(const std::string &resolved) const
{
    Place place;
    place.known = true;
    struct stat st {};
    if (!resolved.empty() && ::stat(resolved.c_str(), &st) == 0) {
        place.dev = st.st_dev;
        place.rootDev = st.st_dev;
    }
    if (m_options.gitignore && !resolved.empty() && resolved.front() == '/' && resolved != "/") {
        // The folders above the root, as git sees the root: inside the
        // repository it belongs to, with the ignore files on the way down
        // to it.
        std::vector<std::string> above;
        for (std::size_t slash = resolved.rfind('/'); slash != std::string::npos;
             slash = slash == 0 ? std::string::npos : resolved.rfind('/', slash - 1)) {
            above.push_back(slash == 0 ? std::string("/") : resolved.substr(0, slash));
        }
        std::reverse(above.begin(), above.end());
        for (const std::string &folder : above) {
            Enter(place, folder);
        }
    }
    return place;
}

void WalkRules::Enter(Place &place, const std::string &resolved) const
{
    if (!m_options.gitignore || resolved.empty()) {
        return;
    }
    const std::string base = resolved.back() == '/' ? resolved : resolved + "/";
    std::shared_ptr<Scope> changed;
    auto edit = [&]() -> Scope & {
        if (!changed) {
            changed = place.scope ? std::make_shared<Scope>(*place.scope) : std::make_shared<Scope>();
        }
        return *changed;
    };
    auto add = [&](Scope::Kind kind, const std::string &file) {
        IgnorePatterns patterns(ReadIgnoreFile(file));
        if (patterns.Empty()) {
            return;
        }
        auto layer = std::make_shared<Scope::Layer>();
        layer->kind = kind;
        layer->base = base;
        layer->patterns = std::move(patterns);
        edit().layers.push_back(std::move(layer));
    };

    struct stat st {};
    const std::string git = Join(resolved, ".git");
    if (::lstat(git.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode))) {
        // A repository begins here: the one around it, if any, has no say
        // in it (git walks it as a repository of its own).
        Scope &s = edit();
        s.layers.erase(std::remove_if(s.layers.begin(), s.layers.end(),
                                      [](const std::shared_ptr<const Scope::Layer> &l) {
                                          return l->kind != Scope::Kind::Ignore;
                                      }),
                       s.layers.end());
        s.inRepository = true;
        if (S_ISDIR(st.st_mode)) {
            add(Scope::Kind::Exclude, Join(git, "info/exclude"));
        }
    }
    if (changed ? changed->inRepository : (place.scope && place.scope->inRepository)) {
        add(Scope::Kind::Git, Join(resolved, ".gitignore"));
    }
    add(Scope::Kind::Ignore, Join(resolved, ".ignore"));
    if (changed) {
        place.scope = std::move(changed);
    }
}

bool WalkRules::Drops(const Place &place, const std::string &resolved, const std::string &name,
                      const char *native, bool folder) const
{
    if (!m_any) {
        return false;
    }
    if (m_options.skipHidden && native[0] == '.') {
        return true;
    }
    if (folder && !m_masks.empty()) {
        // A folder's judgement costs next to its listing: most names and
        // masks are plain ASCII, compared without the matcher's folding.
        const bool ascii = IsAscii(name);
        for (const Mask &mask : m_masks) {
            if (mask.asciiName && ascii) {
                if (name.size() == mask.text.size() && ::strncasecmp(name.c_str(), mask.text.c_str(), name.size()) == 0) {
                    return true;
                }
            } else if (Platform::MatchesMask(name, mask.text)) {
                return true;
            }
        }
    }
    if (!m_options.gitignore) {
        return false;
    }
    // A repository's own folder is none of its work: git never looks in it.
    if (folder && std::strcmp(native, ".git") == 0) {
        return true;
    }
    if (!place.scope || place.scope->layers.empty() || resolved.empty()) {
        return false;
    }
    const std::string path = Join(resolved, native);
    const std::string_view nativeName(native);
    for (const Scope::Kind kind : {Scope::Kind::Ignore, Scope::Kind::Git, Scope::Kind::Exclude}) {
        const auto &layers = place.scope->layers;
        for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
            const Scope::Layer &layer = **it;
            if (layer.kind != kind || path.size() <= layer.base.size()
                || path.compare(0, layer.base.size(), layer.base) != 0) {
                continue;
            }
            const IgnorePatterns::Match m
                = layer.patterns.Test(std::string_view(path).substr(layer.base.size()), nativeName, folder);
            if (m != IgnorePatterns::Match::None) {
                return m == IgnorePatterns::Match::Ignored;
            }
        }
    }
    return false;
}

bool WalkRules::Enters(const Place &parent, dev_t dev, Place &child) const
{
    child.known = true;
    child.dev = dev;
    child.rootDev = parent.rootDev;
    child.scope = parent.scope;
    if (!m_devices) {
        return true;
    }
    if (dev == 0) {
        // Not looked at by the listing: a network share's mount point.
        return false;
    }
    if (m_options.oneFileSystem && parent.rootDev != 0 && dev != parent.rootDev) {
        return false;
    }
    if (m_options.skipNetwork && dev != parent.dev && m_options.isNetworkDevice(dev)) {
        return false;
    }
    return true;
}
