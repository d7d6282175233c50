#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/internal/morvek/morvek_binding.h"
#include "fake_engine_control.h"

namespace tavrin::test {

// Every test starts from a fresh script and ends checking that each engine object the test made
// was deleted exactly once.
class FakeEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_engine::reset();
    liveBefore_ = fake_engine::liveObjects();
  }
  void TearDown() override {
    EXPECT_EQ(fake_engine::liveObjects(), liveBefore_) << "an engine object was not deleted";
    EXPECT_EQ(fake_engine::badDeletes(), 0) << "an engine object was deleted twice or by the wrong function";
    EXPECT_EQ(fake_engine::liveAnalysisBlocks(), 0) << "an analysis result block was not given back";
  }

  static std::string address(const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); }

  std::shared_ptr<MorvekBinding> binding = std::make_shared<MorvekBinding>(TAVRIN_FAKE_ENGINE_PATH);

 private:
  std::int64_t liveBefore_ = 0;
};

}  // namespace tavrin::test
