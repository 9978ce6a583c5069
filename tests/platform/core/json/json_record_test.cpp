/*
 * Checks how C++ records turn into JSON text and back. Each sample record lists its fields once,
 * and that list serves Json::Write, Json::Read and Json::ReadInto alike, so keys and order are set
 * in one place. The tests go from writing to round trips, then to lenient reading, number ranges,
 * error paths and raw values. Many expected texts are compared in full, so a change in key order,
 * number form or error wording shows up here.
 */
#include "platform/core/json/json_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace Platform {
namespace {

// Sample records in the shape the protocol uses: most are one macro line;
// the long form renames a key that is a C++ keyword.
struct MSGUnit {
  std::string unit;
  std::int64_t amount = 0;
  // Lets the round trip compare whole unit lists in one check.
  bool operator==(const MSGUnit&) const = default;
  FENNIC_JSON_FIELDS(unit, amount)
};

// Goes through JSON as its number, so Waiting is written as 0.
enum class ERewardState : std::int32_t { Waiting = 0, Claimed = 1 };

struct SampleCommon {
  std::optional<std::string> deviceId;
  int uid = 0;
  FENNIC_JSON_FIELDS(deviceId, uid)
};

// Has one field of nearly every kind the reader and writer handle, on top of a base record, so
// most tests use it.
struct SampleReward : SampleCommon {
  std::string orderId;
  double multiple = 1.0;
  float speed = 0.0f;
  bool isNew = false;
  std::vector<MSGUnit> units;
  std::vector<int> days;
  std::optional<std::string> note;
  std::map<std::string, int> counters;
  ERewardState state = ERewardState::Waiting;
  std::uint64_t big = 0;
  Json::Raw extra;

  // A new field must be visited here as well as declared, or it is neither written nor read. The
  // order of the visits is the order of the keys in the text.
  template <class Self, class Visit>
  static void JsonFields(Self& self, Visit& visit) {
    // The base goes first, which puts deviceId and uid at the front of the written object.
    SampleCommon::JsonFields(self, visit);
    visit("orderId", self.orderId)("multiple", self.multiple)("speed", self.speed)("new", self.isNew);
    visit("units", self.units)("days", self.days)("note", self.note)("counters", self.counters);
    visit("state", self.state)("big", self.big)("extra", self.extra);
  }
};

// Keeps data as raw text, so the envelope can be read without knowing the type of what it carries.
struct SampleEnvelope {
  int code = 0;
  std::optional<std::string> message;
  Json::Raw data;
  FENNIC_JSON_FIELDS(code, message, data)
};

struct SampleRequest : SampleCommon {
  std::int64_t gameId = 0;
  std::vector<std::string> tags;
  FENNIC_JSON_FIELDS_WITH_BASE(SampleCommon, gameId, tags)
};

// Fields narrower than 64 bits, for checking that a number too large or too small is refused and
// not wrapped.
struct Narrow {
  std::int8_t small = 0;
  std::uint32_t count = 0;
  FENNIC_JSON_FIELDS(small, count)
};

struct Texts {
  std::string text;
  double number = 0;
  FENNIC_JSON_FIELDS(text, number)
};

TEST(JsonRecordTest, WritesDeclaredOrderNullsEmptyListsAndFloats) {
  SampleReward reward;
  reward.uid = 7;
  // Must be written as 4.0, not 4, so that a floating value keeps its form in the text.
  reward.multiple = 4.0;
  // Written as 0.1, the short form that reads back as the same float. Widened to a double first,
  // it would come out as 0.10000000149011612.
  reward.speed = 0.1f;
  reward.units = {{"diamond", 3}, {"credits", -250}};
  reward.extra.text = R"({"z":1,"a":[true,null]})";
  EXPECT_EQ(Json::Write(reward),
            R"({"deviceId":null,"uid":7,"orderId":"","multiple":4.0,"speed":0.1,"new":false,)"
            R"("units":[{"unit":"diamond","amount":3},{"unit":"credits","amount":-250}],"days":[],)"
            R"("note":null,"counters":{},"state":0,"big":0,"extra":{"z":1,"a":[true,null]}})");

  SampleRequest request;
  request.deviceId = "dev-1";
  request.gameId = 9007199254740993;  // above 2^53: must stay an exact integer
  request.tags = {"a"};
  EXPECT_EQ(Json::Write(request), R"({"deviceId":"dev-1","uid":0,"gameId":9007199254740993,"tags":["a"]})");

  // Into a buffer that held a longer text: the same text, nothing left over.
  std::string reused = Json::Write(reward);
  Json::WriteInto(reused, request);
  EXPECT_EQ(reused, Json::Write(request));
}

TEST(JsonRecordTest, RoundTripKeepsEveryField) {
  SampleReward reward;
  reward.deviceId = "Zoë-牌";
  reward.uid = -12;
  reward.orderId = "line\nbreak \"quoted\" \\ tab\t \x01";
  // The sum is 0.30000000000000004, which needs 17 digits; the exact comparison below fails if the
  // writer drops any.
  reward.multiple = 0.1 + 0.2;
  reward.speed = 1.5f;
  reward.isNew = true;
  reward.units = {{"box", 1}};
  reward.days = {1, 2, 3};
  // An empty text is not the same as no text: it must come back as "" and not as null.
  reward.note = "";
  reward.counters = {{"wins", 4}, {"losses", 0}};
  reward.state = ERewardState::Claimed;
  // 18446744073709551615 fits neither a signed 64-bit integer nor a double exactly, so it must be
  // handled as unsigned all the way.
  reward.big = std::numeric_limits<std::uint64_t>::max();
  reward.extra.text = R"([1,"two",{"three":3.0}])";

  Result<SampleReward> back = Json::Read<SampleReward>(Json::Write(reward));
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->deviceId, reward.deviceId);
  EXPECT_EQ(back->uid, reward.uid);
  EXPECT_EQ(back->orderId, reward.orderId);
  EXPECT_EQ(back->multiple, reward.multiple);
  EXPECT_EQ(back->speed, reward.speed);
  EXPECT_TRUE(back->isNew);
  EXPECT_EQ(back->units, reward.units);
  EXPECT_EQ(back->days, reward.days);
  EXPECT_EQ(back->note, std::optional<std::string>(""));
  EXPECT_EQ(back->counters, reward.counters);
  EXPECT_EQ(back->state, ERewardState::Claimed);
  EXPECT_EQ(back->big, reward.big);
  EXPECT_EQ(back->extra, reward.extra);
  EXPECT_EQ(Json::Write(*back), Json::Write(reward));
}

