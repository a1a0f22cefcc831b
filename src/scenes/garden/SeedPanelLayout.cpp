#include <array>
#include <string>

#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/ActiveSeedBag.h"
#include "garden/GardenState.h"
#include "garden/LongerDayButton.h"
#include "garden/LongerDaysText.h"
#include "garden/MoveCacheTreePane.h"
#include "garden/PlantTree.h"
#include "garden/Seed.h"
#include "garden/SeedPanel.h"
#include "garden/WaterNone.h"
#include "scenes/Widgets.h"
#include "scenes/garden/Garden.h"
#include "scenes/garden/PanelParts.h"
#include "shell/DisableHouse.h"
#include "shell/EntreSceneState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/Season.h"
#include "shell/StopMoveCamera.h"

namespace knoll {
namespace {

constexpr glm::vec2 kBottom{0.5f, 0}, kTop{0.5f, 1}, kBottomLeft{0, 0}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};
constexpr glm::vec2 kButton{176, 176};
constexpr glm::vec2 kSmallButton{150, 150};
// The panel stands above the seed bag, so that the bag can close it again.
constexpr float kPanelWidth = 1242, kPanelHeight = 860, kPanelBottom = 250;
// Sliding away takes the whole panel off the screen.
constexpr float kPanelSlide = kPanelBottom + kPanelHeight;
constexpr float kTabsHeight = 180;
constexpr glm::vec2 kTab{190, 150};
constexpr float kTabStep = 205;
constexpr glm::vec2 kSeedCell{200, 280};
constexpr glm::vec2 kSeedPicture{165, 218};
constexpr glm::vec2 kObjectCell{200, 280};
constexpr glm::vec2 kObjectCard{185, 250};
constexpr int kPerRow = 6;
constexpr float kPageMargin = 21;
constexpr float kLabelFont = 38, kInfoFont = 42, kCountFont = 36;
// The open page's tab lies on a patch of cloth a little larger than its picture.
constexpr glm::vec2 kTabMark{200, 170};
constexpr float kTabMarkAlpha = 0.8f;
// An empty season page says where seeds come from.
constexpr glm::vec2 kEmptyNote{900, 300};
constexpr float kEmptyNoteFont = 44;

/// Which species each season page holds, in the bag's order.
struct SeasonPage {
  const char* name;
  int first, last;
  const char* tabTree;  // the tree whose picture of that season marks the tab
};
constexpr std::array<SeasonPage, 4> kPages = {{{"spring", 1, 10, "cerasus"},
                                               {"summer", 11, 21, "sophora"},
                                               {"autume", 22, 32, "acer"},
                                               {"winter", 33, 42, "pinus"}}};

/// The kinds that lengthen a life, each with its days and the least held to show its button. The
/// water-and-songs choice counts the songs it spends with the water, and hides while no water is held.
struct ObjectChoice {
  Objects kind;
  const char* name;  // the menu text "o-" + name
  int days, least;
  bool random;
};
constexpr std::array<ObjectChoice, 6> kObjectChoices = {{{Objects::SunLight, "SunLight", 3, 1, false},
                                                         {Objects::StarLight, "StarLight", 3, 1, false},
                                                         {Objects::EclairLight, "EclairLight", 4, 1, false},
                                                         {Objects::Water, "Water", 2, 1, false},
                                                         {Objects::BirdSongs, "BirdSongs", 6, 50, false},
                                                         {Objects::BirdSongs, "Video", 0, 50, true}}};

SeedPanel* Panel() {
  return SeedPanelStatics().instance.get();
}

/// A seed packet with the count held; it shows only while one is held.
void SeedButton(World& world, Object& grid, Tree species) {
  const std::string name(TreeName(species));
  Object& button =
      PictureButton(world, grid, "seed-" + name, "Seeds/" + name, kTop, {0, 0}, kSeedPicture, nullptr);
  Object& badge = Box(world, button, "count", {1, 0}, {-4, 4}, {76, 56});
  badge.Add<UiImage>(Color{0.98f, 0.95f, 0.86f, 0.92f}).raycastTarget = false;
  auto& seed = button.Add<Seed>(species);
  seed.amount = &Label(world, badge, "amount", kCountFont);
  // The badge is paper, so its count is inked.
  seed.amount->color = widgets::kInk;
}

Object& SeedPage(World& world, Object& pages, const SeasonPage& page) {
  Object& grid = world.Create(std::string("page-") + page.name, &pages);
  grid.Add<UiRect>().Stretch();
  grid.Add<GridOfShown>(kPerRow, kSeedCell);
  for (int value = page.first; value <= page.last; ++value) SeedButton(world, grid, static_cast<Tree>(value));
  Object& note = Box(world, grid, "no-seeds", kCentre, {0, 0}, kEmptyNote);
  UiText& words = Label(world, note, "text", kEmptyNoteFont);
  words.SetText(ReadMenuCsv::GetContent("tip-noseeds"));
  words.color = widgets::kInk;
  grid.Get<GridOfShown>()->whenEmpty = &note;
  return grid;
}

Object& ObjectsPage(World& world, Object& pages) {
  Object& grid = world.Create("page-objects", &pages);
  grid.Add<UiRect>().Stretch();
  grid.Add<GridOfShown>(kPerRow, kObjectCell);
  // The star seed from the magic shop waits here, among the magic things, until it is planted.
  SeedButton(world, grid, Tree::starTree);
  for (const ObjectChoice& choice : kObjectChoices) {
    const std::string name = std::string("object-") + choice.name;
    Object& card = PictureButton(world, grid, name, "Panels/cloth", kTop, {0, 0}, kObjectCard, nullptr);
    UiText& title = Label(world, card, "name", kLabelFont);
    title.SetText(ReadMenuCsv::GetContent(std::string("o-") + choice.name));
    Object& badge = Box(world, card, "count", {0.5f, 0}, {0, 16}, {150, 56});
    auto& button = card.Add<LongerDayButton>(choice.kind, choice.days, choice.least, choice.random);
    if (!choice.random) button.amount = &Label(world, badge, "amount", kCountFont);
    // Water and songs: shown with songs enough to pay, and never while no water is held.
    if (choice.random) {
      card.Add<WaterNone>();
      card.Add<Water_ShowSong>();
    }
  }
  return grid;
}

/// The tab that opens a page of the bag, marked while its page is open.
void Tab(World& world, Object& tabs, ActiveSeedBag& bag, const std::string& name, const std::string& picture,
         int index, int page, Object& pageObject) {
  const float x = kPageMargin + static_cast<float>(index) * kTabStep;
  const glm::vec2 centre{x + kTab.x / 2, 0};
  Object& mark = Picture(world, tabs, "mark-" + name, "Panels/cloth", {0, 0.5f}, centre, kTabMark);
  mark.Get<UiImage>()->color.a = kTabMarkAlpha;
  mark.Get<UiImage>()->raycastTarget = false;
  mark.Get<UiRect>()->pivot = {0.5f, 0.5f};
  Object& tab = PictureButton(world, tabs, "seed-page-" + name, picture, {0, 0.5f}, {x, 0}, kTab,
                              [&bag, page] { bag.Open(page); });
  tab.Get<UiRect>()->pivot = {0, 0.5f};
  auto& marker = tab.Add<MarkWhileShown>();
  marker.shown = &pageObject;
  marker.mark = &mark;
}

}  // namespace

