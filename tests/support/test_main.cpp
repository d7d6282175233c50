#include <clocale>

#include <gmock/gmock.h>

// Every test process takes its locale from the environment, as the editor's application object
// does, so a run under a locale with a decimal comma checks every stored number.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
