#pragma once

#include <string>

namespace tavrin {

// The header of a JSON-lines dictionary as the readers take it: only its compatibility number counts.
struct EkdicHeader {
  // Sets `compatibility` from "metadata"."vaxoeditor"."compatibility" when the header declares it (it
  // stays as it is otherwise). False when the text is not a JSON object or a member has the wrong type.
  static bool readCompatibility(const std::string& text, int* compatibility);

  // True when the text is a header and nothing else: a JSON object of "contentType" "ekdic", with no
  // keys besides "contentType", "version" and "metadata", whose compatibility reads. A file without
  // separator lines is taken for an empty dictionary only then, since rewriting it keeps the header alone.
  static bool isExactlyHeader(const std::string& text);
};

}  // namespace tavrin
