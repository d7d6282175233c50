/*
 * Checks a user data block through the raw pointer it lends out: its starting values and id, a
 * cancel flag set on one thread and read on another, and who holds the pointer after a move.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/user_data_block.h"

namespace tavrin {
namespace {

TEST(UserDataBlock, FreshBlockHoldsTheDefaultsAndTheId) {
  UserDataBlock block("6f1c2b8e-1d2f-4a5b-9c3d-0e1f2a3b4c5d");
  const UserData& data = *block.get();
  EXPECT_EQ(data.unitTotalMsec, 0.0);
  EXPECT_EQ(data.audioBufferSize, 131072);
  EXPECT_EQ(data.markerBufferCount, 8192);
  EXPECT_FALSE(UserDataFunc::isCancel(data));
  EXPECT_EQ(UserDataFunc::talkerId(data), "6f1c2b8e-1d2f-4a5b-9c3d-0e1f2a3b4c5d");
  EXPECT_EQ(block.address(), reinterpret_cast<std::uintptr_t>(block.get()));
}

TEST(UserDataBlock, CancelSetOnAnotherThreadIsSeen) {
  UserDataBlock block("id");
  std::thread ui([&] { UserDataFunc::setCancel(*block.get()); });
  // Joining orders the write before the read below, so the test needs no waiting or retrying.
  ui.join();
  EXPECT_TRUE(UserDataFunc::isCancel(*block.get()));
}

TEST(UserDataBlock, MovingHandsOverTheBlockWithoutFreeingIt) {
  UserDataBlock first("id");
  UserData* data = first.get();
  UserDataBlock second(std::move(first));
  EXPECT_EQ(second.get(), data);
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(UserDataFunc::talkerId(*second.get()), "id");
}

}  // namespace
}  // namespace tavrin
