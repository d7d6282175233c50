// Where a compiled user word dictionary lives when the caller names a folder rather than a file.
// The editor passes its one folder of compiled dictionaries for every text dictionary, so each
// source gets its own file in it, named after the source's path; the talker finds that file again
// through the key, which the editor sets to the source's path.
#pragma once

#include <filesystem>
#include <string>

namespace standin {

class CompiledWordDicPath {
public:
    // `destination` itself unless it is an existing folder; then the file for `source` inside it.
    static std::filesystem::path forSource(const std::filesystem::path& destination, const std::string& source);
    // The same rule when loading: inside a folder, the file compiled from the source named `key`.
    static std::filesystem::path forKey(const std::filesystem::path& path, const std::string& key);
    // The file name of the compiled form of `source`: stable across runs, distinct per path.
    static std::string fileNameOf(const std::string& source);
};

} // namespace standin
