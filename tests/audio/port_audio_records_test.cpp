/*
 * Pins the JSON and text forms, defaults, copies and hashes of the two audio records. The ordered
 * JSON type keeps keys in the order they were added, so comparing dumped text also fixes the key
 * order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "audio/audio_device_info.h"
#include "audio/port_audio_result.h"
#include "core/json/json_field_error.h"

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;

TEST(PortAudioResultTest, WritesTheFiveKeysInOrderAndReadsThemBack) {
  const PortAudioResult result("getDeviceList", 0, 3, -1, R"([{"index":0}])");
  // The device list stays a string inside the record, so its quotes are escaped rather than nested
  // as JSON.
  EXPECT_EQ(result.toJson().dump(),
            R"({"name":"getDeviceList","code":0,"option":3,"subOption":-1,"jsonStringOption":"[{\"index\":0}]"})");
  EXPECT_EQ(PortAudioResult::fromJson(result.toJson()), result);
}

TEST(PortAudioResultTest, MissingOrNullKeysTakeTheirDefaults) {
  const PortAudioResult expected("unknown", -1, -1, -1, "");
  EXPECT_EQ(PortAudioResult::fromJson(Json::object()), expected);
  EXPECT_EQ(PortAudioResult::fromJson(
                Json::parse(R"({"name":null,"code":null,"option":null,"subOption":null,"jsonStringOption":null})")),
            expected);
  // A missing code reads as -1, not as the 0 used for success elsewhere in these tests.
  EXPECT_EQ(PortAudioResult::fromJson(Json::parse(R"({"name":"write","subOption":1})")),
            PortAudioResult("write", -1, -1, 1));
}

TEST(PortAudioResultTest, RejectsValuesOfAnotherType) {
  // Nothing is converted: text is not read as a number, 1.5 is not rounded, and an array is not
  // accepted as a record.
  for (const char* text : {R"({"code":"0"})", R"({"name":3})", R"({"option":1.5})", R"([1])"}) {
    EXPECT_THROW(PortAudioResult::fromJson(Json::parse(text)), JsonFieldError) << text;
  }
}

TEST(PortAudioResultTest, TextFormAndCopiesAndHash) {
  const PortAudioResult result("write", 0, 4, 1);
  EXPECT_EQ(result.toString(), "PortAudioResult(name: write, code: 0, option: 4, subOption: 1, jsonStringOption: )");
  EXPECT_EQ(result.withCode(-9980).code(), -9980);
  EXPECT_EQ(result.withOption(7).withSubOption(0), PortAudioResult("write", 0, 7, 0));
  EXPECT_EQ(result.withJsonStringOption("[]").jsonStringOption(), "[]");
  // Two equal entries collapse into one, which needs equality and hash to agree; the changed code
  // makes the second.
  std::unordered_set<PortAudioResult> set{result, result, result.withCode(1)};
  EXPECT_EQ(set.size(), 2u);
}

TEST(AudioDeviceInfoTest, WritesTheFiveKeysInOrderAndReadsThemBack) {
  const AudioDeviceInfo device(2, "スピーカー", 2, 48000.0, "ALSA");
  // The last argument turns off ASCII escaping, so the Japanese name stays readable.
  EXPECT_EQ(device.toJson().dump(-1, ' ', false),
            R"({"index":2,"name":"スピーカー","maxChannels":2,"defaultSampleRate":48000.0,"hostApi":"ALSA"})");
  EXPECT_EQ(AudioDeviceInfo::fromJson(device.toJson()), device);
  EXPECT_EQ(device.toString(),
            "AudioDeviceInfo(index: 2, name: スピーカー, maxChannels: 2, defaultSampleRate: 48000.0, hostApi: ALSA)");
}

TEST(AudioDeviceInfoTest, MissingKeysTakeTheirDefaultsAndAnyNumberIsASampleRate) {
  const AudioDeviceInfo empty = AudioDeviceInfo::fromJson(Json::object());
  EXPECT_EQ(empty, AudioDeviceInfo(-1, "不明なスピーカーデバイス", -1, -1.0, ""));
  // The integer 44100 is accepted for a floating-point field, unlike the wrong types rejected for
  // other keys.
  EXPECT_EQ(
      AudioDeviceInfo::fromJson(Json::parse(R"({"index":1,"name":"a","defaultSampleRate":44100})")).defaultSampleRate(),
      44100.0);
  EXPECT_THROW(AudioDeviceInfo::fromJson(Json::parse(R"({"name":1})")), JsonFieldError);
}

TEST(AudioDeviceInfoTest, SavedDeviceCarriesOnlyIndexAndName) {
  const AudioDeviceInfo saved(3, "USB");
  EXPECT_EQ(saved.maxChannels(), -1);
  EXPECT_EQ(saved.defaultSampleRate(), -1.0);
  EXPECT_EQ(saved.hostApi(), "");
  EXPECT_EQ(saved.withIndex(4).withName("X"), AudioDeviceInfo(4, "X"));
  // Shows that the index takes part in the hash, as the names are equal.
  EXPECT_NE(std::hash<AudioDeviceInfo>{}(saved), std::hash<AudioDeviceInfo>{}(saved.withIndex(4)));
}

}  // namespace
}  // namespace tavrin
