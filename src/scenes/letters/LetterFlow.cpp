#include "engine/Component.h"
#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "letters/AnimalMaster.h"
#include "letters/AnimalNotes.h"
#include "letters/LettreWriter.h"
#include "letters/NewLettre.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/letters/LetterPanels.h"
#include "scenes/letters/LetterPaper.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

// The letter button sits at the right edge, across from the hour cards' button.
constexpr glm::vec2 kButtonAt{-110, 1100};
constexpr glm::vec2 kButtonSize{170, 170};
constexpr glm::vec2 kPaperAt{0, 80};
constexpr glm::vec2 kMoreAt{440, -330};
constexpr glm::vec2 kMoreSize{100, 100};
constexpr glm::vec2 kCloth{900, 900};
constexpr glm::vec2 kGreetingAt{0, 300};
constexpr glm::vec2 kNameAt{0, -170};
constexpr glm::vec2 kNameSize{760, 110};
constexpr glm::vec2 kCloseAt{360, 360};
constexpr glm::vec2 kCloseSize{120, 120};
constexpr float kPictureScale = 2.5f;
constexpr float kLetterSecondsPerChar = 0.06f;
constexpr int kEnglishLettersPerLine = 38;

/// The paper goes as soon as the last page is read.
class ClosesOnFadeOff : public Component {
 public:
  bool Received(std::string_view message) override {
    if (message != "FadeOff") return false;
    object().SetActive(false);
    return true;
  }
};

}  // namespace

void BuildLetterFlow(World& world, Object& canvas, Object& controls, Object& letters) {
  UiButton& button = widgets::Button(world, controls, "letter", "Buttons/letter", kButtonAt, kButtonSize);
  UiRect& rect = *button.object().Get<UiRect>();
  rect.anchorMin = rect.anchorMax = {1, 0};
  // Once pressed, the button waits for the next letter.
  OnClick(button, [shown = Ref<Object>(&button.object())] {
    if (shown) shown->SetActive(false);
  });
  button.object().SetActive(false);

  // The paper takes every tap while a letter is on it: a tap hurries the page or turns it.
  Object& veil = panel::Modal(world, canvas, "letter-panel", false);
  veil.Add<ClosesOnFadeOff>();
  Object& paper = widgets::Panel(world, veil, "paper", "Panels/paper", kPaperAt, letter_paper::kPaper);
  paper.Add<UiButton>().Name("letter-paper");
  // The writer's panel is the parent of its text: the paper's veil.
  UiText& text = letter_paper::Words(world, veil, "letter-words", kPaperAt);
  Object& more = widgets::Picture(world, veil, "letter-more", "Buttons/ok", kPaperAt + kMoreAt, kMoreSize);
  more.Get<UiImage>()->raycastTarget = true;
  more.Add<Target>("letter-more");
  LettreWriter& writer = text.object().Add<LettreWriter>();
  writer.secondPerChars = kLetterSecondsPerChar;
  writer.lettersPerLine = kEnglishLettersPerLine;
  writer.finishSign = &more;
  // A letter is typed as soon as it opens.
  writer.pageIndexBegin = 0;
  // The writer hides the paper when it starts, after it has listened for letters.
  veil.SetActive(true);

  Object& greeting = panel::Modal(world, canvas, "animal-new");
  Object& cloth = widgets::Panel(world, greeting, "cloth", "Panels/cloth", {0, 0}, kCloth);
  panel::Label(world, cloth, "t-newanimal", {0, kGreetingAt.y}, {760, 110}, 56, panel::kCream);
  // The pictures are painted small; the greeting shows them twice their size.
  Object& pictureNode = widgets::Node(world, cloth, "animal-picture", {0, 40}, {0, 0});
  pictureNode.SetLocalScale(glm::vec3(kPictureScale, kPictureScale, 1));
  UiImage& picture = pictureNode.Add<UiImage>();
  picture.raycastTarget = false;
  UiText& name = widgets::Node(world, cloth, "animal-name", kNameAt, kNameSize).Add<UiText>();
  name.fontSize = 54;
  name.color = panel::kCream;
  name.align = TextAlign::Center;
  name.verticalAlign = VerticalAlign::Middle;
  panel::Hides(widgets::Button(world, cloth, "animal-new-close", "Buttons/close", kCloseAt, kCloseSize),
               greeting);
  ShowNewAnimal& show = greeting.Add<ShowNewAnimal>();
  show.animalImage = &picture;
  show.animalName = &name;
  writer.showNewAnimal = &greeting;

  NewLettre& store = letters.Add<NewLettre>();
  store.letterButton = &button;
  store.typewriter = &writer;
}

}  // namespace knoll
