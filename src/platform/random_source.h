#pragma once

namespace tavrin {

// Whole numbers drawn uniformly below a bound, behind an interface so that tests can script or seed
// them. UI thread only.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A number in 0..bound-1; `bound` is at least 1.
  virtual int nextInt(int bound) = 0;
};

// Every draw from a fresh generator seeded by the system.
class SystemRandomSource : public RandomSource {
 public:
  int nextInt(int bound) override;
};

}  // namespace tavrin