TEST(JsonRecordTest, ReadingSkipsUnknownKeysAndDefaultsMissingOnes) {
  Result<SampleReward> read = Json::Read<SampleReward>(
      R"({"unknown":{"deep":[1,2]},"uid":5,"multiple":null,"units":[{"unit":"ads","extra":1},null],"note":null})");
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->uid, 5);
  EXPECT_EQ(read->multiple, 1.0);  // null keeps the declared default
  EXPECT_FALSE(read->deviceId);
  ASSERT_EQ(read->units.size(), 2u);
  EXPECT_EQ(read->units[0], (MSGUnit{"ads", 0}));
  // A null in a list still takes its place, as a unit with default values, so the list has two
  // entries.
  EXPECT_EQ(read->units[1], MSGUnit{});
  EXPECT_TRUE(read->extra.text.empty());

  SampleReward existing;
  existing.note = "kept?";
  existing.orderId = "kept";
  // ReadInto changes just the fields whose keys are in the text, which is why orderId survives.
  ASSERT_TRUE(Json::ReadInto(R"({"note":null,"uid":3})", existing));
  EXPECT_FALSE(existing.note);  // an explicit null resets an optional text
  EXPECT_EQ(existing.orderId, "kept");
  EXPECT_EQ(existing.uid, 3);
}

TEST(JsonRecordTest, LongListsReadInOnePassAndTheLastRepeatedKeyWins) {
  std::string text = R"({"uid":1,"days":[)";
  // The list is long enough that rescanning it for each element would make the test very slow,
  // though no time limit is checked. The two uid keys stand on either side of it.
  for (int i = 0; i < 200000; ++i) text += (i == 0 ? "" : ",") + std::to_string(i);
  text += R"(],"uid":2})";
  Result<SampleReward> read = Json::Read<SampleReward>(text);
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(read->days.size(), 200000u);
  EXPECT_EQ(read->days[123456], 123456);
  EXPECT_EQ(read->uid, 2);
}

