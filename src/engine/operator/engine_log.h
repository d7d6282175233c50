#pragma once

#include "core/log_sink.h"

namespace tavrin {

// The log as the engine operator writes to it.
using EngineLog = LogSink;

}  // namespace tavrin
