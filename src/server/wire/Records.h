#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/wire/Fields.h"

/// The records that cross the wire between the game and its server. Each is one flat JSON object whose
/// keys are the field names in declaration order; an unset string or array is null.
namespace knoll {

/// The server's clock in UTC+8: `Day` as YYYY-MM-DD, `Time` as HH:MM:SS.
struct Clock {
  std::optional<std::string> Day;
  std::optional<std::string> Time;
};

/// Tree species ids: the six of the day, or one per reserved hour.
struct TreeIndex {
  std::optional<std::vector<int>> IDs;
};

/// The reserved hours whose cards are asked for.
struct CardTime {
  /// One reserved hour: the day after the reservation as YYYY-MM-DD, and the clock hour 0 to 23.
  struct Body {
    std::optional<std::string> Day;
    int Hour = 0;
  };
  std::optional<std::vector<Body>> Time;
};

/// Entry ids reach ten digits (a day followed by "00"), so they are 64-bit.
struct AdsContent {
  std::int64_t Id = 0;
  std::optional<std::string> Ads;
};

struct TodayAnnounce {
  std::optional<std::string> Announce;
  std::int64_t Id = 0;
};

struct Letter {
  std::int64_t Id = 0;
  std::optional<std::string> Plot;
};

/// A seed parcel left at a depot, with the shared access key.
struct ServerSeedUpload {
  int Id = 0;
  std::optional<std::string> Pwd;
  std::optional<std::string> Seed;
};

/// Another player's parcel, or "none".
struct ServerSeed {
  int Id = 0;
  std::optional<std::string> Seed;
};

/// A shared hill (Base64) or a data record (JSON text, "" to empty it) stored under an id.
struct Visite_Insert {
  std::optional<std::string> ID;
  std::optional<std::string> Record;
};

struct NeighborId {
  std::optional<std::string> ID;
};

struct Visite_Read {
  std::optional<std::string> Record;
};

struct Cloud_Upload {
  std::optional<std::string> Data;
  std::optional<std::string> FileName;
  std::optional<std::string> ID;
  std::optional<std::string> Password;
};

struct Cloud_Download {
  std::optional<std::string> FileName;
  std::optional<std::string> ID;
  std::optional<std::string> Password;
};

struct Cloud_Read {
  std::optional<std::string> Data;
};

struct AccountRequest {
  std::optional<std::string> Email;
  std::optional<std::string> ID;
  std::optional<std::string> Key;
  std::optional<std::string> Password;
};

struct AccountReply {
  std::optional<std::string> ID;
  std::optional<std::string> Password;
};

struct ForgetPwdRequest {
  std::optional<std::string> Email;
  std::optional<std::string> Key;
};

struct ChangePwdRequest {
  std::optional<std::string> Code;
  std::optional<std::string> Email;
  std::optional<std::string> Key;
  std::optional<std::string> NewPassword;
  std::optional<std::string> OldPassword;
};

/// The Base64 of the enciphered word-list file.
struct WordListReply {
  std::optional<std::string> Words;
};

/// A national ID number, RSA-encrypted and in Base64, with the name as entered.
struct IdentityCheckRequest {
  std::optional<std::string> AI;
  std::optional<std::string> IdCard;
  std::optional<std::string> Name;
};

/// A mismatch is errcode 2005, or errcode 0 with status 2.
struct IdentityCheckReply {
  struct Data {
    struct Result {
      int status = 0;
    } result;
  };
  int errcode = 0;
  Data data;
};

/// Every record of the wire, each handed to `RECORD`: the one list of them that declares and defines the
/// reader and writer that the JSON library looks for.
#define KNOLL_WIRE_RECORDS(RECORD) \
  RECORD(Clock)                    \
  RECORD(TreeIndex)                \
  RECORD(CardTime::Body)           \
  RECORD(CardTime)                 \
  RECORD(AdsContent)               \
  RECORD(TodayAnnounce)            \
  RECORD(Letter)                   \
  RECORD(ServerSeedUpload)         \
  RECORD(ServerSeed)               \
  RECORD(Visite_Insert)            \
  RECORD(NeighborId)               \
  RECORD(Visite_Read)              \
  RECORD(Cloud_Upload)             \
  RECORD(Cloud_Download)           \
  RECORD(Cloud_Read)               \
  RECORD(AccountRequest)           \
  RECORD(AccountReply)             \
  RECORD(ForgetPwdRequest)         \
  RECORD(ChangePwdRequest)         \
  RECORD(WordListReply)            \
  RECORD(IdentityCheckRequest)     \
  RECORD(IdentityCheckReply)

// A type name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KNOLL_WIRE_DECLARE(Record)                      \
  void to_json(wire::Json& json, const Record& record); \
  void from_json(const wire::Json& json, Record& record);
// NOLINTEND(bugprone-macro-parentheses)
KNOLL_WIRE_RECORDS(KNOLL_WIRE_DECLARE)
#undef KNOLL_WIRE_DECLARE

/// The record read from a reply or request text; nothing when the text is not JSON or does not hold
/// every field of the record with its type. Never throws.
template <typename Record>
std::optional<Record> ReadRecord(std::string_view text) noexcept {
  try {
    const wire::Json json = wire::Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json.get<Record>();
  } catch (...) {
    // A wrong field type, a number out of range or memory running out: no record either way.
    return std::nullopt;
  }
}

/// The record's JSON text. Text that is not valid UTF-8 is written with replacement characters.
template <typename Record>
std::string WriteRecord(const Record& record) {
  return wire::Json(record).dump(-1, ' ', false, wire::Json::error_handler_t::replace);
}

}  // namespace knoll
