/*
 * Compiling and loading find the same file without an index, because both derive its name from the
 * source's path whenever the path they are given is an existing folder.
 */
#include "user_dic/compiled_word_dic_path.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

namespace standin {

namespace {

// FNV-1a over the path's bytes: no dependency, and the same name in every run.
std::uint64_t pathHash(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

bool isFolder(const std::filesystem::path& path) {
    // With the error_code overload a missing path counts as no folder instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

std::string CompiledWordDicPath::fileNameOf(const std::string& source) {
    // Only the spelling is normalised: "a/./b.txt" and "a/b.txt" share a name, but a relative and
    // an absolute path to one file do not.
    const std::string normal = std::filesystem::path(source).lexically_normal().string();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(pathHash(normal)));
    return std::string("wdic-") + hex + ".bwdic";
}

std::filesystem::path CompiledWordDicPath::forSource(const std::filesystem::path& destination, const std::string& source) {
    return isFolder(destination) ? destination / fileNameOf(source) : destination;
}

std::filesystem::path CompiledWordDicPath::forKey(const std::filesystem::path& path, const std::string& key) {
    return isFolder(path) ? path / fileNameOf(key) : path;
}

} // namespace standin
