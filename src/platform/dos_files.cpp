#include "platform/dos_files.h"
#include "platform/dos_wildcards.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/cp437.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path.empty() ? "/" : path;
}

std::string joinHost(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// ---- name mapping: code page 437 names in the program, UTF-8 on disk ----

// One UTF-8 character at text[at]: its code and length, or length 0 when
// the bytes there are not UTF-8 (overlong forms and surrogates included).
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};

Utf8Char decodeUtf8(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) return {first, 1};
    std::size_t length = first >= 0xF0 && first <= 0xF4 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (first >= 0xF5) length = 0;
    if (length == 0 || at + length > text.size()) return {};
    char32_t code = first & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte of an escape at text[at] (the mark and two hex digits), or -1.
int escapedByte(const std::string& text, std::size_t at) {
    if (text[at] != DosFiles::escapeMark || at + 2 >= text.size()) return -1;
    const int high = hexValue(text[at + 1]), low = hexValue(text[at + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// Code page 437 has no letter for these; the nearest is the letter without
// its mark (Latin-1 letters from U+00C0 and Latin Extended-A).
constexpr char latinBase[] =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPs"
    "aaaaaaaceeeeiiiidnooooo/ouuuuypy"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(sizeof latinBase - 1 == 0x180 - 0xC0, "one letter from U+00C0 to U+017F");

char nearestScreenCharacter(char32_t code) {
    const int exact = unicodeToCp437(code);
    if (exact >= 0) return static_cast<char>(exact);
    if (code >= 0xC0 && code < 0x180) return latinBase[code - 0xC0];
    return '?';
}

// A DOS part as host bytes: the UTF-8 of its letters, or (cp437 true) its
// code page 437 bytes as they are; escaped bytes either way as escaped.
std::string hostBytes(const std::string& dosPart, bool cp437) {
    std::string out;
    for (std::size_t i = 0; i < dosPart.size(); ++i) {
        const int escaped = escapedByte(dosPart, i);
        if (escaped >= 0) {
            out += static_cast<char>(escaped);
            i += 2;
            continue;
        }
        const auto code = static_cast<unsigned char>(dosPart[i]);
        if (code < 0x7F || cp437) out += static_cast<char>(code);
        else appendUtf8(out, cp437ToUnicode(code));
    }
    return out;
}

// The entry of a host folder that a DOS name part stands for: the exact
// spelling when it exists (in UTF-8, else in the code page 437 bytes of
// older names), else the first entry in byte order that matches without
// regard to case, else the part in UTF-8.
std::string matchEntry(const std::string& folder, const std::string& part) {
    const std::string utf8 = hostBytes(part, false), cp437 = hostBytes(part, true);
    struct stat st;
    if (lstat(joinHost(folder, utf8).c_str(), &st) == 0) return utf8;
    if (cp437 != utf8 && lstat(joinHost(folder, cp437).c_str(), &st) == 0) return cp437;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return utf8;
    std::string best;
    bool found = false;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if ((sameIgnoringCase(name, utf8) || sameIgnoringCase(name, cp437)) && (!found || name < best)) {
            best = name;
            found = true;
        }
    }
    closedir(dir);
    return found ? best : utf8;
}

// Splits off an optional drive; false for a drive other than C:.
bool stripDrive(const std::string& dosName, std::string& rest) {
    if (dosName.size() >= 2 && dosName[1] == ':') {
        if (lowerAscii(dosName[0]) != 'c') return false;
        rest = dosName.substr(2);
    } else {
        rest = dosName;
    }
    return true;
}

std::vector<std::string> splitParts(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}


// The write path. A save follows symbolic links to the file they name and
// replaces that file in its own folder; only a regular file the user may
// write is ever replaced. The new contents go into an unnamed file where the
// file system has them (so a killed save leaves no name behind), else into a
// hidden temporary ".NAME.xxxxxx", which the next save of NAME removes.

constexpr int maxLinkHops = 40;  // as the kernel follows them
constexpr std::size_t suffixLength = 6;
constexpr char suffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The path at the end of a chain of symbolic links (the path itself when it
// is no link, also when nothing is there). false with ELOOP for a loop.
bool followLinks(std::string path, std::string& target, int& error) {
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = path;
            return true;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 4096, '\0');
        ssize_t n = readlink(path.c_str(), link.data(), link.size());
        if (n < 0) {
            error = errno;
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        path = !link.empty() && link[0] == '/' ? link : joinHost(folderOf(path), link);
    }
    error = ELOOP;
    return false;
}

bool isTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string stem = "." + name + ".";
    if (entry.size() != stem.size() + suffixLength || entry.compare(0, stem.size(), stem) != 0) return false;
    for (std::size_t i = stem.size(); i < entry.size(); ++i)
        if (std::strchr(suffixLetters, entry[i]) == nullptr) return false;
    return true;
}

// Removes the temporary files that killed saves of the same name left: the
// user's own regular files named ".NAME.xxxxxx".
void removeLeftovers(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (dirent* e = readdir(dir)) {
        if (!isTemporaryOf(e->d_name, name)) continue;
        const std::string path = joinHost(folder, e->d_name);
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid()) unlink(path.c_str());
    }
    closedir(dir);
}

