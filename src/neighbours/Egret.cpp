/*
 * Flies two tappable birds between a perch and the two sides of the scene, and turns a double tap
 * on them into travel between hills. Each bird's start routine waits, then awaits a flight that
 * moves it one fixed step at a time; coro_fly admits one flight per bird at a time. Landing on the
 * perch opens the bird to double taps, and leaving closes it again. The egret on the home hill
 * then loops in ComeOrGo, while the birds of a neighbour's hill stay until tapped.
 */
#include "neighbours/Egret.h"

#include "collection/MRFsay.h"
#include "collection/MRFsayState.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenState.h"
#include "neighbours/BirdFlight.h"
#include "neighbours/NeighbourChance.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/Travel.h"
#include "neighbours/TravelState.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "shell/BasicMethod.h"
#include "shell/BlackModeState.h"
#include "shell/EntreScene.h"
#include "shell/EntreSceneState.h"
#include "shell/StopMoveCamera.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr double kVisitPerchWait = 5;
constexpr int kShowLow = 30, kShowEnd = 60;
constexpr int kEarliestHour = 5;
// Compared with a squared distance, so a bird within 0.1 units counts as arrived.
constexpr float kArrived = 0.01f;
constexpr int kFlapLow = 10, kFlapEnd = 50;
constexpr double kHomeDelay = 1;
constexpr const char* kFirstVisitKey = "egret_first_visit";

glm::vec3 PerchOf(const Component& bird) {
  const Object* perch = bird.object().Parent();
  return perch ? perch->Position() : bird.object().Position();
}

bool MenusOpen() {
  return Statics<StopMoveCameraState>().menusOn || SeedPanelStatics().seedTime;
}

/// A step of a flight towards the destination: true on arrival, where the bird is put exactly.
bool FlyStep(Object& bird, glm::vec3 destination, float speed) {
  const glm::vec3 at = bird.Position();
  const glm::vec3 apart = destination - at;
  const float step = speed * static_cast<float>(EngineTime::kFixedDelta);
  // Landing when the rest is no longer than one step keeps the bird from overshooting and circling
  // its goal. It also keeps a zero distance away from the division below.
  if (glm::dot(apart, apart) <= kArrived || glm::length(apart) <= step) {
    bird.SetPosition(destination);
    return true;
  }
  bird.SetPosition(at + apart / glm::length(apart) * step);
  return false;
}

// The sprite is drawn facing left, so it is flipped for flights to the right. A goal straight
// above or below counts as rightward.
void Face(Component& bird, glm::vec3 destination, bool& faceLeft) {
  const bool leftward = destination.x < bird.object().Position().x;
  if (leftward == faceLeft) return;
  faceLeft = leftward;
  if (auto* sprite = bird.object().Get<SpriteRenderer>()) sprite->flipX = !faceLeft;
}

}  // namespace

void Egret::Started() {
  // The scene position serves as the right-hand end of the flights, so it must be read before the
  // bird may be moved to the left one.
  right = object().Position();
  platform::Random& random = NeighbourChance();
  if (random.Real(0, 1) > 0.5f) object().SetPosition(left);
  on_ = SeedPanelStatics().SeedPanelOff.Subscribe([this] { On(); });
  off_ = SeedPanelStatics().SeedPanelOn.Subscribe([this] { Off(); });
  firstVisit = Platform().prefs->GetInt(kFirstVisitKey, 0) == 0;
  if (auto* sprite = object().Get<SpriteRenderer>()) ShowWings(*sprite, "egret", false, false);
  StartRoutine(Interval());
}

void Egret::On() {
  // Closing the seed panel gives the double tap back just to a bird that is not flying or away.
  if (Perched() && SaveCloudStatics().allow_visit) allow_doubleclick = true;
}

void Egret::Off() {
  allow_doubleclick = false;
}

bool Egret::Perched() const {
  return come && !coro_fly;
}

