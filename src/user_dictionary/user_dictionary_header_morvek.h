#pragma once

#include <chrono>
#include <string>

namespace tavrin {

// The header lines of the dictionary files, without line end.
struct UserDictionaryHeaderMorvek {
  // The comment header of a word dictionary; `now` gives its UpdateDateTime in local time.
  static std::string getWdicHeaderMorvek6(std::chrono::system_clock::time_point now);

  // The header of a JSON-lines dictionary as this build writes it (it declares no compatibility number).
  static std::string getEkdicHeaderMorvek6();
};

}  // namespace tavrin
