/*
 * Reads whole files, replaces a file in one step and resolves relative paths within a folder,
 * reporting failure through an empty optional or false. A write fills a temporary sibling, flushes
 * and closes it, and only then renames it over the target; that order keeps the old content in
 * place until the new is complete.
 */
#include "file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace standin {

std::optional<std::string> FileText::read(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code form reports trouble as false instead of throwing. An empty regular file
    // passes and gives an empty string, not nothing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

namespace {

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t count = ::write(fd, data, left);
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        // A write may take only part: of 10 bytes with 4 taken, the next round starts at byte 4
        // with 6 left.
        data += count;
        left -= static_cast<std::size_t>(count);
    }
    return true;
}

// The temporary sibling, created anew: O_EXCL and O_NOFOLLOW never open what a link planted at its
// name points at. One left by a crash (a file or a link, never a folder) is removed first.
int createTemp(const std::filesystem::path& temp) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST) {
        struct stat status {};
        // lstat looks at the link itself, where stat would follow it.
        if (::lstat(temp.c_str(), &status) == 0 && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) &&
            ::unlink(temp.c_str()) == 0) {
            fd = ::open(temp.c_str(), flags, 0644);
        }
    }
    return fd;
}

} // namespace

bool FileText::writeAtomically(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temp = path.string() + "_temp";
    const int fd = createTemp(temp);
    if (fd < 0) return false;
    // Flushed before the rename, so the target's name does not come to stand for data still
    // unwritten.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // close comes first in the condition so that it runs even after a failed write.
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> FileText::insideFolder(const std::filesystem::path& base,
                                                             const std::string& relative) {
    const std::filesystem::path rel(relative);
    if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
    const std::filesystem::path normal = rel.lexically_normal();
    // Normalising leaves any surplus step upward at the front: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and is refused.
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
    return (base / normal).lexically_normal();
}

} // namespace standin
