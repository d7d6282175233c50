#include "engine/operator/morvek_isolate_result.h"

#include <gtest/gtest.h>

#include "engine/operator/morvek_error_code_decoder.h"
#include "engine/operator/morvek_isolate_result_func.h"

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;

TEST(MorvekIsolateResultTest, WritesTheExactWireTextWithBareNames) {
  const MorvekIsolateResult result("loadLangDic", IsolateProcessEnum::complete, "", ErrorCode::userCanceled, "");
  EXPECT_EQ(result.toJsonText(),
            R"({"cmd":"loadLangDic","processType":"complete","breakLocation":"","errorCode":"userCanceled","errorMsg":"","data":{}})");
  const MorvekIsolateResult chunk("jsonImStrToJsonSynthesizedData", IsolateProcessEnum::processing, "", ErrorCode::ok,
                                  "", Json{{"sampleRate", 22050}, {"textBlockIndex", 3}});
  EXPECT_EQ(chunk.toJsonText(),
            R"({"cmd":"jsonImStrToJsonSynthesizedData","processType":"processing","breakLocation":"","errorCode":"ok","errorMsg":"","data":{"sampleRate":22050,"textBlockIndex":3}})");
}

TEST(MorvekIsolateResultTest, ReadsMissingKeysAsTheirDefaultsAndRoundTrips) {
  const auto minimal = MorvekIsolateResult::fromJsonText(R"({"cmd":"x"})");
  EXPECT_EQ(minimal, MorvekIsolateResult("x", IsolateProcessEnum::complete, "", ErrorCode::ok, "", Json::object()));

  const MorvekIsolateResult full("textToJsonImStr", IsolateProcessEnum::complete, "selectLangDic", ErrorCode::noLoaded,
                                 "msg", Json{{"jsonImStr", "{}"}, {"n", 1.5}});
  EXPECT_EQ(MorvekIsolateResult::fromJsonText(full.toJsonText()), full);
  EXPECT_EQ(MorvekIsolateResult::fromJsonText(R"({"cmd":"x","errorCode":"ErrorCode.noent"})").errorCode(),
            ErrorCode::noent);
}

TEST(MorvekIsolateResultTest, RefusesBrokenRecords) {
  for (const char* text : {R"({"processType":"complete"})", R"({"cmd":"x","processType":"running"})",
                           R"({"cmd":"x","errorCode":"NoEnt"})", R"({"cmd":"x","data":[]})", R"([1])"}) {
    EXPECT_ANY_THROW(MorvekIsolateResult::fromJsonText(text)) << text;
  }
}

TEST(MorvekIsolateResultTest, EqualityIsDeepAndOrderedOverData) {
  const MorvekIsolateResult a("c", IsolateProcessEnum::complete, "", ErrorCode::ok, "", Json{{"a", 1}, {"b", 2}});
  EXPECT_EQ(a, a.withData(Json{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(a.hash(), a.withData(Json{{"a", 1}, {"b", 2}}).hash());
  EXPECT_NE(a, a.withData(Json{{"b", 2}, {"a", 1}}));
  EXPECT_NE(a, a.withErrorMsg("x"));
  EXPECT_EQ(a.toString(),
            "MorvekIsolateResult(cmd: c, processType: IsolateProcessEnum.complete, breakLocation: , "
            "errorCode: ErrorCode.ok, errorMsg: , data: {\"a\":1,\"b\":2})");
}

TEST(MorvekErrorCodeDecoderTest, AcceptsBareAndPrefixedNamesOnlyInTheirOwnCase) {
  EXPECT_EQ(MorvekErrorCodeDecoder::fromName("noent"), ErrorCode::noent);
  EXPECT_EQ(MorvekErrorCodeDecoder::fromName("ErrorCode.noent"), ErrorCode::noent);
  EXPECT_EQ(MorvekErrorCodeDecoder::fromName("semnFormat"), ErrorCode::semnFormat);
  EXPECT_THROW(MorvekErrorCodeDecoder::fromName("NoEnt"), UnknownErrorCodeName);
  EXPECT_THROW(MorvekErrorCodeDecoder::fromName("errorcode.noent"), UnknownErrorCodeName);
  EXPECT_THROW(MorvekErrorCodeDecoder::fromName(""), UnknownErrorCodeName);
}

TEST(MorvekIsolateResultFuncTest, RelabelsAStepRecordAsItsCommandsReply) {
  const MorvekIsolateResult step("selectLangDic", IsolateProcessEnum::complete, "inner", ErrorCode::noLoaded, "失敗",
                                 Json{{"jsonImStr", "e"}});
  EXPECT_EQ(MorvekIsolateResultFunc::toParentFuncResult(step, "textToJsonImStr"),
            MorvekIsolateResult("textToJsonImStr", IsolateProcessEnum::complete, "selectLangDic", ErrorCode::noLoaded,
                                "inner失敗", Json{{"jsonImStr", "e"}}));

  const MorvekIsolateResult finish("finish", IsolateProcessEnum::processing, "", ErrorCode::ok, "m");
  const auto parent = MorvekIsolateResultFunc::toParentFuncResult(finish, "p", IsolateProcessEnum::complete, Json{{"k", 1}});
  EXPECT_EQ(parent, MorvekIsolateResult("p", IsolateProcessEnum::complete, "finish", ErrorCode::ok, "m", Json{{"k", 1}}));
}

}  // namespace
}  // namespace tavrin