TEST(JsonRecordTest, NumbersReadByTheirValue) {
  struct Case {
    const char* text;
    bool ok;
    std::int64_t amount;
  };
  // What counts is the value, not the spelling: 4.0 and 1e3 are whole numbers and fit, 4.5 is not
  // whole, and 9223372036854775808 is one above the largest signed 64-bit integer. Texts and
  // booleans are not converted.
  const Case cases[] = {
      {R"({"amount":4})", true, 4},
      {R"({"amount":4.0})", true, 4},
      {R"({"amount":-9223372036854775808})", true, std::numeric_limits<std::int64_t>::min()},
      {R"({"amount":1e3})", true, 1000},
      {R"({"amount":4.5})", false, 0},
      {R"({"amount":9223372036854775808})", false, 0},
      {R"({"amount":1e300})", false, 0},
      {R"({"amount":"4"})", false, 0},
      {R"({"amount":true})", false, 0},
  };
  for (const Case& c : cases) {
    Result<MSGUnit> read = Json::Read<MSGUnit>(c.text);
    EXPECT_EQ(read.ok(), c.ok) << c.text;
    if (read && c.ok) {
      EXPECT_EQ(read->amount, c.amount) << c.text;
    }
  }

  // 300 is above the 127 an int8 can hold, and an unsigned field takes no negative number.
  EXPECT_FALSE(Json::Read<Narrow>(R"({"small":300})"));
  EXPECT_FALSE(Json::Read<Narrow>(R"({"count":-1})"));
  // Both values sit exactly on the edge of their type and must still be read.
  EXPECT_EQ(Json::Read<Narrow>(R"({"small":-128,"count":4294967295})")->count, 4294967295u);
}

TEST(JsonRecordTest, WrongTypesNameTheirPath) {
  // A path joins fields and map keys with dots and puts list positions, counted from 0, in
  // brackets. It uses the JSON key, so isNew is reported as new. An error on the whole record has
  // no path. 1e300 fits a double but not a float, whose largest value is about 3.4e38.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"uid":"seven"})", "uid: expected an integer"},
      {R"({"units":{"unit":"x"}})", "units: expected a list"},
      {R"({"units":[{"unit":"a"},{"unit":5}]})", "units[1].unit: expected a text"},
      {R"({"counters":{"wins":"many"}})", "counters.wins: expected an integer"},
      {R"({"new":1})", "new: expected true or false"},
      {R"({"multiple":"x"})", "multiple: expected a number"},
      {R"({"speed":1e300})", "speed: number out of range"},
      {R"([1,2])", "expected an object"},
  };
  for (const auto& [text, error] : cases) {
    Result<SampleReward> read = Json::Read<SampleReward>(text);
    ASSERT_FALSE(read) << text;
    EXPECT_EQ(read.error(), error);
  }
  SampleReward existing;
  existing.uid = 11;
  // uid is valid and comes before the bad list entry, so a reader that stored fields as it went
  // would leave 12 behind.
  EXPECT_FALSE(Json::ReadInto(R"({"uid":12,"days":[1,"x"]})", existing));
  EXPECT_EQ(existing.uid, 11);  // all or nothing
}

TEST(JsonRecordTest, RawKeepsAnyValueAndItsKeyOrder) {
  for (const char* data :
       {R"({"b":1,"a":{"d":[1,2.5,"x"],"c":null}})", R"([])", R"("text")", R"(12)", R"(4.0)", R"(true)"}) {
    const std::string envelope = std::string(R"({"code":0,"data":)") + data + R"(,"message":"ok"})";
    Result<SampleEnvelope> read = Json::Read<SampleEnvelope>(envelope);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->data.text, data);
    // The input had data before message; the output follows the record's declared order instead.
    EXPECT_EQ(Json::Write(*read), std::string(R"({"code":0,"message":"ok","data":)") + data + "}");
  }
  // Null reads as an empty raw text, the same state as a missing key.
  EXPECT_TRUE(Json::Read<SampleEnvelope>(R"({"code":5001,"data":null})")->data.text.empty());

  // The capture has to exist before the write, or the message logged there would be missed.
  ScopedLogCapture capture;
  SampleEnvelope handMade;
  handMade.data.text = R"({"broken":)";
  // Raw text set by hand is checked when written. Broken text becomes null, so the envelope around
  // it stays valid JSON.
  EXPECT_EQ(Json::Write(handMade), R"({"code":0,"message":null,"data":null})");
  EXPECT_TRUE(capture.Contains("not valid JSON"));
}

