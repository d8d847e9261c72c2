/*
 * Pins down how a value declared through Members turns into JSON, compressed text or a readable
 * dump, and how JSON and date texts are read back. Hand mixes plain, optional, enum and map
 * members, and Table wraps it together with secrets that must not reach a dump. The expected texts
 * are exact, since data saved in this form has to stay readable.
 */
#include "core/Json.h"

#include <gmock/gmock.h>

#include "core/DateText.h"
#include "core/ObjectDump.h"
#include "support/Sandbox.h"

namespace tez {

// Hearts is 5 while its place in the member list is 1, so a writer that used the place instead of
// the value would be caught.
enum class Suit { Clubs, Hearts = 5 };

template <>
struct EnumTraits<Suit> {
  static constexpr std::string_view name = "Suit";
  static constexpr EnumMember<Suit> members[] = {{Suit::Clubs, "Clubs"}, {Suit::Hearts, "Hearts"}};
};

namespace {

using namespace std::chrono;

constexpr UtcTime kMillennium = sys_days(2000y / 1 / 1);

struct Hand {
  std::string owner;
  int stake = 7;
  std::optional<UtcTime> dealtAt;
  std::optional<UtcTime> playedAt;
  std::vector<Suit> trumps;
  std::map<Suit, int> tricks;

  bool operator==(const Hand&) const = default;
  static void Members(auto& self, auto&& member) {
    member("owner", self.owner);
    member("stake", self.stake);
    member("dealtAt", self.dealtAt, TezDateTimeConverter{});
    member("playedAt", self.playedAt);
    member("trumps", self.trumps, NullWhenEmpty{});
    member("tricks", self.tricks);
  }
};

struct Key {
  static constexpr bool kIsCredential = true;
  std::string harmless = "secret";
  static void Members(auto& self, auto&& member) { member("harmless", self.harmless); }
};

struct Table {
  Hand hand;
  std::string secret = "secret";
  std::optional<Key> key = Key{};
  static void Members(auto& self, auto&& member) {
    for (const char* name : {"password", "sessionId", "TokenString", "myTOKEN"}) member(name, self.secret);
    member("key", self.key);
    member("hand", self.hand);
  }
};

struct JsonTest : testing::Test, Sandbox {
  const Hand hand{"Zoé Ann", 3, kMillennium, kMillennium + 250ms, {Suit::Hearts}, {{Suit::Clubs, 2}}};
};

TEST_F(JsonTest, WritesTheStoredFormAndReadsItBack) {
  // Keys come out in alphabetical order, not in that of Members. dealtAt counts ticks of 100 ns
  // from year 1: 730119 days times 864000000000 is 630822816000000000. An enum is a number as an
  // element but a name as a map key.
  EXPECT_EQ(SerializeObject(hand),
            R"({"dealtAt":630822816000000000,"owner":"Zoé Ann","playedAt":"2000-01-01T00:00:00.25Z",)"
            R"("stake":3,"tricks":{"Clubs":2},"trumps":[5]})");
  EXPECT_EQ(SerializeObject(Hand{}),
            R"({"dealtAt":null,"owner":"","playedAt":null,"stake":7,"tricks":{},"trumps":null})");
  EXPECT_EQ(DecompressObject<std::vector<Hand>>(CompressObject(std::vector{hand, Hand{}})),
            (std::vector{hand, Hand{}}));
  // Null text reads as empty, tick 0 as no date, and unknown members and enum keys are dropped.
  EXPECT_EQ(DeserializeObject<Hand>(R"({"owner":null,"dealtAt":0,"unknown":1,"tricks":{"Stars":1,"99":1}})"), Hand{});
}

TEST_F(JsonTest, ATextThatDoesNotFitIsNone) {
  // 4294967296 is 2^32 and would wrap to 0 in a 32-bit int, so it must be refused, not narrowed.
  for (const char* text : {"", "{", "null", "[]", R"({"stake":null})", R"({"stake":"3"})", R"({"stake":1e30})",
                           R"({"stake":4294967296})", R"({"dealtAt":"2000-01-01T00:00:00Z"})", R"({"dealtAt":-1})",
                           R"({"dealtAt":9223372036854775807})", R"({"playedAt":"soon"})", R"({"trumps":5})"}) {
    EXPECT_EQ(DeserializeObject<Hand>(text), std::nullopt) << text;
  }
  EXPECT_EQ(log.Contains("in deserializing:{"), kIsDebugBuild);
  EXPECT_EQ(DecompressObject<Hand>("not compressed"), std::nullopt);

  Hand partial;
  // owner is kept although stake fails after it, and stake stays at its default 7.
  PopulateObject(R"({"owner":"Ann","stake":[]})", partial);
  EXPECT_EQ(partial, Hand{"Ann"});
}

TEST_F(JsonTest, ALabelKeepsTheTextOutOfTheLog) {
  EXPECT_EQ(DeserializeObject<Hand>(R"({"owner":"hunter2)", "kHand"), std::nullopt);
  EXPECT_FALSE(log.Contains("hunter2"));
  EXPECT_EQ(log.Contains("in deserializing:kHand"), kIsDebugBuild);
}

TEST_F(JsonTest, ReadsDatesInEveryZoneForm) {
  // The last text is 16:00 plus 8 hours, midnight UTC; its 90 ns are less than one tick and are
  // cut, not rounded up.
  for (const char* text : {"2000-01-01", "2000-01-01 00:00:00", "2000-01-01T00:00:00Z", "2000-01-01T05:45:00+05:45",
                           "1999-12-31T16:00:00.00000009-08:00"}) {
    EXPECT_EQ(ParseDateTime(text), kMillennium) << text;
  }
  for (const char* text : {"", "2000-02-30", "2000-1-1", "2000-01-01T24:00:00", "2000-01-01T00:00", "2000-01-01x"}) {
    EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
  }
  EXPECT_EQ(ToIsoText(kMillennium - Ticks(1)), "1999-12-31T23:59:59.9999999");
  EXPECT_EQ(ToIsoText(kTickEpoch), "0001-01-01T00:00:00");
}

TEST_F(JsonTest, ADumpIsReadableAndShowsNoCredential) {
  Table table{hand};
  table.hand.playedAt.reset();
  // The limit of 3 counts characters, as é takes two bytes in UTF-8, and it shortens owner but not
  // dates or enum names.
  EXPECT_EQ(ObjectToDictionaryHelper::ToPrettyString(table, 3), R"({
  "hand": {
    "owner": "Zoé...",
    "stake": 3,
    "dealtAt": "01/01/2000 00:00:00",
    "trumps": [
      "Suit.Hearts"
    ],
    "tricks": {
      "Clubs": {
        "Key": "Suit.Clubs",
        "Value": 2
      }
    }
  }
})");
}

}  // namespace
}  // namespace tez
