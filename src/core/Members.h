#pragma once

// A record lists its stored members once. Json.h reads and writes it by that list, and ObjectDump.h shows it:
//
//   static void Members(auto& self, auto&& member) {
//     member("level", self.level);
//     member("updatedAt", self.updatedAt, TezDateTimeConverter{});
//   }
//
// A date is a std::optional<UtcTime>, ISO 8601 text unless one of the forms below is given.
namespace tez {

// A date as its count of ticks since 0001-01-01 UTC.
struct TezDateTimeConverter {};
// A date as ISO 8601 text without the "Z".
struct WithoutZone {};
// A list or text that is written as null while it is empty.
struct NullWhenEmpty {};

template <class T>
concept Record = requires(T& record) {
  T::Members(record, [](const auto&...) {});
};

}  // namespace tez
