#pragma once

#include "core/my_logger_log_sink.h"

namespace tavrin {

using MyLoggerEngineLog = MyLoggerLogSink;

}  // namespace tavrin
