/*
 * Builds a scene for checking letters by hand: a camera, a server object, and one canvas with the
 * paper, two input fields, a result line, a log and the buttons. One GetTestLetter on the canvas
 * ties these together: it is given the result text and both fields, and the buttons drive it. The
 * get button applies session and language and then asks for a single letter. A language button
 * writes its number into the language field first and then checks all the letters, so both ways go
 * through the same field.
 */
#include "scenes/letters/LetterTestScene.h"

#include <string>

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "letters/DebugShow.h"
#include "letters/GetTestLetter.h"
#include "letters/TestLetterShow.h"
#include "letters/TestMoveCamera.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/letters/LetterPaper.h"
#include "server/GetDataFromServer.h"
#include "shell/Language.h"

namespace knoll {
namespace {

constexpr glm::vec2 kPaperAt{0, 300};
constexpr float kButtonsRow = 1160;
constexpr glm::vec2 kButton{220, 120};
// The step is 20 more than a button's width of 220, which leaves that much space between
// neighbours in the row.
constexpr float kButtonStep = 240;
constexpr glm::vec2 kFieldSize{300, 110};
constexpr float kFieldRow = -440;
constexpr glm::vec2 kResultAt{0, -580};
constexpr glm::vec2 kLogAt{0, -960};
constexpr glm::vec2 kLogSize{1100, 640};

// The label is a child of the button's own object and has the button's full size, so centring the
// text in its box centres it on the button.
UiButton& Labelled(World& world, Object& parent, const std::string& target, const std::string& label,
                   glm::vec2 at, glm::vec2 size) {
  UiButton& button = widgets::Button(world, parent, target, "Panels/toast", at, size);
  UiText& text = widgets::Node(world, button.object(), "label", {0, 0}, size).Add<UiText>();
  text.SetText(label);
  text.fontSize = 40;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  return button;
}

// The same string names the node and its touch target, so it has to differ between the fields of a
// scene.
UiInputField& Field(World& world, Object& parent, const std::string& target, glm::vec2 at) {
  Object& node = widgets::Node(world, parent, target, at, kFieldSize);
  node.Add<UiImage>(widgets::kPaper);
  UiInputField& field = node.Add<UiInputField>();
  node.Add<Target>(target);
  return field;
}

}  // namespace

void BuildLetterTestScene(World& world) {
  World::Batch batch(world);
  Object& cameraObject = world.Create("Main Camera");
  cameraObject.Add<Camera>().background = Color::Hex(0xbcd7e6);
  cameraObject.Add<TestMoveCamera>();
  cameraObject.SetLocalPosition({0, 0, -10});
  world.Create("Server").Add<GetDataFromServer>();

  Object& canvas = world.Create("LetterTestCanvas");
  canvas.Add<Canvas>();
  canvas.Add<UiRect>().Stretch();
  widgets::Picture(world, canvas, "paper", "Panels/paper", kPaperAt, letter_paper::kPaper);
  UiText& words = letter_paper::Words(world, canvas, "test-words", kPaperAt);
  words.object().Add<TestLetterShow>().text = &words;

  UiText& result = widgets::Node(world, canvas, "check-result", kResultAt, {1100, 90}).Add<UiText>();
  result.fontSize = 44;
  result.align = TextAlign::Center;
  Object& logBox = widgets::Node(world, canvas, "log", kLogAt, kLogSize);
  logBox.Add<UiImage>(widgets::kPaper.WithAlpha(0.8f)).raycastTarget = false;
  // The text box is 40 smaller than the log box each way, 1060 by 600, which leaves a margin of 20
  // on every side.
  UiText& log = widgets::Node(world, logBox, "log-text", {0, 0}, kLogSize - glm::vec2(40, 40)).Add<UiText>();
  log.fontSize = 30;
  log.object().Add<DebugShow>().text = &log;

  // The component must exist before the buttons below, because their handlers hold a Ref to it.
  GetTestLetter& check = canvas.Add<GetTestLetter>();
  check.showCurrent = &result;
  check.session = &Field(world, canvas, "letter-session", {-170, kFieldRow});
  check.language = &Field(world, canvas, "letter-language", {170, kFieldRow});
  OnClick(Labelled(world, canvas, "letter-get", "get", {480, kFieldRow}, {200, 110}),
          [letters = Ref<GetTestLetter>(&check)] {
            if (!letters) return;
            // Session and language are applied before the request, so a value typed just before
            // the tap counts for this letter.
            letters->SetLetterSession();
            letters->SetLanguage();
            letters->GetLetter();
          });
  // One button per language checks every letter in it.
  for (int number = 0; number < 4; ++number) {
    const std::string name = LanguageName(static_cast<Language>(number));
    // Subtracting 1.5 centres the four buttons around zero: numbers 0 to 3 land at -360, -120, 120
    // and 360. Another count of languages needs another middle value, (count - 1) / 2.
    const float x = (static_cast<float>(number) - 1.5f) * kButtonStep;
    OnClick(Labelled(world, canvas, "check-" + name, name, {x, kButtonsRow}, kButton),
            [letters = Ref<GetTestLetter>(&check), number] {
              if (!letters) return;
              // SetLanguage takes no argument, so the number goes through the input field. The
              // field therefore keeps showing the language that was checked last, and the get
              // button uses it from then on.
              letters->language->SetValue(std::to_string(number));
              letters->SetLanguage();
              letters->CheckAll();
            });
  }
}

}  // namespace knoll
