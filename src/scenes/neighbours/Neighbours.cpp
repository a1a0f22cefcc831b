#include "scenes/neighbours/Neighbours.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "garden/ObjectsMaster.h"
#include "garden/Starbell.h"
#include "neighbours/Egret.h"
#include "neighbours/Nb_Tree.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/ShowNeigborname.h"
#include "neighbours/Travel.h"
#include "neighbours/WideBlock.h"
#include "scenes/CanvasOrder.h"
#include "scenes/HillLand.h"
#include "scenes/Toast.h"
#include "scenes/Widgets.h"
#include "scenes/garden/Garden.h"
#include "scenes/neighbours/Birds.h"
#include "scenes/neighbours/CommentPanels.h"
#include "scenes/neighbours/DiaryPanel.h"
#include "scenes/neighbours/SeedExchange.h"
#include "scenes/sky/HillCamera.h"
#include "scenes/sky/HillScenery.h"
#include "scenes/sky/HillSky.h"
#include "scenes/sky/HillWeather.h"
#include "scenes/sky/NightSky.h"
#include "shell/EntreSceneState.h"

namespace knoll {
namespace {

// The view of the whole hill, as on the own hill: its corners are (-5, -10.5) and (6, 21).
constexpr glm::vec3 kHillCentre{0.5f, 5.25f, -10.0f};
constexpr float kHillHalfHeight = 15.75f;

// The egret perches on the slope beside the house; it waits off the hill to either side before.
constexpr glm::vec3 kEgretPerch{1.7f, -0.4f, 0};
constexpr glm::vec3 kEgretRight{8.5f, 9.0f, 0};
constexpr glm::vec3 kEgretLeft{-7.5f, 8.0f, 0};
// The rock bird lands on the top of the rock.
constexpr glm::vec3 kRockTop{4.7f, 3.5f, 0};
constexpr glm::vec3 kRockBirdRight{8.5f, 7.0f, 0};
constexpr glm::vec3 kRockBirdLeft{-7.5f, 10.0f, 0};

// The keeper's name, lettered at the top of the screen.
constexpr glm::vec2 kNameAt{0, 1150};
constexpr glm::vec2 kNameSize{760, 170};
constexpr float kNameFont = 84;

void BuildNameLabel(World& world) {
  Object& canvas = world.Create("NeighbourCanvas");
  canvas.Add<Canvas>().sortOrder = canvas_order::kGarden;
  Object& plaque = widgets::Picture(world, canvas, "neighbourPlaque", "Panels/toast", kNameAt, kNameSize);
  Object& label = widgets::Fill(world, plaque, "neighbourName");
  UiText& text = label.Add<UiText>();
  text.fontSize = kNameFont;
  text.color = widgets::kInk;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  canvas.Add<ShowNeigborname>().text = &text;
  // The diary page opens over everything of the hill, trees' own signs included.
  Object& panels = world.Create("NeighbourPanels");
  panels.Add<Canvas>().sortOrder = canvas_order::kPanels;
  BuildDiaryPanel(world, panels);
  BuildCommentPanel(world, canvas, panels);
}

}  // namespace

void BuildHomeNeighbours(World& world) {
  // The sharing and the visit search serve every scene of the run, so they live on a kept object.
  if (!SaveCloudStatics().instance) {
    Object& sharing = world.Create("SaveCloud");
    world.KeepAcrossLoads(sharing);
    sharing.Add<SaveCloudMaster>();
    sharing.Add<WideBlock>();
  }
  BuildMailPanel(world);
  world.Create("Travel").Add<Travel>();
  BuildEgret(world, kEgretPerch, kEgretRight, kEgretLeft, false);
  BuildSeedExchange(world);
}

void BuildNeighborScene(World& world) {
  Object& cameraObject = world.Create("Main Camera");
  cameraObject.SetLocalPosition(kHillCentre);
  Camera& camera = cameraObject.Add<Camera>();
  camera.size = kHillHalfHeight;
  camera.background = Color::Hex(0xbcd7e6);
  Object& land = BuildHillLand(world, WhatSeason(EntreStatics().lastRealTime));
  BuildSky(world);
  BuildScenery(world, land);
  // The same sky over a neighbour's hill: its day's weather and its animals.
  BuildWeather(world, land);
  BuildWildlife(world);
  if (Object* house = land.FindChild("Hill/house/houseMiddle"))
    BuildCamera(world, cameraObject, *house, nullptr);
  RegisterTreeTemplates(world);
  // The songs gathered here and the reward for them are the player's own.
  world.Create("Objects").Add<ObjectsMaster>();
  // The planting marks the scene as a neighbour's before the trip reads the host's record.
  Object& trees = world.Create("NeighbourTrees");
  trees.Add<Nb_Tree>();
  trees.Add<Starbell>().bell = "Garden/starBell";
  world.Create("Travel").Add<Travel>();
  BuildNameLabel(world);
  BuildEgret(world, kEgretPerch, kEgretRight, kEgretLeft, true);
  BuildRockBird(world, kRockTop, kRockBirdRight, kRockBirdLeft);
  BuildToast(world);
}

}  // namespace knoll
