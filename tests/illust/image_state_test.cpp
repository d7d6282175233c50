#include "illust/image_state.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unordered_set>

namespace tavrin {
namespace {

TEST(ImageStateTest, TextAndJsonFormsNameEveryField) {
  const ImageState state(ImageType::foreground, "A", EyeType::close, MouthType::U);
  EXPECT_EQ(state.toString(),
            "ImageState(type: ImageType.foreground, styleName: A, eye: EyeType.close, mouth: MouthType.U)");
  EXPECT_EQ(state.toJson().dump(), R"({"type":"foreground","styleName":"A","eye":"close","mouth":"U"})");
}

TEST(ImageStateTest, CopiesChangeOneFieldAndKeysDifferInEveryField) {
  const ImageState base = ImageState::defaultForeground();
  const std::unordered_set<ImageState> keys{base, base.withType(ImageType::icon), base.withStyleName("A"),
                                            base.withEye(EyeType::close), base.withMouth(MouthType::open)};
  EXPECT_EQ(keys.size(), 5u);
  EXPECT_EQ(base.withMouth(MouthType::A).withMouth(MouthType::close), base);
  EXPECT_EQ(base.withEye(EyeType::close).eye(), EyeType::close);
  EXPECT_EQ(base.withEye(EyeType::close).mouth(), MouthType::close);
}

}  // namespace
}  // namespace tavrin
