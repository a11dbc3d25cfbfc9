#include "platform/dos_files.h"
#include "platform/dos_wildcards.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace suntally {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string reasonOf(int error) {
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = lowerAscii(text[0]);
    return text;
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path.empty() ? "/" : path;
}

std::string joinHost(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The entry of a host folder that a DOS name part stands for: the exact
// spelling when it exists, else the first entry in byte order that matches
// without regard to case, else the part as spelled.
std::string matchEntry(const std::string& folder, const std::string& part) {
    struct stat st;
    if (lstat(joinHost(folder, part).c_str(), &st) == 0) return part;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return part;
    std::string best;
    bool found = false;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (sameIgnoringCase(name, part) && (!found || name < best)) {
            best = name;
            found = true;
        }
    }
    closedir(dir);
    return found ? best : part;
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

}  // namespace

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
        if (name.empty() || name[0] == '.' || !dosWildcardMatch(mask, name)) continue;
        struct stat st;
        if (stat(joinHost(folder, name).c_str(), &st) != 0) continue;
        bool isFolder = S_ISDIR(st.st_mode);
        if (isFolder && !(attributes & 16)) continue;
        found_.push_back(Entry{isFolder ? 16 : 0, name});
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
        out += part;
        first = false;
    }
    return out;
}

bool DosFiles::readFile(const std::string& dosName, std::string& bytes, std::string& reason) const {
    bytes.clear();
    std::string host = hostPath(dosName);
    if (host.empty()) {
        reason = "drive not present";
        return false;
    }
    // Without blocking, so that a FIFO or a device named by mistake cannot
    // hang the program; only regular files are read, and only so much.
    int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reason = reasonOf(errno);
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = S_ISDIR(info.st_mode) ? "is a directory" : "not a regular file";
        close(fd);
        return false;
    }
    if (info.st_size > maxReadBytes) {
        reason = "file too large";
        close(fd);
        return false;
    }
    char buffer[65536];
    for (;;) {
        if (bytes.size() > static_cast<std::size_t>(maxReadBytes)) {
            reason = "file too large";
            close(fd);
            bytes.clear();
            return false;
        }
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = reasonOf(errno);
            close(fd);
            bytes.clear();
            return false;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return true;
}

bool DosFiles::writeFile(const std::string& dosName, const std::string& bytes, std::string& reason) const {
    std::string host = hostPath(dosName);
    if (host.empty()) {
        reason = "drive not present";
        return false;
    }
    std::size_t slash = host.find_last_of('/');
    std::string folder = slash == 0 ? "/" : host.substr(0, slash);
    std::string name = host.substr(slash + 1);
    if (name.empty()) {
        reason = "no file name";
        return false;
    }
    struct stat old;
    bool replacing = stat(host.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) {
        reason = reasonOf(EISDIR);
        return false;
    }
    std::string temp = joinHost(folder, "." + name + ".XXXXXX");
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        reason = reasonOf(errno);
        return false;
    }
    auto fail = [&](int error) {
        close(fd);
        unlink(temp.c_str());
        reason = reasonOf(error);
        return false;
    };
    // mkstemp makes the file private; give it what a plain create would.
    mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, replacing ? (old.st_mode & 07777) : (0666 & ~mask)) != 0) return fail(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0) return fail(errno);
    if (close(fd) != 0) {
        int error = errno;
        unlink(temp.c_str());
        reason = reasonOf(error);
        return false;
    }
    if (rename(temp.c_str(), host.c_str()) != 0) {
        int error = errno;
        unlink(temp.c_str());
        reason = reasonOf(error);
        return false;
    }
    int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

}  // namespace suntally