void BuildSeedPanel(World& world, Object& canvas, Object& planter) {
  Object& root = world.Create("Seeds", &canvas);
  root.Add<UiRect>().Stretch();
  // While the seed panel is out, a press on the house moves the seed rather than opening the house.
  root.Add<DisableHouse>();
  auto& panel = root.Add<SeedPanel>();
  auto& bag = root.Add<ActiveSeedBag>();
  panel.plantTree = &planter;
  panel.plantTreeScript = planter.Get<PlantTree>();

  // The sliding panel: the tabs of the bag, its pages and the button that closes it.
  Object& sheet = Picture(world, root, "seedPanel", "Panels/paper", kBottom, {0, kPanelBottom},
                          {kPanelWidth, kPanelHeight});
  panel.seedPanel = &sheet;
  panel.slide = kPanelSlide;
  panel.seed_object_buttons_panel = &sheet;
  Object& tabs = Box(world, sheet, "seasons", kTop, {0, -20}, {kPanelWidth, kTabsHeight});
  panel.season_buttons_Panel = &tabs;
  panel.b_cacheSeedPanel = &PictureButton(world, sheet, "seed-close", "Buttons/close", kTopRight, {-24, -35},
                                          kSmallButton, [&root] { root.SetActive(false); });

  Object& pages = Box(world, sheet, "pages", kTop, {0, -kTabsHeight - 40},
                      {kPanelWidth - 2 * kPageMargin, kPanelHeight - kTabsHeight - 60});
  for (const SeasonPage& page : kPages)
    bag.seasonSeedPanelsFromSpring.push_back(&SeedPage(world, pages, page));
  bag.objectsPanel = &ObjectsPage(world, pages);
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    const std::string folder = std::to_string(i + 1) + kPages[i].name;
    Tab(world, tabs, bag, kPages[i].name, "TreesImage/" + folder + "/" + kPages[i].tabTree,
        static_cast<int>(i), static_cast<int>(i), *bag.seasonSeedPanelsFromSpring[i]);
  }
  Tab(world, tabs, bag, "objects", "Buttons/shop", static_cast<int>(kPages.size()), -1, *bag.objectsPanel);

  // Sowing: the sow button shows where planting is allowed; the other button gives up. They stand apart, so
  // that the lengthen button of a tree chosen while sowing fits between them.
  Object& sowing = Box(world, root, "sowPanel", kBottom, {0, 160}, {700, 200});
  // The whole hill shows while sowing, so the finger only carries the seedling and never pans the camera.
  sowing.Add<StopMoveCamera>();
  panel.sowPanel = &sowing;
  panel.sow = &PictureButton(world, sowing, "sow", "Buttons/sow", {0.15f, 0.5f}, {0, 0}, kButton, [] {
    if (SeedPanel* p = Panel()) p->StartPlantTree();
  });
  PictureButton(world, sowing, "sow-cancel", "Buttons/close", {0.85f, 0.5f}, {0, 0}, kButton, [] {
    if (SeedPanel* p = Panel()) p->CacheSowPanel();
  });
  sowing.SetActive(false);

  // Lengthening: the hint with its cancel button, then the button that pays once a tree is chosen.
  Object& hint = Picture(world, root, "longerHint", "Panels/toast", kBottom, {0, 420}, {1000, 180});
  UiText& hintText = Label(world, hint, "text", kLabelFont);
  hint.Add<LongerDaysText>().label = &hintText;
  panel.b_Cancel_LongerLife = &hint;
  PictureButton(world, hint, "lengthen-cancel", "Buttons/close", {1, 0.5f}, {80, 0}, {150, 150}, [] {
    if (SeedPanel* p = Panel()) {
      p->Cancel();
      p->CacheSowPanel();
      p->CloseLongerLife();
      p->b_Cancel_LongerLife->SetActive(false);
    }
  });
  hint.SetActive(false);
  panel.longerPanel =
      &PictureButton(world, root, "lengthen", "Buttons/lengthen", kBottom, {0, 170}, kButton, [] {
        if (SeedPanel* p = Panel()) p->LongerLifeByDays();
      });
  panel.longerPanel->SetActive(false);

  // What a tapped tree tells: its name, age and days left.
  Object& info = Picture(world, root, "treeInfos", "Panels/toast", kTop, {0, -420}, {1150, 240});
  panel.treeInfos = &info;
  panel.treeInfoText = &Label(world, info, "text", kInfoFont);
  info.SetActive(false);

  // The hide pane: hide the last tapped tree, hide all but those leaving soon, show them again.
  Object& pane = Picture(world, root, "cacheTreePane", "Panels/wood", {1, 0},
                         {-20, kPanelBottom + kPanelHeight + 30}, {200, 560});
  pane.Add<MoveCacheTreePane>();
  PictureButton(world, pane, "hide-tree", "Buttons/hide", kTop, {0, -25}, kSmallButton, [] {
    if (SeedPanel* p = Panel()) p->CacheSelectedTreeColliders();
  });
  PictureButton(world, pane, "hide-not-leaving", "Buttons/hide", kCentre, {0, 0}, kSmallButton,
                [] {
                  if (SeedPanel* p = Panel()) p->Cache2DaysLeaving();
                })
      .Get<UiImage>()
      ->color = Color{0.8f, 0.9f, 1, 1};
  PictureButton(world, pane, "reshow-tree", "Buttons/reshow", kBottom, {0, 25}, kSmallButton, [] {
    if (SeedPanel* p = Panel()) p->ReshowCachedTree();
  });

  root.SetActive(false);
  PictureButton(world, canvas, "seed-bag", "Buttons/seedbag", kBottomLeft, {40, 60}, kButton,
                [&root] { root.SetActive(!root.ActiveSelf()); });
}

}  // namespace knoll
