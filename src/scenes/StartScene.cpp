#include "scenes/StartScene.h"

#include <array>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/LateText.h"
#include "scenes/SceneNames.h"
#include "scenes/Sound.h"
#include "scenes/Toast.h"
#include "scenes/Widgets.h"
#include "scenes/account/IdentityWindow.h"
#include "scenes/panels/StartBoard.h"
#include "server/ExchangeFile_Server.h"
#include "server/GetDataFromServer.h"
#include "server/SyncHill.h"
#include "shell/CannotBoardingTip.h"
#include "shell/EntreScene.h"
#include "shell/FirstRunGuide.h"
#include "shell/ImageAutoFade.h"
#include "shell/Localizasion.h"
#include "shell/ReadMenuCsv.h"
#include "shell/ReadTreeCsv.h"
#include "shell/Rotation.h"
#include "shell/SetLanguage.h"

namespace knoll {
namespace {

using namespace widgets;

constexpr glm::vec2 kPanel{1000, 1200};
constexpr glm::vec2 kWideButton{620, 170};
constexpr Color kBlack{0.05f, 0.06f, 0.05f, 1};

/// The cell of a menu key in a given language's column.
std::string InLanguage(const std::string& key, Language language) {
  const ReadMenuCsv* menu = Statics<ReadMenuCsvState>().instance.get();
  return menu ? menu->GetStringByIdAndName(key, LanguageName(language), true) : "";
}

/// A menu text in all four languages, one to a line.
std::string AllLanguages(const std::string& key) {
  std::string all;
  for (Language language : {Language::cn, Language::cnt, Language::en, Language::ja})
    all += (all.empty() ? "" : "\n") + InLanguage(key, language);
  return all;
}

/// Letters the title in the language just chosen (the picker may have been open until now).
void ShowTitle(Object& canvas, Language language) {
  for (const char* key : {"s-title", "s-subtitle"})
    if (Object* text = canvas.FindChild(key)) text->Get<UiText>()->SetText(InLanguage(key, language));
}

/// The title, the subtitle and the painting behind them.
void BuildTitle(World& world, Object& canvas) {
  Object& painting = Fill(world, canvas, "title");
  painting.Add<UiImage>().SetSprite("Title/title");
  painting.Get<UiImage>()->raycastTarget = false;
  UiText& title = MenuText(world, canvas, "s-title", "s-title", {0, 980}, {1100, 200}, kTitleSize * 1.4f);
  title.color = Color::Hex(0x3d5a36);
  MenuText(world, canvas, "s-subtitle", "s-subtitle", {0, 820}, {1000, 160});
}

/// The language picker of the international edition; it goes once a language is chosen.
Object& BuildLanguagePicker(World& world, Object& cover, Object& canvas) {
  Object& picker = Panel(world, cover, "setLanguage", "Panels/paper", {0, -200}, kPanel);
  // No language is chosen yet, so the question stands in all four and each button in its own.
  Object& ask = Node(world, picker, "ask", {0, 420}, {900, 320});
  UiText& question = ask.Add<UiText>();
  question.color = kInk;
  question.fontSize = kBodySize;
  question.align = TextAlign::Center;
  question.verticalAlign = VerticalAlign::Middle;
  ask.Add<LateText>([] { return AllLanguages("s-choose-language"); });
  constexpr std::array<Language, 4> kLanguages{Language::cn, Language::cnt, Language::en, Language::ja};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string name = LanguageName(kLanguages[i]);
    UiButton& button = TextButton(world, picker, "lang-" + name, "lang-" + name,
                                  {0, 90 - static_cast<float>(i) * 190}, kWideButton);
    button.object().FindChild("label")->Add<LateText>(
        [name] { return InLanguage("lang-" + name, Language::en); });
    button.object().Add<SetLanguage>().my_langue = kLanguages[i];
    OnClick(button, [&picker, &canvas, language = kLanguages[i]] {
      picker.SetActive(false);
      ShowTitle(canvas, language);
    });
  }
  picker.SetActive(false);
  return picker;
}

/// The guide of a new player's first start: four pictured pages.
Object& BuildGuide(World& world, Object& cover) {
  Object& guide = Panel(world, cover, "guide", "Panels/paper", {0, -150}, kPanel + glm::vec2(0, 300));
  FirstRunGuide& pages = guide.Add<FirstRunGuide>();
  constexpr std::array<const char*, 4> kPictures{"Guide/planting", "Guide/lengthen", "Guide/house",
                                                 "Guide/sky"};
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    Object& page = Node(world, guide, "page" + std::to_string(i + 1), {0, 0}, kPanel + glm::vec2(0, 300));
    Picture(world, page, "picture", kPictures[i], {0, 300}, {900, 700});
    // Room for two short paragraphs, the longest a guide page holds in any language.
    MenuText(world, page, "words", "guide-" + std::to_string(i + 1), {0, -300}, {880, 420});
    pages.pages.emplace_back(&page);
  }
  pages.next = &TextButton(world, guide, "guide-next", "b-ok", {0, -620}, {360, 140});
  guide.SetActive(false);
  return guide;
}

