#pragma once

#include <string>

namespace tavrin {

// The applications this code base can be built as; this system is `tavrin`.
enum class AppType { tavrin, tuningTool, serverTuningTool, ondrel6, masterDictionaryEditor };

namespace AppTypeFunc {
std::string name(AppType type);
// "AppType." followed by the name.
std::string toString(AppType type);
// Fails with an ArgumentError "No enum value with that name".
AppType byName(const std::string& name);
}  // namespace AppTypeFunc

}  // namespace tavrin
