// The guest record of a hill, which every visitor reads and writes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Services.h"
#include "engine/World.h"
#include "neighbours/GuestRecord.h"
#include "tests/fuzz/Check.h"

namespace {

constexpr std::string_view kHost = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kGuest = "fedcba9876543210fedcba9876543210";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace knoll;
  // The scrambler's key lives with the platform, in the run's record.
  static World world;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)GuestRecordOf(text, kHost);

  // Any object another player wrote, taken as this host's record so that every part of it is read.
  platform::Json record = platform::Json::parse(text, nullptr, false);
  if (!record.is_object()) return 0;
  record["hostId"] = GuestScramble(kHost);
  const auto own =
      GuestRecordOf(record.dump(-1, ' ', false, platform::Json::error_handler_t::replace), kHost);
  KNOLL_FUZZ_CHECK(own.has_value());
  const GuestVisit read = ReadGuestVisit(*own);
  KNOLL_FUZZ_CHECK(read.sum >= 0 && read.likes >= 0 && read.songpops >= 0);
  if (read.allComments) (void)SplitComment(AddDislike(*read.allComments, {std::string(kGuest)}));

  // A visit noted on it leaves a record of the same hill that reads again, its counts still bounded.
  const VisitNote note{std::string(kHost), std::string(kGuest),   "V",         5,    3,
                       "a|comment",        {std::string(kGuest)}, "2026-6-14", true, ""};
  const platform::Json written = NoteVisit(*own, read, note);
  const auto again =
      GuestRecordOf(written.dump(-1, ' ', false, platform::Json::error_handler_t::replace), kHost);
  KNOLL_FUZZ_CHECK(again.has_value());
  const GuestVisit after = ReadGuestVisit(*again);
  KNOLL_FUZZ_CHECK(after.sum >= read.sum && after.likes >= 0 && after.songpops >= read.songpops);
  KNOLL_FUZZ_CHECK(after.allComments && after.allComments->size() <= kMostComments);
  return 0;
}
