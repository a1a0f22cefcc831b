#include "backend/Routes.h"
#include "backend/Secrets.h"

namespace knoll::backend {
namespace {

/// A parcel is five parts joined by ';', the third the sender's hill id; a parcel of another form
/// stands for a sender of its own.
std::string SenderOf(const std::string& seed) {
  const auto first = seed.find(';');
  const auto second = first == std::string::npos ? first : seed.find(';', first + 1);
  if (second == std::string::npos) return seed;
  const auto third = seed.find(';', second + 1);
  return seed.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
}

/// Out of this many answers for an id that names no hill, all but one go to a player's hill when there is
/// one; the rest, and every answer when there is none, go to a resident.
constexpr int kResidentOneIn = 4;

/// A hill id the store and the resident hills answer alike, made from the request; only for choosing.
unsigned Draw(const std::string& id) {
  unsigned h = 2166136261u;
  for (const char c : id) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

/// The hill of that id, else another shared hill: a player's first, else one of the residents'.
Reply ReadHill(Services& services, const std::string& id) {
  const auto day = GameDay(services.now());
  if (auto resident = services.residents.ShareOf(id, day)) return Answer(Visite_Read{*resident});
  if (auto hill = services.store.Hill(id)) return Answer(Visite_Read{*hill});
  const unsigned draw = Draw(id);
  if (draw % kResidentOneIn != 0)
    if (auto other = services.store.OtherHill(id)) return Answer(Visite_Read{*other});
  return Answer(Visite_Read{
      services.residents.ShareOf(static_cast<int>(draw / kResidentOneIn % ResidentHills::Count()), day)});
}

/// A resident's parcel for a depot where no player's waits: the same resident for a depot all day.
std::string ResidentParcel(int depot, std::chrono::sys_days day) {
  const auto days = static_cast<unsigned>(day.time_since_epoch().count());
  const unsigned pick = static_cast<unsigned>(depot) * 7u + days;
  constexpr int kPoemRows = 12;
  return ResidentHills::ParcelOf(static_cast<int>(pick % ResidentHills::Count()),
                                 static_cast<int>(pick % kPoemRows) + 1);
}

}  // namespace

void AddNeighbourRoutes(httplib::Server& server, Services& services) {
  // Any client may overwrite any hill and record: peers speak this protocol on a trusted network.
  Post<Visite_Insert>(server, "/v1/visit/insert", [&services](const Visite_Insert& request) {
    if (!UsableId(request.ID) || !request.Record) return ErrorWord(words::kBadRequest);
    if (!DecodeBase64(*request.Record)) return ErrorWord(words::kNotBase64);
    // The residents' hills are the server's own and stay as they are.
    if (!ResidentHills::IsResident(*request.ID)) services.store.PutHill(*request.ID, *request.Record);
    return Reply{200, "{}"};
  });

  Post<NeighborId>(server, "/v1/visit/read", [&services](const NeighborId& request) {
    if (!UsableId(request.ID)) return ErrorWord(words::kBadRequest);
    return ReadHill(services, *request.ID);
  });

  Post<Visite_Insert>(server, "/v1/data/insert", [&services](const Visite_Insert& request) {
    if (!UsableId(request.ID) || !request.Record) return ErrorWord(words::kBadRequest);
    services.store.PutRecord(*request.ID, *request.Record);
    return Reply{200, "{}"};
  });

  Post<NeighborId>(server, "/v1/data/read", [&services](const NeighborId& request) {
    if (!UsableId(request.ID)) return ErrorWord(words::kBadRequest);
    const auto record = services.store.Record(*request.ID);
    return record ? Answer(Visite_Read{*record}) : Reply{200, "null"};
  });

  // A parcel left by a resident hill is handed out only when no player's waits.
  Post<ServerSeedUpload>(server, "/v1/exchange/", [&services](const ServerSeedUpload& request) {
    if (!services.accounts.KeyMatches(request.Pwd)) return ErrorWord(words::kKeyWrong);
    if (!request.Seed || request.Seed->empty()) return ErrorWord(words::kBadRequest);
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(services.now().time_since_epoch()).count();
    const auto other = services.store.SwapParcel(request.Id, SenderOf(*request.Seed), *request.Seed, now);
    return Answer(
        ServerSeed{request.Id, other.value_or(ResidentParcel(request.Id, GameDay(services.now())))});
  });

  Get(server, "/v1/anti-words/", [&services](const httplib::Request&) {
    return Answer(WordListReply{EncodeBase64(services.texts.WordList())});
  });
}

}  // namespace knoll::backend
