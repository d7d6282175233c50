#pragma once

#include <algorithm>
#include <cstddef>

namespace tavrin {

// The name of an engine function as a template argument, so that a function's name and its C
// signature are declared together in one place (engine_functions.h).
template <std::size_t N>
struct EngineFunctionName {
  constexpr EngineFunctionName(const char (&text)[N]) { std::copy_n(text, N, value); }
  char value[N];
};

template <EngineFunctionName Name, typename Signature>
struct EngineFunction {
  using Pointer = Signature*;
  static constexpr const char* name = Name.value;
};

}  // namespace tavrin