std::string temporaryName(const std::string& folder, const std::string& name, unsigned attempt) {
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    unsigned long long seed = static_cast<unsigned long long>(t.tv_nsec) * 2654435761ULL +
                              static_cast<unsigned long long>(getpid()) * 40503ULL + attempt * 7919ULL;
    std::string suffix;
    for (std::size_t i = 0; i < suffixLength; ++i) {
        suffix += suffixLetters[seed % (sizeof suffixLetters - 1)];
        seed /= sizeof suffixLetters - 1;
        seed ^= seed << 13;
    }
    return joinHost(folder, "." + name + "." + suffix);
}

// The bytes in one write where the system takes them so, going on where a
// short write stopped.
bool writeBytes(int fd, const std::string& bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const std::string& bytes, int& error) {
    if (!writeBytes(fd, bytes, error)) return false;
    if (fsync(fd) != 0) {
        error = errno;
        return false;
    }
    return true;
}

// Gives an unnamed file a name in its folder; false with EEXIST when the
// name is taken.
bool linkUnnamed(int fd, const std::string& path, int& error) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    error = errno;
    return false;
}

// Writes bytes into a new file in folder and puts it in place of path
// (replacing says whether a file stands there). unnamed: try an unnamed file.
bool writeNewFile(const std::string& path, const std::string& bytes, bool replacing, const struct stat& old,
                  bool unnamed, int& error) {
    const std::string folder = folderOf(path);
    const std::string name = nameOf(path);
    std::string temp;
    int fd = -1;
    if (unnamed) {
        fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) return writeNewFile(path, bytes, replacing, old, false, error);
    } else {
        temp = joinHost(folder, "." + name + ".XXXXXX");
        fd = mkstemp(temp.data());
        if (fd < 0) {
            error = errno;
            return false;
        }
    }
    auto fail = [&](int code) {
        close(fd);
        if (!temp.empty()) unlink(temp.c_str());
        error = code;
        return false;
    };
    // What a plain create would give, or the replaced file's owner and mode.
    mode_t mask = umask(0);
    umask(mask);
    if (replacing && (old.st_uid != geteuid() || old.st_gid != getegid())) {
        if (fchown(fd, old.st_uid, old.st_gid) != 0) { /* kept as ours */ }
    }
    if (fchmod(fd, replacing ? (old.st_mode & 07777) : (0666 & ~mask)) != 0) return fail(errno);
    if (!writeAll(fd, bytes, error)) return fail(error);
    if (unnamed) {
        int code = 0;
        if (!replacing && linkUnnamed(fd, path, code)) {
            close(fd);
            return true;
        }
        if (!replacing && code != EEXIST) {
            // No way to name it here (no /proc): write it again under a name.
            close(fd);
            return writeNewFile(path, bytes, replacing, old, false, error);
        }
        // A file stands at path: name the new one next to it, then rename it over.
        for (unsigned attempt = 0; temp.empty() && attempt < 100; ++attempt) {
            std::string candidate = temporaryName(folder, name, attempt);
            if (linkUnnamed(fd, candidate, code)) temp = candidate;
            else if (code != EEXIST) break;
        }
        if (temp.empty()) {
            close(fd);
            if (code != EEXIST) return writeNewFile(path, bytes, replacing, old, false, error);
            error = code;
            return false;
        }
    }
    if (close(fd) != 0) {
        error = errno;
        unlink(temp.c_str());
        return false;
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool writeStandardOutput(const std::string& bytes, std::string& reason) {
    int error = 0;
    if (writeBytes(STDOUT_FILENO, bytes, error)) return true;
    reason = reasonOf(error);
    return false;
}

std::string reasonOf(int error) {
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = lowerAscii(text[0]);
    return text;
}

std::string DosFiles::dosPartOf(const std::string& hostName) {
    static const std::string acting = "\\/:*?\"";
    std::string out;
    for (std::size_t i = 0; i < hostName.size();) {
        const Utf8Char ch = decodeUtf8(hostName, i);
        const int code = ch.length == 0 ? -1 : unicodeToCp437(ch.code);
        if (code >= 32 && code != static_cast<unsigned char>(escapeMark) &&
            acting.find(static_cast<char>(code)) == std::string::npos) {
            out += static_cast<char>(code);
            i += ch.length;
            continue;
        }
        const std::size_t length = ch.length == 0 ? 1 : ch.length;
        static const char hex[] = "0123456789ABCDEF";
        for (std::size_t k = 0; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(hostName[i + k]);
            out += escapeMark;
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
        i += length;
    }
    return out;
}

std::string DosFiles::hostPartOf(const std::string& dosPart) { return hostBytes(dosPart, false); }

std::string DosFiles::shownName(const std::string& dosName) {
    std::string out;
    for (std::size_t i = 0; i < dosName.size();) {
        if (escapedByte(dosName, i) < 0) {
            out += dosName[i++];
            continue;
        }
        // A run of escaped bytes: the UTF-8 characters in it as their
        // nearest letters; a byte that is not UTF-8 as its code page 437
        // character, as older versions wrote names.
        std::string bytes;
        for (int b; i < dosName.size() && (b = escapedByte(dosName, i)) >= 0; i += 3)
            bytes += static_cast<char>(b);
        for (std::size_t k = 0; k < bytes.size();) {
            const Utf8Char ch = decodeUtf8(bytes, k);
            if (ch.length == 0) {
                out += bytes[k++];
            } else {
                out += nearestScreenCharacter(ch.code);
                k += ch.length;
            }
        }
    }
    return out;
}

DosFiles::DosFiles(std::string root, std::string current)
    : root_(withoutTrailingSlash(std::move(root))), current_(withoutTrailingSlash(std::move(current))) {
    bool inside = root_ == "/" ? current_[0] == '/'
                               : current_ == root_ || current_.compare(0, root_.size() + 1, root_ + "/") == 0;
    if (!inside) current_ = root_;
}

std::string DosFiles::hostPath(const std::string& dosName) const {
    std::string rest;
    if (!stripDrive(dosName, rest)) return {};
    std::vector<std::string> folders;  // host folders below root
    bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
    if (!absolute) {
        std::string below = current_.size() > root_.size() ? current_.substr(root_ == "/" ? 1 : root_.size() + 1) : "";
        folders = splitParts(below);
    }
    std::string host = root_;
    for (const std::string& f : folders) host = joinHost(host, f);
    for (const std::string& part : splitParts(rest)) {
        if (part == ".") continue;
        if (part == "..") {
            if (!folders.empty()) folders.pop_back();
            host = root_;
            for (const std::string& f : folders) host = joinHost(host, f);
            continue;
        }
        std::string entry = matchEntry(host, part);
        folders.push_back(entry);
        host = joinHost(host, entry);
    }
    return host;
}

int DosFiles::fileExists(const std::string& dosName) const {
    if (dosName.empty()) return 0;
    std::string host = hostPath(dosName);
    if (host.empty()) return -ENODEV;
    struct stat st;
    if (stat(host.c_str(), &st) != 0) {
        // A link that leads nowhere still stands there: saving over it asks first.
        if (errno == ENOENT && lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return 1;
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return 0;
        return -errno;
    }
    return S_ISDIR(st.st_mode) ? 2 : 1;
}

int DosFiles::findFirst(const std::string& pattern, int attributes, Entry& entry) {
    found_.clear();
    foundNext_ = 0;
    std::size_t cut = pattern.find_last_of("\\/");
    std::string folderName, mask;
    if (cut == std::string::npos) {
        bool drive = pattern.size() >= 2 && pattern[1] == ':';
        folderName = drive ? pattern.substr(0, 2) : "";
        mask = drive ? pattern.substr(2) : pattern;
    } else {
        folderName = pattern.substr(0, cut + 1);
        mask = pattern.substr(cut + 1);
    }
    if (mask.empty()) mask = "*.*";
    std::string folder = hostPath(folderName.empty() ? "." : folderName);
    if (folder.empty()) return 3;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return 3;
    while (dirent* e = readdir(dir)) {
        if (listingCheck_) listingCheck_();
        std::string name = e->d_name;
        if (name.empty() || name[0] == '.' || !dosWildcardMatch(mask, shownName(dosPartOf(name)))) continue;
        struct stat st;
        if (stat(joinHost(folder, name).c_str(), &st) != 0) continue;
        bool isFolder = S_ISDIR(st.st_mode);
        if (isFolder && !(attributes & 16)) continue;
        found_.push_back(Entry{isFolder ? 16 : 0, dosPartOf(name)});
    }
    closedir(dir);
    std::sort(found_.begin(), found_.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return findNext(entry);
}

int DosFiles::findNext(Entry& entry) {
    if (foundNext_ >= found_.size()) return 18;
    entry = found_[foundNext_++];
    return 0;
}

std::string DosFiles::getCurrentDirectory(int drive) const {
    if (drive != 0 && drive != 3) return "\\";
    std::string below = current_.size() > root_.size() ? current_.substr(root_ == "/" ? 1 : root_.size() + 1) : "";
    std::string out = "\\";
    bool first = true;
    for (const std::string& part : splitParts(below)) {
        if (!first) out += '\\';
        out += dosPartOf(part);
        first = false;
    }
    return out;
}

Result<std::string> DosFiles::readFile(const std::string& dosName) const {
    std::string host = hostPath(dosName);
    if (host.empty()) return failed("drive not present");
    // Without blocking, so that a FIFO or a device named by mistake cannot
    // hang the program; only regular files are read, and only so much.
    int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failed(reasonOf(errno));
    auto refuse = [fd](std::string reason) {
        close(fd);
        return failed(std::move(reason));
    };
    struct stat info;
    if (fstat(fd, &info) != 0) return refuse(reasonOf(errno));
    if (!S_ISREG(info.st_mode)) return refuse(S_ISDIR(info.st_mode) ? "is a directory" : "not a regular file");
    if (info.st_size > maxReadBytes) return refuse("file too large");
    std::string bytes;
    char buffer[65536];
    for (;;) {
        if (bytes.size() > static_cast<std::size_t>(maxReadBytes)) return refuse("file too large");
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(reasonOf(errno));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return bytes;
}

bool DosFiles::writeFile(const std::string& dosName, const std::string& bytes, std::string& reason) const {
    std::string host = hostPath(dosName);
    if (host.empty()) {
        reason = "drive not present";
        return false;
    }
    if (host.substr(host.find_last_of('/') + 1).empty()) {
        reason = "no file name";
        return false;
    }
    std::string target;
    int error = 0;
    if (!followLinks(host, target, error)) {
        reason = reasonOf(error);
        return false;
    }
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) {
        reason = reasonOf(errno);
        return false;
    }
    if (replacing) {
        if (S_ISDIR(old.st_mode)) {
            reason = reasonOf(EISDIR);
            return false;
        }
        if (!S_ISREG(old.st_mode)) {
            reason = "not a regular file";
            return false;
        }
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            reason = reasonOf(errno);
            return false;
        }
    }
    removeLeftovers(folderOf(target), nameOf(target));
    if (!writeNewFile(target, bytes, replacing, old, true, error)) {
        reason = reasonOf(error);
        return false;
    }
    int dirFd = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

}  // namespace suntally