Routine Egret::Interval() {
  // On a neighbour's hill the bird can be tapped before it has landed, and it never enters the
  // ComeOrGo loop.
  if (backHome) {
    co_await RealSeconds(kVisitPerchWait);
    allow_doubleclick = true;
    co_await FlyToPostion(PerchOf(*this), true);
    co_return;
  }
  co_await RealSeconds(NeighbourChance().Integer(kShowLow, kShowEnd));
  const MRFsay* merchant = MRFsayStatics().instance.get();
  const bool merchantAway = !merchant || !merchant->object().ActiveInHierarchy();
  // The first visit needs the merchant present, because the first double tap has the merchant
  // introduce the bird. When a condition fails the egret is switched off, and this routine does
  // not try again.
  if (EntreScene::WrongTime() || EntreStatics().lastRealTime.Hour() < kEarliestHour ||
      (firstVisit && merchantAway) || !SaveCloudStatics().allow_visit) {
    object().SetActive(false);
    co_return;
  }
  co_await FlyToPostion(PerchOf(*this), true);
  StartRoutine(ComeOrGo());
}

Routine Egret::FlyToPostion(glm::vec3 destination, bool couldTap) {
  // A flight asked for during another is dropped, not queued.
  if (coro_fly) co_return;
  coro_fly = true;
  Face(*this, destination, faceLeft);
  auto* sprite = object().Get<SpriteRenderer>();
  platform::Random& random = NeighbourChance();
  bool wingsUp = true;
  int untilToggle = random.Integer(kFlapLow, kFlapEnd);
  while (true) {
    // The perch is looked up again at each step, so the bird still lands on it if it moves
    // meanwhile.
    if (couldTap) destination = PerchOf(*this);
    if (FlyStep(object(), destination, speed)) break;
    // Wings change after a random run of between 10 and 50 fixed steps, which gives the egret an
    // uneven flap with glides.
    if (--untilToggle <= 0) {
      wingsUp = !wingsUp;
      untilToggle = random.Integer(kFlapLow, kFlapEnd);
    }
    if (sprite) ShowWings(*sprite, "egret", true, wingsUp);
    co_await NextFixedStep();
  }
  if (sprite) ShowWings(*sprite, "egret", false, false);
  if (couldTap) allow_doubleclick = true;
  coro_fly = false;
}

void Egret::Leave() {
  allow_doubleclick = false;
  // From the perch the bird flies on the way it already faces; from a side it crosses to the other
  // one. For example, it lands facing left and leaves to the left, and a further Leave while away
  // sends it right. The side must be chosen before come is cleared.
  const bool goLeft = come ? faceLeft : !faceLeft;
  StartRoutine(FlyToPostion(goLeft ? left : right, false));
  come = false;
}

void Egret::Flip() {
  faceLeft = !faceLeft;
  if (auto* sprite = object().Get<SpriteRenderer>()) sprite->flipX = !faceLeft;
}

Routine Egret::ComeOrGo() {
  platform::Random& random = NeighbourChance();
  co_await RealSeconds(random.Integer(50, 100));
  double leaveRatio = 0.5;
  while (true) {
    // Waiting at the top means that the continue below also suspends; without it the loop would
    // spin during a flight or black mode.
    co_await RealSeconds(5);
    if (coro_fly || Statics<BlackModeState>().blackMode) continue;
    // A perched bird fails the first test and so always leaves. For a bird that is away,
    // leaveRatio is the chance of another crossing instead of a return. It drops by 0.1 with each
    // departure: after the first one it is 0.4, so the egret returns with a chance of about 0.6,
    // then 0.7, and so on until it comes back.
    if (!come && random.Real(0, 1) > leaveRatio) {
      come = true;
      co_await FlyToPostion(PerchOf(*this), true);
      co_await RealSeconds(random.Integer(25, 80));
      leaveRatio = 0.6;
    } else {
      Leave();
      co_await RealSeconds(random.Integer(10, 25));
      leaveRatio -= 0.1;
    }
  }
}

