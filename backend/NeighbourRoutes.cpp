#include "backend/Routes.h"
#include "backend/Secrets.h"

namespace knoll::backend {
namespace {

constexpr const char* kNoParcel = "none";

/// A parcel is five parts joined by ';', the third the sender's hill id; a parcel of another form
/// stands for a sender of its own.
std::string SenderOf(const std::string& seed) {
  const auto first = seed.find(';');
  const auto second = first == std::string::npos ? first : seed.find(';', first + 1);
  if (second == std::string::npos) return seed;
  const auto third = seed.find(';', second + 1);
  return seed.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
}

/// The hill of that id, else another shared hill, else an empty record: the game then finds nobody
/// to visit. Resident hills, when they come, answer here after the players' own hills.
Reply ReadHill(Store& store, const std::string& id) {
  if (auto hill = store.Hill(id)) return Answer(Visite_Read{*hill});
  if (auto other = store.OtherHill(id)) return Answer(Visite_Read{*other});
  return Answer(Visite_Read{""});
}

}  // namespace

void AddNeighbourRoutes(httplib::Server& server, Services& services) {
  // Any client may overwrite any hill and record: peers speak this protocol on a trusted network.
  Post<Visite_Insert>(server, "/v1/visit/insert", [&services](const Visite_Insert& request) {
    if (!UsableId(request.ID) || !request.Record) return ErrorWord(words::kBadRequest);
    if (!DecodeBase64(*request.Record)) return ErrorWord(words::kNotBase64);
    services.store.PutHill(*request.ID, *request.Record);
    return Reply{200, "{}"};
  });

  Post<NeighborId>(server, "/v1/visit/read", [&services](const NeighborId& request) {
    if (!UsableId(request.ID)) return ErrorWord(words::kBadRequest);
    return ReadHill(services.store, *request.ID);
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

  // A parcel left by a resident hill, when they come, is handed out only when no player's waits.
  Post<ServerSeedUpload>(server, "/v1/exchange/", [&services](const ServerSeedUpload& request) {
    if (!services.accounts.KeyMatches(request.Pwd)) return ErrorWord(words::kKeyWrong);
    if (!request.Seed || request.Seed->empty()) return ErrorWord(words::kBadRequest);
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(services.now().time_since_epoch()).count();
    const auto other = services.store.SwapParcel(request.Id, SenderOf(*request.Seed), *request.Seed, now);
    return Answer(ServerSeed{request.Id, other.value_or(kNoParcel)});
  });

  Get(server, "/v1/anti-words/", [&services](const httplib::Request&) {
    return Answer(WordListReply{EncodeBase64(services.texts.WordList())});
  });
}

}  // namespace knoll::backend
