#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tavrin {

// Simple generated pictures of a face for a stand-in voice, PNG-encoded, with the entry names of an
// illustration package: "icon.png", N/OpenEyes/1_1_<mouth>.png and N/CloseEyes/1_0_<mouth>.png for
// the mouths close, A, I, U, E, O. Drawn with shapes only, so no font or display is needed.
struct IllustPictureMaker {
  // `rgb` is the background colour 0xRRGGBB. Pairs of entry name and PNG bytes, in package order.
  static std::vector<std::pair<std::string, std::string>> pictures(unsigned rgb);
};

}  // namespace tavrin
