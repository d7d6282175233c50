#pragma once

namespace tavrin {

// The answer to the question about unsaved edits.
enum class FileAction { save, discard, cancel };

}  // namespace tavrin
