/*
 * Puts the hill scene together by calling the builders of its parts in turn. The camera and the
 * land come first, because later builders receive them as arguments. The house menu returned by
 * the panels is likewise handed on to the star book, letters, story and diary, so the panels must
 * be built before those.
 */
#include "scenes/HillScene.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "scenes/HillLand.h"
#include "scenes/collection/Collection.h"
#include "scenes/diary/DiaryScenes.h"
#include "scenes/garden/Garden.h"
#include "scenes/letters/Letters.h"
#include "scenes/neighbours/Neighbours.h"
#include "scenes/panels/HillPanels.h"
#include "scenes/panels/RestMode.h"
#include "scenes/sky/HillCamera.h"
#include "scenes/sky/HillScenery.h"
#include "scenes/sky/HillSky.h"
#include "scenes/sky/HillWeather.h"
#include "scenes/sky/NightSky.h"
#include "scenes/story/Story.h"
#include "shell/EntreSceneState.h"
#include "shell/MobileNotification.h"

namespace knoll {
namespace {

// The view of the whole hill: its corners are (-5, -10.5) and (6, 21).
constexpr glm::vec3 kHillCentre{0.5f, 5.25f, -10.0f};
// Half the height from -10.5 to 21: 31.5 / 2 = 15.75, around the centre at 5.25. Change it
// together with the centre, or the view no longer ends at those corners.
constexpr float kHillHalfHeight = 15.75f;

}  // namespace

void BuildHillScene(World& world) {
  Object& cameraObject = world.Create("Main Camera");
  cameraObject.SetLocalPosition(kHillCentre);
  Camera& camera = cameraObject.Add<Camera>();
  camera.size = kHillHalfHeight;
  camera.background = Color::Hex(0xbcd7e6);
  // The season follows the time kept in the shared start-up state, not a clock read here, so that
  // time must be set before the scene is built.
  Object& land = BuildHillLand(world, WhatSeason(EntreStatics().lastRealTime));
  BuildSky(world);
  BuildScenery(world, land);
  BuildWeather(world, land);
  Object& houseMenu = BuildHillPanels(world);
  if (Object* house = land.FindChild("Hill/house/houseMiddle"))
    BuildCamera(world, cameraObject, *house, &houseMenu);
  BuildGarden(world);
  BuildCollection(world);
  BuildRestMode(world);
  world.Create("MobileNotification").Add<MobileNotification>();
  BuildSkySign(world);
  BuildWildlife(world);
  BuildStarBook(world, houseMenu);
  BuildLetters(world, houseMenu);
  BuildHomeNeighbours(world);
  BuildStory(world, houseMenu);
  BuildDiaryBook(world, houseMenu);
  BuildDailyMissions(world);
}

}  // namespace knoll