// In the number case, 1E2 becomes 100.0 and -1e-400 is too small for a double and becomes -0.0.
// 18446744073709551616 is one above the largest unsigned 64-bit integer, so it is kept as a double
// and gains ".0".
TEST(JsonRecordTest, RawIsTheCompactTextTheWriterMakes) {
  // Compact texts come back unchanged; anything the writer would write
  // differently (space, escapes, float forms, "-0") is written again, at any
  // depth, while the compact parts around it stay as they came.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":[1,-2,"x",true,null,{}],"b":{"c":[]}})", R"({"a":[1,-2,"x",true,null,{}],"b":{"c":[]}})"},
      {R"( { "a" : [ 1 , 2 ] } )", R"({"a":[1,2]})"},
      {R"({"a":{"b":[1,2]} ,"c":1})", R"({"a":{"b":[1,2]},"c":1})"},
      {R"({"a":"\u0041\/","\u00e9":"\ud83d\ude00"})", "{\"a\":\"A/\",\"\xC3\xA9\":\"\xF0\x9F\x98\x80\"}"},
      {R"(["\"\\\u001f\n"])", R"(["\"\\\u001f\n"])"},
      {R"([-0,1E2,2.50,-1e-400,18446744073709551616])", R"([0,100.0,2.5,-0.0,18446744073709551616.0])"},
      {R"([[1, 2],[3,4]])", R"([[1,2],[3,4]])"},
  };
  for (const auto& [text, compact] : cases) {
    Result<Json::Raw> read = Json::Read<Json::Raw>(text);
    ASSERT_TRUE(read) << text << ": " << read.error();
    EXPECT_EQ(read->text, compact) << text;
  }
}

TEST(JsonRecordTest, MalformedTextSaysWhere) {
  // Positions count bytes from 0. In {"a" 1} the digit is byte 5, where the colon should have
  // been; for 1e400 the position is where the number starts.
  const std::pair<const char*, const char*> cases[] = {
      {"[1,]", "malformed JSON: unexpected character at byte 3"},
      {R"({"a" 1})", "malformed JSON: expected ':' after a key at byte 5"},
      {"[1e400]", "malformed JSON: number out of range at byte 1"},
      {"[1] x", "malformed JSON: text after the value at byte 4"},
  };
  for (const auto& [text, error] : cases) {
    Result<Json::Raw> read = Json::Read<Json::Raw>(text);
    ASSERT_FALSE(read) << text;
    EXPECT_EQ(read.error(), error);
  }
}

TEST(JsonRecordTest, TextsAndFloatsAreWrittenSafely) {
  // A byte that is not valid UTF-8 is replaced by U+FFFD, the three bytes EF BF BD. NaN and
  // infinity have no form in JSON and become null, while negative zero keeps its sign.
  const std::pair<Texts, const char*> cases[] = {
      {{"a\"b\\c\x1f", -0.0}, R"({"text":"a\"b\\c\u001f","number":-0.0})"},
      {{"bad \xff byte", 1e300}, "{\"text\":\"bad \xEF\xBF\xBD byte\",\"number\":1e+300}"},
      {{"é🂡", 0.1}, R"({"text":"é🂡","number":0.1})"},
      {{"", std::nan("")}, R"({"text":"","number":null})"},
      {{"", std::numeric_limits<double>::infinity()}, R"({"text":"","number":null})"},
      {{"", 123456789.0}, R"({"text":"","number":123456789.0})"},
  };
  for (const auto& [record, text] : cases) EXPECT_EQ(Json::Write(record), text);
}

}  // namespace
}  // namespace Platform
