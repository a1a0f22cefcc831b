/*
 * Runs the star-tapping game, in which the stars of one constellation must be found one by one.
 * Each star checks taps for itself in Step, while the round's progress lives in the shared
 * ConstellationState. Tap sorts a star into new, already noted or wrong, and the end of a round
 * raises Finish, which every started star answers with Fresh. Fresh reads the sign of `wrong` to
 * choose between a delayed and an immediate reset, so `wrong` must be set before Finish is raised.
 */
#include "sky/Constellation.h"

#include <algorithm>

#include <fmt/format.h>

#include "collection/MRFsay.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "letters/DailyMissionState.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/Rotate.h"
#include "shell/SoundMaster.h"
#include "shell/Tip_Disposable.h"
#include "sky/ConstellationState.h"
#include "sky/StarNotes.h"

namespace knoll {
namespace {

constexpr int kConsolationTrees = 3;

std::string StarKey(Stars stars) {
  return fmt::format("star{}", static_cast<int>(stars));
}

/// The first star of a run reads the notebook and whether today's note is taken.
void LoadNotesOnce(ConstellationState& state) {
  if (state.my_starNotes) return;
  state.my_starNotes = LoadStarNotes();
  try {
    platform::SaveStore& store = *Platform().store;
    if (store.KeyExists("noteDate")) state.noteDate = store.Load<std::string>("noteDate");
  } catch (const std::exception& error) {
    // A failed read leaves noteDate as it was and does not stop the star from starting.
    platform::Log(std::string("星座日期读取失败：") + error.what());
  }
  // From here on, complete means that today's note is already taken.
  state.complete = !state.noteDate.empty() && !BasicMethod::NewDay(state.noteDate);
}

void StartAgain(ConstellationState& state) {
  state.wrong = 0;
  state.current_constelllation = Stars::none;
  state.count = 0;
}

}  // namespace

void Constellation::UseStarLight() {
  ConstellationState& state = ConstellationStatics();
  state.failure = false;
  // A positive value makes Fresh clear the stars at once instead of after the success delay.
  state.wrong = 1;
  state.current_constelllation = Stars::none;
  state.count = 0;
  state.Finish.Raise();
}

void Constellation::Started() {
  sprite_ = object().Get<SpriteRenderer>();
  spin_ = object().Get<Rotate>();
  // A star stays invisible until it is taken.
  if (sprite_) sprite_->SetEnabled(false);
  sum = StarCount(my_constelllation);
  finish_ = ConstellationStatics().Finish.Subscribe([this] { Fresh(); });
  ConstellationState& state = ConstellationStatics();
  LoadNotesOnce(state);
  alreadyNoteMe = std::ranges::find(*state.my_starNotes, my_constelllation) != state.my_starNotes->end();
}

bool Constellation::NewTouch(glm::vec3& point) const {
  InputSystem* input = InputSystem::Of(world());
  Camera* camera = Camera::Main(world());
  if (!input || !camera || !input->PointerDown()) return false;
  point = camera->ScreenToWorld(input->PointerPosition());
  return true;
}

void Constellation::Step() {
  ConstellationState& state = ConstellationStatics();
  // NewTouch comes last, so p changes only for a star that can still be taken.
  if (state.failure || chooseMe || !NewTouch(p)) return;
  if (p.y < kLowestTap) return;
  const glm::vec3 here = object().Position();
  const glm::vec3 touch{p.x, p.y, 1};
  const glm::vec3 d = touch - here;
  // kReach is compared with a squared distance here and in NearestConstellation.
  if (glm::dot(d, d) > kReach) return;
  // Where two constellations are both in reach, this gives the tap to one of them, so it cannot
  // count as right and wrong together.
  if (NearestConstellation(touch) != my_constelllation) return;
  Tap();
}

Stars Constellation::NearestConstellation(const glm::vec3& touch) const {
  ConstellationState& state = ConstellationStatics();
  const long long frame = world().Time().frame;
  // The first star to ask in a frame searches for all of them; the others reuse its answer, which
  // holds because they share that frame's touch.
  if (state.nearestFrame == frame) return state.nearestConstellation;
  state.nearestFrame = frame;
  state.nearestConstellation = Stars::none;
  float nearest = kReach;
  for (const Constellation* star : world().FindAll<Constellation>()) {
    const glm::vec3 d = touch - star->object().Position();
    // Starting from kReach leaves out distant stars, and on a tie the later star wins.
    if (glm::dot(d, d) > nearest) continue;
    nearest = glm::dot(d, d);
    state.nearestConstellation = star->my_constelllation;
  }
  return state.nearestConstellation;
}

void Constellation::Tap() {
  ConstellationState& state = ConstellationStatics();
  const double now = world().Time().game;
  // A negative lastTime means this star has not been tapped yet.
  doubleTapYes = lastTime >= 0 && now - lastTime < kTapSpeed;
  lastTime = now;
  // A double tap on one star opens a constellation, and a first single tap only records its time.
  // After that, single taps are enough.
  if (state.current_constelllation == Stars::none) {
    if (!doubleTapYes) return;
    state.current_constelllation = my_constelllation;
  }
  // Must precede the Take calls: Fresh clears only chosen stars, and the star that ends the round
  // has to be among them.
  chooseMe = true;
  if (state.current_constelllation == my_constelllation) {
    ++state.count;
    alreadyNoteMe ? TakeNoted() : TakeNew();
  } else {
    TakeWrong();
  }
}

void Constellation::TakeNew() {
  ConstellationState& state = ConstellationStatics();
  Show(blue);
  if (spin_) spin_->SetEnabled(true);
  // With a sum of 5, the first four stars only play a sound and the fifth completes the
  // constellation.
  if (state.count < sum) {
    SoundMaster::PlayAudioStandard(0.5f, audios);
    return;
  }
  state.count = 0;
  // Zero before Finish is raised, so the finished figure stays visible for kFreshAfterSuccess.
  state.wrong = 0;
  SoundMaster::PlayAudioStandard(1, last_audios);
  Show(red);
  state.Finish.Raise();
  const std::string key = StarKey(my_constelllation);
  MRFsay::SayWordsOnce(key);
  // One note a day: a further new constellation is named in the tip but neither rewarded nor
  // written down.
  if (state.complete) {
    Tip_Disposable::Show(ReadMenuCsv::GetContent(key) + "\n" +
                         ReadMenuCsv::GetContent("tip-constellationOff"));
  } else {
    if (ObjectsMaster* master = ObjectStatics().instance.get()) master->AddObject(Objects::StarNote);
    Tip_Disposable::Show(ReadMenuCsv::GetContent("tip-discover") + ReadMenuCsv::GetContent(key) + "!!!");
    state.my_starNotes->push_back(my_constelllation);
    // Saved with the notes, so that a later run on the same day finds today's note taken.
    state.noteDate = BasicMethod::DateToString(EntreStatics().lastRealTime);
    SaveStarNotes(*state.my_starNotes, state.noteDate);
  }
  state.complete = true;
}

void Constellation::TakeNoted() {
  ConstellationState& state = ConstellationStatics();
  Show(yellow);
  SoundMaster::PlayAudioStandard(0.4f, audios);
  if (state.count < sum) return;
  // Resets before Finish, unlike TakeWrong, so the stars linger as after a success.
  StartAgain(state);
  Show(Color::White());
  const std::string key = StarKey(my_constelllation);
  MRFsay::SayWordsOnce(key);
  state.Finish.Raise();
  Tip_Disposable::Show(ReadMenuCsv::GetContent(key) + "\n" + ReadMenuCsv::GetContent("tip-oldconstellation"));
}

void Constellation::TakeWrong() {
  ConstellationState& state = ConstellationStatics();
  ++state.wrong;
  Show(gray);
  if (spin_) spin_->SetEnabled(false);
  if (state.wrong < kWrongsToFail) return;
  ++state.failurecount;
  if (state.failurecount < kFailuresToEnd) {
    // Raised while `wrong` is still positive, so the stars clear at once; StartAgain would set it
    // to 0 and bring in the delay.
    state.Finish.Raise();
    StartAgain(state);
    Show(Color::White());
    Tip_Disposable::Show(fmt::format(fmt::runtime(ReadMenuCsv::GetContent("tip-constellationreset")),
                                     kFailuresToEnd - state.failurecount));
    return;
  }
  // Stops tap handling in all stars until UseStarLight clears it.
  state.failure = true;
  state.Finish.Raise();
  // The consolation trees are only for a day without a note.
  if (state.complete) {
    platform::Log("收集成功后结束");
    return;
  }
  LongerRandomTree(kConsolationTrees);
  Tip_Disposable::Show(ReadMenuCsv::GetContent("tip-constellationfailure") + "\n?" +
                       ReadMenuCsv::GetContent("mission_random") + "+1");
}

void Constellation::Show(Color colour) {
  if (!sprite_) return;
  sprite_->color = colour;
  sprite_->SetEnabled(true);
}

void Constellation::Fresh() {
  // Marks the stars chosen when the round ended; one taken during the delay is unmarked and
  // survives FreshNow.
  if (chooseMe) freshme = true;
  if (ConstellationStatics().wrong <= 0)
    Later("FreshNow", kFreshAfterSuccess, [this] { FreshNow(); });
  else
    FreshNow();
}

void Constellation::FreshNow() {
  if (!freshme) return;
  if (sprite_) sprite_->SetEnabled(false);
  freshme = false;
  // Lets the star be tapped again.
  chooseMe = false;
}

}  // namespace knoll
