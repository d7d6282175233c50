/*
 * Supplies the JSON text of an imkana and an imphoneme document without sentences, each built on
 * first use and then shared by reference.
 */
#include "im_kana.h"

namespace standin {

const std::string& ImKanaDocuments::emptyImKana() {
    static const std::string text =
        R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"plain"},"body":{"sentences":[]}})";
    return text;
}

const std::string& ImKanaDocuments::emptyImPhoneme() {
    static const std::string text =
        R"({"header":{"contentType":"imphoneme","version":[1,0,0],"encryption":"plain"},"body":{"sentences":[]}})";
    return text;
}

} // namespace standin
