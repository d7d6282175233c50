// Whether the library is initialised. The one piece of process-wide state of the engine: the C
// interface has a library-wide initialise and terminate, and every talker call checks it.
#pragma once

#include "result_code.h"

namespace standin {

class LibraryState {
public:
    static bool isInitialized() noexcept;
    static ResultCode initialize() noexcept;
    static ResultCode terminate() noexcept;
};

} // namespace standin
