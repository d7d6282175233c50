#include "platform/registry.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tavrin {
namespace {

struct Greeter {
  virtual ~Greeter() = default;
  virtual std::string greet() const = 0;
};
struct EnglishGreeter : Greeter {
  std::string greet() const override { return "hello"; }
};
struct Counter {
  int value = 0;
};

class RegistryTest : public ::testing::Test {
 protected:
  void TearDown() override { Registry::reset(); }
};

TEST_F(RegistryTest, FindsInstancesByTypeAndUnderTheirBaseType) {
  Registry::put<Greeter>(std::make_shared<EnglishGreeter>());
  Registry::emplace<Counter>().value = 4;
  EXPECT_EQ(Registry::get<Greeter>().greet(), "hello");
  EXPECT_EQ(Registry::get<Counter>().value, 4);
  EXPECT_FALSE(Registry::contains<EnglishGreeter>());  // registered under the base only
}

TEST_F(RegistryTest, MissingInstanceFailsAndResetForgetsEverything) {
  EXPECT_THROW(Registry::get<Counter>(), std::logic_error);
  EXPECT_EQ(Registry::find<Counter>(), nullptr);
  Registry::emplace<Counter>();
  Registry::reset();
  EXPECT_FALSE(Registry::contains<Counter>());
}

TEST_F(RegistryTest, PutReplacesTheEarlierInstance) {
  auto first = std::make_shared<Counter>();
  Registry::put(first);
  Registry::put(std::make_shared<Counter>(Counter{9}));
  EXPECT_EQ(Registry::get<Counter>().value, 9);
  EXPECT_EQ(first.use_count(), 1);  // released by the registry
}

// An instance whose destructor uses the registry must not deadlock a reset.
TEST_F(RegistryTest, DestructorMayUseTheRegistryDuringReset) {
  struct Reentrant {
    ~Reentrant() { Registry::contains<Counter>(); }
  };
  Registry::emplace<Reentrant>();
  Registry::reset();
  SUCCEED();
}

}  // namespace
}  // namespace tavrin
