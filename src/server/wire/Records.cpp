#include "server/wire/Records.h"

#include <tuple>

namespace knoll {
namespace {

using wire::Json;
using wire::Read;
using wire::Write;

/// One field of a record: its key on the wire and its member.
template <typename Record, typename T>
struct Field {
  const char* key;
  T Record::*member;
};
template <typename Record, typename T>
Field(const char*, T Record::*) -> Field<Record, T>;

/// Each record's fields in wire order: the one list that both reading and writing follow.
template <typename Record>
constexpr std::tuple<> kFields;

template <>
constexpr auto kFields<Clock> = std::tuple(Field{"Day", &Clock::Day}, Field{"Time", &Clock::Time});
template <>
constexpr auto kFields<TreeIndex> = std::tuple(Field{"IDs", &TreeIndex::IDs});
template <>
constexpr auto kFields<CardTime::Body> = std::tuple(Field{"Day", &CardTime::Body::Day},
                                                    Field{"Hour", &CardTime::Body::Hour});
template <>
constexpr auto kFields<CardTime> = std::tuple(Field{"Time", &CardTime::Time});
template <>
constexpr auto kFields<AdsContent> = std::tuple(Field{"Id", &AdsContent::Id}, Field{"Ads", &AdsContent::Ads});
template <>
constexpr auto kFields<TodayAnnounce> = std::tuple(Field{"Announce", &TodayAnnounce::Announce},
                                                   Field{"Id", &TodayAnnounce::Id});
template <>
constexpr auto kFields<Letter> = std::tuple(Field{"Id", &Letter::Id}, Field{"Plot", &Letter::Plot});
template <>
constexpr auto kFields<ServerSeedUpload> = std::tuple(Field{"Id", &ServerSeedUpload::Id},
                                                      Field{"Pwd", &ServerSeedUpload::Pwd},
                                                      Field{"Seed", &ServerSeedUpload::Seed});
template <>
constexpr auto kFields<ServerSeed> = std::tuple(Field{"Id", &ServerSeed::Id},
                                                Field{"Seed", &ServerSeed::Seed});
template <>
constexpr auto kFields<Visite_Insert> = std::tuple(Field{"ID", &Visite_Insert::ID},
                                                   Field{"Record", &Visite_Insert::Record});
template <>
constexpr auto kFields<NeighborId> = std::tuple(Field{"ID", &NeighborId::ID});
template <>
constexpr auto kFields<Visite_Read> = std::tuple(Field{"Record", &Visite_Read::Record});
template <>
constexpr auto kFields<Cloud_Upload> = std::tuple(Field{"Data", &Cloud_Upload::Data},
                                                  Field{"FileName", &Cloud_Upload::FileName},
                                                  Field{"ID", &Cloud_Upload::ID},
                                                  Field{"Password", &Cloud_Upload::Password});
template <>
constexpr auto kFields<Cloud_Download> = std::tuple(Field{"FileName", &Cloud_Download::FileName},
                                                    Field{"ID", &Cloud_Download::ID},
                                                    Field{"Password", &Cloud_Download::Password});
template <>
constexpr auto kFields<Cloud_Read> = std::tuple(Field{"Data", &Cloud_Read::Data});
template <>
constexpr auto kFields<AccountRequest> = std::tuple(Field{"Email", &AccountRequest::Email},
                                                    Field{"ID", &AccountRequest::ID},
                                                    Field{"Key", &AccountRequest::Key},
                                                    Field{"Password", &AccountRequest::Password});
template <>
constexpr auto kFields<AccountReply> = std::tuple(Field{"ID", &AccountReply::ID},
                                                  Field{"Password", &AccountReply::Password});
template <>
constexpr auto kFields<ForgetPwdRequest> = std::tuple(Field{"Email", &ForgetPwdRequest::Email},
                                                      Field{"Key", &ForgetPwdRequest::Key});
template <>
constexpr auto kFields<ChangePwdRequest> = std::tuple(Field{"Code", &ChangePwdRequest::Code},
                                                      Field{"Email", &ChangePwdRequest::Email},
                                                      Field{"Key", &ChangePwdRequest::Key},
                                                      Field{"NewPassword", &ChangePwdRequest::NewPassword},
                                                      Field{"OldPassword", &ChangePwdRequest::OldPassword});
template <>
constexpr auto kFields<WordListReply> = std::tuple(Field{"Words", &WordListReply::Words});
template <>
constexpr auto kFields<IdentityCheckRequest> = std::tuple(Field{"AI", &IdentityCheckRequest::AI},
                                                          Field{"IdCard", &IdentityCheckRequest::IdCard},
                                                          Field{"Name", &IdentityCheckRequest::Name});
template <>
constexpr auto kFields<IdentityCheckReply::Data::Result> = std::tuple(Field{
    "status", &IdentityCheckReply::Data::Result::status});
template <>
constexpr auto kFields<IdentityCheckReply::Data> = std::tuple(Field{"result",
                                                                    &IdentityCheckReply::Data::result});
template <>
constexpr auto kFields<IdentityCheckReply> = std::tuple(Field{"errcode", &IdentityCheckReply::errcode},
                                                        Field{"data", &IdentityCheckReply::data});

/// A record with a list of fields, which stands as an object of its own where it is a field.
template <typename T>
concept Described = std::tuple_size_v<std::remove_cv_t<decltype(kFields<T>)>> >
0;

template <typename Record>
void ReadFields(const Json& json, Record& record);
template <typename Record>
void WriteFields(Json& json, const Record& record);

template <typename T>
void ReadField(const Json& json, const char* key, T& value) {
  if constexpr (Described<T>) {
    ReadFields(wire::Member(json, key), value);
  } else {
    Read(json, key, value);
  }
}

template <typename T>
void WriteField(Json& json, const char* key, const T& value) {
  if constexpr (Described<T>) {
    WriteFields(json[key], value);
  } else {
    Write(json, key, value);
  }
}

/// Reads every field in order; the first one missing or of the wrong type throws.
template <typename Record>
void ReadFields(const Json& json, Record& record) {
  std::apply([&](const auto&... field) { (ReadField(json, field.key, record.*field.member), ...); },
             kFields<Record>);
}

template <typename Record>
void WriteFields(Json& json, const Record& record) {
  json = Json::object();
  std::apply([&](const auto&... field) { (WriteField(json, field.key, record.*field.member), ...); },
             kFields<Record>);
}

}  // namespace

// The reader and writer that the JSON library looks for, one pair per record.
// A type name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KNOLL_WIRE_RECORD(Record)                          \
  void to_json(wire::Json& json, const Record& record) {   \
    WriteFields(json, record);                             \
  }                                                        \
  void from_json(const wire::Json& json, Record& record) { \
    ReadFields(json, record);                              \
  }
// NOLINTEND(bugprone-macro-parentheses)

KNOLL_WIRE_RECORD(Clock)
KNOLL_WIRE_RECORD(TreeIndex)
KNOLL_WIRE_RECORD(CardTime::Body)
KNOLL_WIRE_RECORD(CardTime)
KNOLL_WIRE_RECORD(AdsContent)
KNOLL_WIRE_RECORD(TodayAnnounce)
KNOLL_WIRE_RECORD(Letter)
KNOLL_WIRE_RECORD(ServerSeedUpload)
KNOLL_WIRE_RECORD(ServerSeed)
KNOLL_WIRE_RECORD(Visite_Insert)
KNOLL_WIRE_RECORD(NeighborId)
KNOLL_WIRE_RECORD(Visite_Read)
KNOLL_WIRE_RECORD(Cloud_Upload)
KNOLL_WIRE_RECORD(Cloud_Download)
KNOLL_WIRE_RECORD(Cloud_Read)
KNOLL_WIRE_RECORD(AccountRequest)
KNOLL_WIRE_RECORD(AccountReply)
KNOLL_WIRE_RECORD(ForgetPwdRequest)
KNOLL_WIRE_RECORD(ChangePwdRequest)
KNOLL_WIRE_RECORD(WordListReply)
KNOLL_WIRE_RECORD(IdentityCheckRequest)
KNOLL_WIRE_RECORD(IdentityCheckReply)

#undef KNOLL_WIRE_RECORD

}  // namespace knoll
