/*
 * Takes the player to neighbours' hills and home again, and keeps the record of each visit.
 * StartGuestInfo asks for the host's guest record and Started reads what it brought. Leaving goes
 * through BackHill, whose routine pays the reward, reads the record afresh, writes the visit into
 * it and only then changes the scene. Birdsong, reward and the pending read lie in shared state,
 * while the component holds the parsed record and whether it was really read.
 */
#include "neighbours/Travel.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "neighbours/ChangeSeedDataState.h"
#include "neighbours/NeighbourChance.h"
#include "neighbours/PetalGifts.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/TravelState.h"
#include "neighbours/WriteCommentState.h"
#include "platform/store/Random.h"
#include "server/ExchangeFile_Server.h"
#include "server/GetDataFromServer.h"
#include "shell/BasicMethod.h"
#include "shell/EntreScene.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SettingMasterState.h"
#include "shell/Tip_Disposable.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr int kRecordReadFrames = 200;
constexpr int kSongsForNeighbour = 50;
constexpr int kForeignDiaryEntry = 50;
constexpr double kPetalCheckDelay = 5;

TravelState& Trip() {
  return Statics<TravelState>();
}

ExchangeFile_Server* Exchange() {
  return Statics<ExchangeFile_ServerState>().instance.get();
}

/// The record a finished read brought, or nothing for a read that failed or has not finished.
std::optional<std::string> RecordOf(const ExchangeFile_Server::Ticket& ticket) {
  if (!ticket || ticket->state != ExchangeFile_Server::State::done) return std::nullopt;
  return ticket->record;
}

}  // namespace

// One download serves both users: Started reads the ticket kept here, and the petal routine gets
// the same one. Without an exchange the ticket is null, which RecordOf treats like a failed read.
void StartGuestInfo(SaveCloudMaster& master) {
  ExchangeFile_Server* exchange = Exchange();
  Trip().guestRecord =
      exchange ? exchange->DownLoadVisiteHill(SaveCloudStatics().neighbor_id, true) : nullptr;
  master.StartRoutine(NoteNeighbourPetals(Trip().guestRecord));
}

void Travel::Started() {
  TravelState& trip = Trip();
  // A second Travel switches itself off before it can start another petal check or replace the
  // registered one.
  if (trip.instance && trip.instance.get() != this) {
    SetEnabled(false);
    return;
  }
  trip.instance = this;
  // The server says once a run how far diary pages of other languages may be shown in the China edition.
  if (Statics<LocalizasionState>().china && trip.allow_foreigner_diary.empty())
    if (GetDataFromServer* server = ServerStatics().instance.get())
      server->StartRoutine(server->GetAnnounceString(kForeignDiaryEntry, [](const std::string& mode) {
        // An empty answer is not kept, so foreign pages stay refused and the next Travel to start
        // asks again.
        if (!mode.empty()) Statics<TravelState>().allow_foreigner_diary = mode;
      }));
  Later("CheckPetalGift", kPetalCheckDelay, [] { CheckPetalGift(); });
  if (!EntreStatics().neighbor) return;
  const std::optional<std::string> record = RecordOf(trip.guestRecord);
  // A failed read and an empty record both reach GetInfo as "", so this flag alone tells them
  // apart and decides whether NoteInfo may write.
  recordRead_ = record.has_value();
  GetInfo(record.value_or(""));
}

void Travel::Destroyed() {
  // The instance that switched itself off must not clear the registration of the one in use.
  if (Trip().instance.get() == this) Trip().instance = nullptr;
}

void Travel::ToNeighborHill() {
  TravelState& trip = Trip();
  // BackHill raised this on leaving. It is lowered even when the visit is refused below, so that
  // BackHill works again from the hill where the player still stands.
  trip.onMyHill = false;
  if (!Statics<SettingMasterState>().hill_sharing) {
    Tip_Disposable::ShowMenucsv("t-visitoff");
  } else if (!SaveCloudStatics().allow_visit) {
    Tip_Disposable::ShowMenucsv("t-hillnotprepared");
  } else if (SaveCloudMaster* master = SaveCloudStatics().instance.get()) {
    trip.birdsong = 0;
    master->VisitNeighbor();
  }
}

void Travel::NewGuest() {
  visit = GuestVisit{};
  NeighborData.reset();
}

// The last host's visit, likes and comments are replaced first, so a record that GuestRecordOf
// does not accept shows none instead of those of the hill before.
void Travel::GetInfo(const std::string& record) {
  NewGuest();
  NeighborData = GuestRecordOf(record, SaveCloudStatics().neighbor_id);
  if (NeighborData) visit = ReadGuestVisit(*NeighborData);
  Statics<ShowNeighborDiaryState>().all_likes = visit.likes;
  std::optional<std::vector<Comment>>& shown = Statics<WriteCommentState>().allMess;
  shown.reset();
  if (visit.allComments) shown = CleanedComments(*visit.allComments);
}

