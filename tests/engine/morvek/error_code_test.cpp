#include <gtest/gtest.h>

#include <climits>

#include "engine/error_code.h"
#include "engine/internal/morvek/morvek_error.h"

namespace tavrin {
namespace {

struct Row {
  std::int32_t engineValue;
  ErrorCode code;
  const char* name;
};

class ErrorCodeTable : public ::testing::TestWithParam<Row> {};

TEST_P(ErrorCodeTable, MapsBothWaysWithItsValueName) {
  const Row row = GetParam();
  EXPECT_EQ(ErrorCodeFunc::getErrorCode(row.engineValue), row.code);
  EXPECT_EQ(ErrorCodeFunc::engineValue(row.code), row.engineValue);
  EXPECT_EQ(ErrorCodeFunc::name(row.code), row.name);
  EXPECT_EQ(ErrorCodeFunc::toString(row.code), std::string("ErrorCode.") + row.name);
}

INSTANTIATE_TEST_SUITE_P(
    AllValues, ErrorCodeTable,
    ::testing::Values(Row{0, ErrorCode::ok, "ok"}, Row{-1, ErrorCode::internalError, "internalError"},
                      Row{-2, ErrorCode::unsupported, "unsupported"},
                      Row{-3, ErrorCode::invalidArgument, "invalidArgument"}, Row{-4, ErrorCode::format, "format"},
                      Row{-5, ErrorCode::alreadyInitialized, "alreadyInitialized"},
                      Row{-6, ErrorCode::noInitialized, "noInitialized"}, Row{-7, ErrorCode::noent, "noent"},
                      Row{-8, ErrorCode::alreadyLoaded, "alreadyLoaded"}, Row{-9, ErrorCode::noLoaded, "noLoaded"},
                      Row{-10, ErrorCode::nomem, "nomem"}, Row{-11, ErrorCode::userCanceled, "userCanceled"},
                      Row{-12, ErrorCode::userCallback, "userCallback"},
                      Row{-13, ErrorCode::resourceFull, "resourceFull"}, Row{-14, ErrorCode::noNlpDll, "noNlpDll"},
                      Row{1, ErrorCode::semnFormat, "semnFormat"}));

class UnknownEngineValue : public ::testing::TestWithParam<std::int32_t> {};

// An unknown code must never pass for a known one (or for success).
TEST_P(UnknownEngineValue, RaisesEnumUnsupported) {
  try {
    ErrorCodeFunc::getErrorCode(GetParam());
    FAIL() << "no error for " << GetParam();
  } catch (const MorvekError& error) {
    EXPECT_EQ(error.kind(), MorvekError::Kind::enumUnsupported);
    EXPECT_STREQ(error.what(), "Enum Unsupported");
  }
}

INSTANTIATE_TEST_SUITE_P(OutsideTheTable, UnknownEngineValue, ::testing::Values(2, -15, -20, INT_MIN, INT_MAX));

}  // namespace
}  // namespace tavrin
