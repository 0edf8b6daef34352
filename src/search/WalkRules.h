#pragma once

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class IgnorePatterns;

// Where a walk does not look: folders named in a list of masks, hidden files
// and folders, what the ignore files of the repositories met on the way
// ignore, folders on another file system than their root's, network file
// systems beneath a root. Made once per search and shared, read-only, by
// every thread that lists folders for it, so that whichever thread lists a
// folder, the same entries are left out and no folder left out is ever
// opened: the rules judge a folder from its parent's listing, before it is
// made a folder to list.
//
// With no rule set nothing is left out.
class WalkRules
{
public:
    struct Options {
        // Folder names and wildcard masks joined by ";", without regard to
        // case (as the name masks).
        std::string skip;
        bool skipHidden = false;     // names beginning with "."
        bool gitignore = false;      // .gitignore, .ignore, .git/info/exclude
        bool oneFileSystem = false;  // no folder on another device than its root's
        bool skipNetwork = false;    // no network file system beneath a root
        // Which devices hold a network file system: the mount table's
        // answer (KernelFs.h) unless a test stands in for a server.
        std::function<bool(dev_t)> isNetworkDevice;
    };

    // The usual version-control, build and cache folders, for the skip box.
    static const char *const kPresetSkip;

    explicit WalkRules(Options options);
    ~WalkRules();
    WalkRules(const WalkRules &) = delete;
    WalkRules &operator=(const WalkRules &) = delete;

    // Any rule set at all; none: the walk is left as it is.
    bool Any() const { return m_any; }
    const Options &Settings() const { return m_options; }

    // The ignore files that apply in a folder, from the repository's top
    // (or the walk's root) down; shared by the folders below that add none.
    struct Scope;

    // What a folder of the walk carries from its parent's listing.
    struct Place {
        bool known = false;          // set by TopPlace or Enters
        dev_t dev = 0;               // the folder's device, 0 when unknown
        dev_t rootDev = 0;           // its root's
        std::shared_ptr<const Scope> scope;
    };

    // A root of the walk (resolved native path): its device, and the ignore
    // files of the folders above it up to its repository's top.
    Place TopPlace(const std::string &resolved) const;

    // The folder at `resolved` is listed: its own ignore files join its
    // place (and a repository beginning here replaces the one above).
    void Enter(Place &place, const std::string &resolved) const;

    // An entry of the folder at `resolved` (its place entered) that is left
    // out of the listing: a folder so is neither shown nor entered. `name`
    // the Windows-form name (the masks' form), `native` the native one.
    bool Drops(const Place &place, const std::string &resolved, const std::string &name, const char *native,
               bool folder) const;

    // A subfolder shown: false when it is not entered (another file system,
    // a network one). dev: its device as its parent's listing saw it, 0
    // when that listing did not look (a network share's mount point). The
    // child's place when true.
    bool Enters(const Place &parent, dev_t dev, Place &child) const;

    // The skip box's text as masks.
    static std::vector<std::string> SplitMasks(const std::string &text);

private:
    // A mask of the skip box; a plain ASCII name is compared as it is, the
    // rest go through the masks' own matcher.
    struct Mask {
        std::string text;
        bool asciiName = false;
    };
    Options m_options;
    std::vector<Mask> m_masks;
    bool m_any = false;
    bool m_devices = false;
};
