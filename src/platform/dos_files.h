#pragma once
// DOS names over the POSIX file system. Drive C: is the root folder given at
// construction ("/" for the real program, a test's own folder in tests); it
// is the only drive present. "\" and "/" both separate folders; each part of
// a name is matched against its folder's entries without regard to case (an
// entry spelled exactly so wins, else the first match in byte order).
#include <functional>
#include <string>
#include <vector>

#include "rules/result.h"

namespace suntally {

class DosFiles {
public:
    // root: host folder that is drive C:; current: host folder that is the
    // current directory (must lie inside root).
    DosFiles(std::string root, std::string current);

    // 1 a file, 2 a folder, 0 nothing, negative a system error (-errno). A
    // symbolic link that leads nowhere counts as a file.
    int fileExists(const std::string& dosName) const;

    // findFile: DOS wildcards ("*", "?", without regard to case; "*.*"
    // matches every name). Names beginning with "." are not reported.
    // Attribute 16 marks a folder, 0 a file; names are given by dosPartOf
    // and matched as shownName shows them. Returns 0 when an entry was
    // found, 18 (no more files) at the end, 3 (path not found) for a folder
    // that cannot be read.
    struct Entry {
        int attribute = 0;
        std::string name;
    };
    int findFirst(const std::string& pattern, int attributes, Entry& entry);
    int findNext(Entry& entry);
    // Called for every entry while a folder is listed, so that the owner can
    // act on a request to end the program during a long listing.
    void setListingCheck(std::function<void()> check) { listingCheck_ = std::move(check); }

    // Drives count from 1 (A); 0 means the current drive.
    int getCurrentDrive() const { return 3; }
    int checkDrive(int drive) const { return drive == 3 || drive == 0 ? 0 : 15; }
    // "\" followed by the current directory's folders joined by "\" as they
    // are spelled on disk ("\" alone at the root).
    std::string getCurrentDirectory(int drive) const;

    // Reads a whole regular file of at most maxReadBytes as bytes; fails with
    // a reason (also for a FIFO, a device or a larger file).
    static constexpr long long maxReadBytes = 16 * 1024 * 1024;
    Result<std::string> readFile(const std::string& dosName) const;
    // Writes a whole file. A name whose last part matches an existing entry
    // without regard to case replaces that entry; otherwise it is created as
    // spelled. A symbolic link is followed and the file it names is replaced
    // in that file's folder, with its mode (and owner, where allowed); only
    // a regular file that the user may write is replaced. The new contents
    // are written unnamed (O_TMPFILE) where the file system allows, else to a
    // hidden temporary file; flushed and synced, then put in place at once.
    // Temporary files that killed saves of the same name left are removed.
    // On failure the old file stays as it was and the reason is given.
    bool writeFile(const std::string& dosName, const std::string& bytes, std::string& reason) const;

    // The host path a DOS name resolves to (parts that do not exist are
    // appended as spelled). Empty for a drive other than C:.
    std::string hostPath(const std::string& dosName) const;

    // Names in the program are code page 437; names on Linux are UTF-8.
    // A DOS name part becomes the UTF-8 of its letters (a name part found
    // on disk in code page 437 bytes, as older versions created them,
    // resolves too). A host name comes into the program as the code page 437
    // letters it is made of; what has no such letter (a byte that is not
    // UTF-8, a character code page 437 lacks) or would act in a DOS name
    // ("\", ":", "*", "?", a double quote, control characters) is written
    // as escapeMark and two hex digits per byte, so that the part opens
    // exactly the file listed, never re-read as a path.
    // The mark is the house of code 127, which a user file can hold; a
    // name's own house character is escaped too.
    static constexpr char escapeMark = '\x7F';
    static std::string dosPartOf(const std::string& hostName);
    static std::string hostPartOf(const std::string& dosPart);
    // A DOS name as the screen shows it: escaped bytes as the nearest
    // screen characters ("?" where there is none).
    static std::string shownName(const std::string& dosName);

private:
    std::string root_;
    std::string current_;
    std::vector<Entry> found_;
    std::size_t foundNext_ = 0;
    std::function<void()> listingCheck_;
};

// The system's text for an error number as a message box quotes it: a
// capital that begins a word is lowered ("no such file or directory"), an
// abbreviation keeps its capitals.
std::string reasonOf(int error);

// Writes a whole output (a picture, an export) to standard output in one
// write where the system takes it so, rather than in the pieces of a
// buffered stream, so that a reader never sees part of it. false with the
// reason on failure.
bool writeStandardOutput(const std::string& bytes, std::string& reason);

}  // namespace suntally