void Egret::Step() {
  if (!PressedNear(*this, object().Position(), kBirdReach)) return;
  const double now = world().Time().game;
  // The negative start value of lastTime marks that there was no press yet. Presses are timed even
  // while tapping is closed.
  const bool doubleTap = lastTime >= 0 && now - lastTime < kDoubleTapSeconds;
  lastTime = now;
  if (doubleTap && allow_doubleclick && !MenusOpen()) DoubleTapped();
}

void Egret::DoubleTapped() {
  if (backHome) {
    // The bird sets off first and the trip follows a second later, so the departure is seen.
    Leave();
    Later("BackHome", kHomeDelay, [this] { BackHome(); });
    return;
  }
  platform::PreferenceStore& prefs = *Platform().prefs;
  // The first double tap is spent on the introduction, and the stored key keeps later runs from
  // repeating it.
  if (firstVisit) {
    MRFsay::SayWordsOnce("egret-introduce");
    prefs.SetInt(kFirstVisitKey, 1);
    firstVisit = false;
    return;
  }
  // Once today's planting has been found, the permission stays set and the preference is not read
  // again.
  if (!allow_visite && prefs.GetString("haveplantorlongertree") == TodayText()) allow_visite = true;
  if (!allow_visite) {
    MRFsay::SayWordsOnce("egret-notree");
    const MRFsay* merchant = MRFsayStatics().instance.get();
    // Without an active merchant to say the refusal, a tip shows it.
    if (!merchant || !merchant->object().ActiveInHierarchy()) Tip_Disposable::ShowMenucsv("l-egretnotree");
    return;
  }
  MRFsay::SayWordsOnce("egret-go");
  Leave();
  Travel::ToNeighborHill();
}

void Egret::BackHome() {
  if (Travel* travel = Statics<TravelState>().instance.get()) travel->BackHill(false);
}

void Yelu::Started() {
  right = object().Position();
  if (NeighbourChance().Real(0, 1) > 0.5f) object().SetPosition(left);
  if (auto* sprite = object().Get<SpriteRenderer>()) ShowWings(*sprite, "rockbird", true, true);
  StartRoutine(ComeToRock());
}

Routine Yelu::ComeToRock() {
  co_await RealSeconds(NeighbourChance().Integer(5, 60));
  co_await FlyToPostion(PerchOf(*this), true);
}

Routine Yelu::FlyToPostion(glm::vec3 destination, bool toRock) {
  if (coro_fly) co_return;
  coro_fly = true;
  Face(*this, destination, faceLeft);
  auto* sprite = object().Get<SpriteRenderer>();
  if (sprite) ShowWings(*sprite, "rockbird", true, true);
  int beat = 0;
  while (true) {
    if (toRock) destination = PerchOf(*this);
    // Shares the landing rule of the egret's flight, with the rock looked up again at each step
    // above.
    if (FlyStep(object(), destination, speed)) break;
    // The rock bird beats its wings without gliding.
    if (sprite && ++beat % 8 == 0) ShowWings(*sprite, "rockbird", true, beat % 16 == 0);
    co_await NextFixedStep();
  }
  if (sprite) ShowWings(*sprite, "rockbird", false, false);
  // The rock bird answers taps after landing on its rock, and not after flying off.
  couldTap = toRock;
  coro_fly = false;
}

void Yelu::Step() {
  if (!PressedNear(*this, object().Position(), kBirdReach)) return;
  const double now = world().Time().game;
  const bool doubleTap = lastTime >= 0 && now - lastTime < kDoubleTapSeconds;
  lastTime = now;
  // Once clicked is set, further double taps are ignored, so one bird starts one trip.
  if (!doubleTap || !couldTap || clicked || Statics<StopMoveCameraState>().menusOn) return;
  if (Travel* travel = Statics<TravelState>().instance.get()) travel->BackHill(true);
  couldTap = false;
  // Keeps the direction of arrival, so the bird flies on across the scene instead of turning back.
  StartRoutine(FlyToPostion(faceLeft ? left : right, false));
  clicked = true;
}

}  // namespace knoll
