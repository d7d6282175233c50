#pragma once

#include "core/log_sink.h"

namespace tavrin {

// The log as the audio player writes to it.
using AudioLog = LogSink;

}  // namespace tavrin
