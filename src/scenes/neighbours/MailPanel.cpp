/*
 * Builds the mail of the player's own hill: a panel that pages through comments and shows the
 * host's diary page below, and a pigeon on the path that is given this panel. One Showcomment on
 * the veil holds the texts and icons, and the four round buttons call its methods. The panel has a
 * canvas of its own, so this builder needs nothing but the world. The pigeon comes last because it
 * needs the finished veil.
 */
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "neighbours/CommentDiaryRef.h"
#include "neighbours/PigeonSms.h"
#include "neighbours/Showcomment.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/neighbours/Birds.h"
#include "scenes/neighbours/CommentPanels.h"
#include "scenes/neighbours/CommentTexts.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

constexpr glm::vec2 kPaper{1060, 1900};
constexpr glm::vec2 kTitleAt{0, 810};
constexpr glm::vec2 kTitleSize{820, 110};
constexpr float kTitleFont = 64;
constexpr glm::vec2 kCloseAt{470, 880};
constexpr glm::vec2 kCloseSize{130, 130};
constexpr glm::vec2 kMessageAt{0, 440};
// The message box ends at 440 - 290 = 150, exactly where the name box below it begins, 110 + 40 =
// 150. Changing one means moving the other.
constexpr glm::vec2 kMessageSize{880, 580};
constexpr float kMessageFont = 50;
constexpr glm::vec2 kNameAt{0, 110};
constexpr glm::vec2 kNameSize{880, 80};
constexpr float kNameFont = 44;
constexpr float kRowY = -40;
constexpr float kTurnX = 390;
// A third of kTurnX, so the four buttons at -390, -130, 130 and 390 stand at an even step of 260.
constexpr float kMarkX = 130;
constexpr glm::vec2 kRoundButton{150, 150};
// The host's own page of that day, in a quieter hand below.
constexpr glm::vec2 kDiaryLabelAt{0, -200};
constexpr glm::vec2 kDiaryLabelSize{820, 80};
constexpr float kDiaryLabelFont = 44;
constexpr glm::vec2 kDiaryAt{0, -560};
constexpr glm::vec2 kDiarySize{880, 600};
constexpr float kDiaryFont = 40;
constexpr Color kDiaryInk{0.42f, 0.34f, 0.26f, 1};
// Larger than a bird of the hill, so that a keeper sees there is post.
constexpr glm::vec3 kPigeonScale{1.6f, 1.6f, 1};

Object& BuildPigeon(World& world, Object& mail) {
  Object& pigeon = BuildPathPigeon(world, "mailPigeon", "mail-pigeon");
  // The scale is set on the bird and not on its stand, so the place on the path stays the same.
  pigeon.SetLocalScale(kPigeonScale);
  // The pigeon refers to the veil as an object, which lets it show the mail without knowing what
  // is on it.
  pigeon.Add<PigeonSms>().sms = &mail;
  return pigeon;
}

}  // namespace

void BuildMailPanel(World& world) {
  Object& canvas = world.Create("MailCanvas");
  // The sort order places this canvas with the other panels.
  canvas.Add<Canvas>().sortOrder = canvas_order::kPanels;
  Object& veil = panel::Modal(world, canvas, "mail-panel");
  Object& paper = widgets::Panel(world, veil, "paper", "Panels/paper", {0, 0}, kPaper);
  veil.Add<CommentDiaryRef>();
  Showcomment& mail = veil.Add<Showcomment>();
  const Ref<Showcomment> shown = &mail;

  panel::Label(world, paper, "m-title", kTitleAt, kTitleSize, kTitleFont);
  mail.t_comment = &comment_panel::Words(world, paper, "mail-text", kMessageAt, kMessageSize, kMessageFont);
  UiText& name = comment_panel::Words(world, paper, "mail-name", kNameAt, kNameSize, kNameFont);
  name.align = TextAlign::Right;
  name.color = comment_panel::kNameInk;
  mail.t_name = &name;

  // Makes a button that calls the given Showcomment method and returns its image. The outer lambda
  // captures by reference, which is fine while it runs inside this builder. The tap handler
  // outlives the builder, so it copies the Ref and the method pointer instead.
  const auto button = [&](const char* target, const char* picture, float x, void (Showcomment::*press)()) {
    UiButton& made = widgets::Button(world, paper, target, picture, {x, kRowY}, kRoundButton);
    OnClick(made, [shown, press] {
      // The Ref is tested before the call through the method pointer, so a tap after the panel is
      // gone does nothing.
      if (shown) (shown.get()->*press)();
    });
    return made.object().Get<UiImage>();
  };
  button("mail-last", "Buttons/earlier", -kTurnX, &Showcomment::LastPage);
  // Like and dislike keep the returned image so that the mail can change their icons; the two
  // paging buttons have no use for theirs.
  mail.i_heart = button("mail-like", "Bubbles/heart", -kMarkX, &Showcomment::Like);
  mail.i_dislike = button("mail-dislike", "Buttons/dislike", kMarkX, &Showcomment::Dislike);
  button("mail-next", "Buttons/later", kTurnX, &Showcomment::NextPage);

  // Groups the diary's label and text so that the mail can show or hide both at once through
  // diaryView. It is centred on the paper at the paper's size, so positions inside it read as
  // positions on the paper.
  Object& diaryView = widgets::Node(world, paper, "diary", {0, 0}, kPaper);
  panel::Label(world, diaryView, "m-diary", kDiaryLabelAt, kDiaryLabelSize, kDiaryLabelFont,
               comment_panel::kNameInk);
  UiText& diary = comment_panel::Words(world, diaryView, "mail-diary", kDiaryAt, kDiarySize, kDiaryFont);
  diary.color = kDiaryInk;
  mail.diaryText = &diary;
  mail.diaryView = &diaryView;
  panel::Hides(widgets::Button(world, paper, "mail-close", "Buttons/close", kCloseAt, kCloseSize), veil);

  BuildPigeon(world, veil);
}

}  // namespace knoll
