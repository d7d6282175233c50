#pragma once

namespace tavrin {

// One visitor from several lambdas, for std::visit over the worker's command variant.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};

// Spelt out for compilers without deduction from aggregate initialisation (clang before 17).
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace tavrin
