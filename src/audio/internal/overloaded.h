#pragma once

namespace tavrin {

// One visitor from several lambdas, for std::visit over the worker's command variant.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};

}  // namespace tavrin
