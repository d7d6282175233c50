#include "file_text.h"

#include <fstream>
#include <iterator>

namespace standin {

std::optional<std::string> FileText::read(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool FileText::writeAtomically(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temp = path.string() + "_temp";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> FileText::insideFolder(const std::filesystem::path& base,
                                                             const std::string& relative) {
    const std::filesystem::path rel(relative);
    if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
    const std::filesystem::path normal = rel.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
    return (base / normal).lexically_normal();
}

} // namespace standin