void Travel::BackHill(bool toNeighbor) {
  TravelState& trip = Trip();
  // A second press on the way out would reckon the reward and note the visit again.
  if (trip.onMyHill) return;
  trip.onMyHill = true;
  // Must come before the routine, which pays this reward first and later halves the birdsong it is
  // reckoned from.
  trip.rewardpop = VisitReward(trip.birdsong, Statics<ShowNeigbornameState>().friend_);
  StartRoutine(PrepareHill(toNeighbor));
  if (trip.birdsong > kSongsForNeighbour) {
    SaveCloudMaster::AddNeighborId(SaveCloudStatics().neighbor_id);
    TakePetalDayHome();
  }
}

void Travel::AddBirdsong() {
  TravelState& trip = Trip();
  if (trip.rewardpop <= 0) return;
  if (ObjectsMaster* objects = ObjectStatics().instance.get())
    objects->AddObject_Nolimit(Objects::BirdSongs, trip.rewardpop);
  Tip_Disposable::Show(ReadMenuCsv::GetContent("tip-neigborrewardbirdsong") + std::to_string(trip.rewardpop));
  // Cleared once paid, so another call adds nothing.
  trip.rewardpop = 0;
}

Routine Travel::PrepareHill(bool toNeighbor) {
  AddBirdsong();
  if (ExchangeFile_Server* exchange = Exchange()) {
    const ExchangeFile_Server::Ticket fresh =
        exchange->DownLoadVisiteHill(SaveCloudStatics().neighbor_id, true);
    const std::function<bool()> waiting = [fresh] {
      return fresh->state == ExchangeFile_Server::State::wait;
    };
    // Counting from 0 to 200 inclusive, this waits at most 201 frames. After that the record read
    // at the start of the visit, if there was one, stays in use.
    for (int frames = 0; waiting() && frames <= kRecordReadFrames; ++frames) co_await NextFrame();
    if (const std::optional<std::string> record = RecordOf(fresh)) {
      recordRead_ = true;
      // The fresh record takes in what was noted on the host's hill since the visit began. It
      // resets the shown total of likes, but not the visitor's own count, which NoteInfo sends.
      GetInfo(*record);
      co_await GameSeconds(1);
    }
  }
  TravelState& trip = Trip();
  // Whole division: 51 birdsongs give 25, which is both noted for the host and left as the trip's
  // count.
  const int half = trip.birdsong / 2;
  trip.birdsong = half;
  NoteInfo(half);
  if (toNeighbor) {
    ToNeighborHill();
  } else {
    // Without petals of one's own on a rainy day, a neighbour may have left some in the own record.
    if (WeatherStatics().today_weather == Weather::rain && !WeatherStatics().haveownpetal)
      if (SaveCloudMaster* master = SaveCloudStatics().instance.get()) {
        master->StartRoutine(ReadPetalGift());
        // The petal read runs on the master and gets one game second of head start; the scene
        // changes then, whether or not it has finished.
        co_await GameSeconds(1);
      }
    if (EntreScene* entre = EntreStatics().instance.get()) entre->BackToMyHill(false);
  }
}

void Travel::NoteInfo(int addpops) {
  // A record that could not be read is never written over: the host's visits would be lost.
  if (!recordRead_) return;
  ShowNeighborDiaryState& diary = Statics<ShowNeighborDiaryState>();
  WriteCommentState& comment = Statics<WriteCommentState>();
  const SaveCloudMasterState& hill = SaveCloudStatics();
  VisitNote note;
  note.hostId = hill.neighbor_id;
  note.ownId = hill.seed_id;
  note.name = BasicMethod::ConstructName(Statics<ChangeSeedDataState>().player_name,
                                         Statics<LocalizasionState>().langue);
  note.like = diary.like;
  note.songs = addpops;
  note.message = comment.message;
  note.badid = comment.badid;
  note.diaryDate = hill.sharedDiary_date;
  note.replaceNeighbour = NeighbourChance().Real(0, 1) > 0.5f;
  // Only a comment can carry a petal date, and writing one also makes the host a neighbour.
  if (!note.message.empty()) note.petalDate = PetalOnComment(note.name);
  if (!note.message.empty()) SaveCloudMaster::AddNeighborId(hill.neighbor_id);
  // If the record was read but not accepted, the visit is noted into an empty object.
  const platform::Json record = NoteVisit(NeighborData.value_or(platform::Json::object()), visit, note);
  if (ExchangeFile_Server* exchange = Exchange()) exchange->UpLoadGuestData(hill.neighbor_id, record.dump());
  // Likes and a comment count once a visit, however often the hill is left.
  diary.like = 0;
  comment.message.clear();
  comment.badid.clear();
}

}  // namespace knoll
