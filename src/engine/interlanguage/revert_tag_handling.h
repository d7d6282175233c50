#pragma once

namespace tavrin {

// What the reader does with revert tags ("VOLUME revert" and the like). This editor's own build
// refuses them as unsupported attributes; other builds rewrite them into explicit default values.
enum class RevertTagHandling { refuse, rewriteToDefaults };

}  // namespace tavrin
