#pragma once

namespace tavrin {

// In rising order of severity; `nothing` may not be logged.
enum class LogLevel { verbose, debug, info, warning, error, wtf, nothing };

}  // namespace tavrin
