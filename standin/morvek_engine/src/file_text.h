// Whole-file reading and path checks shared by the dictionary loaders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace standin {

struct FileText {
    // Nothing when the file is missing or cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
    // Writes beside the target ("<target>_temp"), then renames over it, so a failed write never
    // leaves half a file behind. The temporary file is always created anew, never opened through a
    // link planted at its name. False when the file cannot be written.
    static bool writeAtomically(const std::filesystem::path& path, const std::string& text);
    // `relative`, resolved against `base`, when it is relative and stays inside `base`.
    static std::optional<std::filesystem::path> insideFolder(const std::filesystem::path& base,
                                                              const std::string& relative);
};

} // namespace standin
