// Every record the server's replies and the game's requests carry, read from any text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/wire/Records.h"
#include "tests/fuzz/Check.h"

namespace {

/// A record that reads is written again as a text that reads as the same record.
template <typename Record>
void ReadsBack(std::string_view text) {
  const auto record = knoll::ReadRecord<Record>(text);
  if (!record) return;
  const std::string written = knoll::WriteRecord(*record);
  const auto again = knoll::ReadRecord<Record>(written);
  KNOLL_FUZZ_CHECK(again.has_value());
  KNOLL_FUZZ_CHECK(knoll::WriteRecord(*again) == written);
}

template <typename... Records>
void ReadsBackEach(std::string_view text) {
  (ReadsBack<Records>(text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace knoll;
  ReadsBackEach<Clock, TreeIndex, CardTime, AdsContent, TodayAnnounce, Letter, ServerSeedUpload, ServerSeed,
                Visite_Insert, NeighborId, Visite_Read, Cloud_Upload, Cloud_Download, Cloud_Read,
                AccountRequest, AccountReply, ForgetPwdRequest, ChangePwdRequest, WordListReply,
                IdentityCheckRequest, IdentityCheckReply>(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
