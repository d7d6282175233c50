// The event function and user data given to vaxo_TtsCallbackSink_new. The talker keeps a copy,
// so deleting the sink handle never leaves the talker with a dangling pointer.
#pragma once

#include "morvek_engine.h"

namespace standin {

struct CallbackSinkRef {
    vaxo_EventFunction function = nullptr;
    void* userData = nullptr;
    bool operator==(const CallbackSinkRef&) const = default;
};

} // namespace standin

struct vaxo_TtsCallbackSink {
    standin::CallbackSinkRef ref;
};
