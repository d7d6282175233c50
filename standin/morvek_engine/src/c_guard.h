// Keeps C++ exceptions from crossing the C interface: every exported function runs its body
// through one of these and turns an escaped exception into a result code or a null handle.
#pragma once

#include "result_code.h"

#include <new>
#include <utility>

namespace standin {

struct CGuard {
    template <class F>
    static int32_t code(F&& body) noexcept {
        try {
            return toInt(std::forward<F>(body)());
        } catch (const std::bad_alloc&) {
            return toInt(ResultCode::nomem);
        } catch (...) {
            return toInt(ResultCode::internalError);
        }
    }

    template <class T, class F>
    static T value(T onFailure, F&& body) noexcept {
        try {
            return std::forward<F>(body)();
        } catch (...) {
            return onFailure;
        }
    }
};

} // namespace standin