/// The offline panel: why the hill opens offline, and the way to go up anyway.
Object& BuildOfflinePanel(World& world, Object& cover, EntreScene& entre) {
  // Paper of the guide's size: the picture of the hill without its clock on top, the words beneath it and
  // the two buttons at the foot.
  Object& panel = Panel(world, cover, "noInternet", "Panels/paper", {0, -150}, kPanel + glm::vec2(0, 300));
  Picture(world, panel, "picture", "Panels/offline", {0, 400}, {740, 562});
  // The start-up controller tells this text when the client is too old.
  MenuText(world, panel, "Text", "s-offline", {0, -130}, {900, 440}).object().Add<CannotBoardingTip>();
  UiButton& play = TextButton(world, panel, "play-offline", "b-play-offline", {0, -450}, kWideButton);
  OnClick(play, [entre = Ref<EntreScene>(&entre), &panel] {
    if (entre) entre->LoadOffLineScene();
    panel.SetActive(false);
  });
  Object& update = TextButton(world, panel, "update", "b-update", {0, -630}, kWideButton).object();
  update.SetActive(false);
  entre.b_update = &update;
  panel.SetActive(false);
  return panel;
}

/// The objects of the start-up controller, which stay for the whole run: the black cover, the rolling
/// decorations, the offline panel, the guide, the damaged-save notice and the waiting sign.
Object& BuildController(World& world) {
  Object& cover = world.Create("EntreScene");
  cover.Add<Canvas>().sortOrder = canvas_order::kCover;

  Object& black = Fill(world, cover, "black");
  black.Add<UiImage>(kBlack);
  black.Add<ImageAutoFade>();
  black.SetActive(false);

  Object& treeRoll = Picture(world, cover, "tree_roll", "Title/rollingtree", {0, -700});
  treeRoll.Add<Rotation>();
  treeRoll.SetActive(false);
  Object& egretRoll = Picture(world, cover, "egret_roll", "Title/rollingtree", {0, -700}, {260, 310});
  egretRoll.Add<Rotation>();
  egretRoll.SetActive(false);

  Object& backUpTip = Panel(world, cover, "backUpTip", "Panels/paper", {0, 0}, {1000, 500});
  MenuText(world, backUpTip, "words", "s-damaged-save", {0, 0}, {880, 400});
  backUpTip.SetActive(false);

  Object& waiting = Picture(world, cover, "waitingSign", "Panels/toast", {0, 1100}, {600, 130});
  MenuText(world, waiting, "words", "s-waiting", {0, 0}, {560, 110});
  waiting.SetActive(false);

  // The two clients of the game server live with the controller, for the whole run.
  cover.Add<GetDataFromServer>();
  cover.Add<ExchangeFile_Server>();
  EntreScene& entre = cover.Add<EntreScene>();
  entre.hillSceneName = kHillScene;
  entre.tree_roll = &treeRoll;
  entre.egret_roll = &egretRoll;
  entre.befade.emplace_back(&treeRoll);
  entre.backUpTip = &backUpTip;
  entre.waitingSign = &waiting;
  // A new player meets the guide first, so it lies over the offline panel.
  BuildOfflinePanel(world, cover, entre);
  entre.guide = &BuildGuide(world, cover);
  entre.settingBoard = &BuildStartBoard(world);
  return cover;
}

}  // namespace

void BuildStartScene(World& world) {
  // A swap of files that a sync began before the game was cut off is finished before anything reads them.
  CompletePendingSync();
  // The readers of the tables come first, since every text of the scene is read through them.
  Object& tables = world.Create("Tables");
  tables.Add<ReadMenuCsv>();
  tables.Add<ReadTreeCsv>();

  Object& cameraObject = world.Create("Main Camera");
  cameraObject.Add<Camera>().background = kPaper;

  Object& canvas = world.Create("Canvas");
  canvas.Add<Canvas>();
  BuildTitle(world, canvas);
  BuildToast(world);
  BuildSoundMaster(world);

  // The picker lies over the start-up's black cover, which goes up at once.
  Object& cover = BuildController(world);
  Object& picker = BuildLanguagePicker(world, cover, canvas);
  world.Create("Localizasion").Add<Localizasion>().setLanguage = &picker;
  BuildIdentityWindow(world);
}

}  // namespace knoll
