#pragma once

#include "core/log_sink.h"

namespace tavrin {

// The log as the voice code writes to it.
using VoiceLog = LogSink;

}  // namespace tavrin
