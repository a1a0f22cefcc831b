/*
 * Builds the merchant's whole scene: his figure on the hill with hint and parcel, his speech box,
 * the answers to his greeting, the lottery's offers and the gift panel. MRFsay on the figure is
 * the centre, and holds the addresses of the speech writer, the panels and the pictures.
 * ShopMaster sits on an object of its own and keeps functions that build a lottery box or a gift
 * note on demand. Taps on the greeting close it first and then call a step of MRFsay. A batch
 * around everything lets the parts point at each other before any of them starts.
 */
#include <array>

#include "collection/ChangeGiftWithMrf.h"
#include "collection/EnableAdsButton.h"
#include "collection/GiftRules.h"
#include "collection/HoldLottery.h"
#include "collection/MRF_colliderOff.h"
#include "collection/MRFsay.h"
#include "collection/Mrf_LeftGift.h"
#include "collection/MuRongFuDialogWriter.h"
#include "collection/ShopMaster.h"
#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/SeedPanelAside.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/collection/CollectionPanels.h"
#include "scenes/collection/MerchantPanels.h"
#include "shell/ImageAutoFade.h"

namespace knoll {
namespace {

// He stands up the slope to the right of the house, on open grass clear of the usual planting ground, and
// walks in from the right.
constexpr glm::vec2 kFromHouse{3.6f, 1.5f};
// Handed to MRFsay as walkFrom. The x is positive, which puts the start of the walk to his right.
constexpr glm::vec2 kWalkFrom{2.4f, 0.3f};
constexpr glm::vec2 kBody{0.9f, 1.45f};
constexpr glm::vec2 kBodyOffset{0.0f, 0.7f};
constexpr glm::vec3 kHintAt{0.25f, 1.35f, 0};
constexpr glm::vec2 kParcelFromHouse{1.1f, -1.3f};
constexpr glm::vec2 kParcelBox{0.8f, 0.6f};
// Shared by the figure and the parcel; the hint takes one more, so it is drawn over him.
constexpr int kFigureOrder = 40;
// On rain days he stands a step closer to the house, under its eaves.
constexpr glm::vec2 kRainStep{-0.5f, 0.15f};

// His speech box lies along the foot of the screen; his choices and his gift button just above it.
constexpr glm::vec2 kBoxAt{0, -860};
constexpr glm::vec2 kBoxSize{1160, 400};
// While the seed panel stands open, the box stands smaller above it, between the deck button and the pane
// of hiding buttons; while the panel is slid away for a sowing, it rises clear of the buttons at the foot.
constexpr AsidePlacement kBoxBesideOpenSeedPanel{{-20, 523}, 0.7f};
constexpr AsidePlacement kBoxBesideSlidSeedPanel{{0, 270}, 1};
constexpr glm::vec2 kNameAt{-320, 150};
constexpr glm::vec2 kNameSize{400, 80};
constexpr glm::vec2 kWordsAt{0, -40};
constexpr glm::vec2 kWordsSize{1040, 280};
constexpr float kWordsFont = 52;
constexpr int kLettersPerLine = 40;
constexpr float kNameFont = 46;
// The answers are 150 high, so their foot is at -635, which is 25 above the top of the speech box
// at -660.
constexpr float kHelloY = -560;
constexpr glm::vec2 kHelloSize{350, 150};
// The buttons are 350 wide, so a step of 385 leaves 35 between neighbours at -385, 0 and 385.
constexpr float kHelloStep = 385;

constexpr glm::vec2 kOffersSize{1040, 900};
constexpr glm::vec2 kOffersTitleAt{0, 330};
constexpr glm::vec2 kOfferSize{820, 170};
constexpr float kOffer1Y = 110;
constexpr float kOffer2Y = -100;
constexpr glm::vec2 kOffersCloseAt{0, -320};
constexpr glm::vec2 kOffersCloseSize{340, 130};
constexpr float kShadeAlpha = 0.5f;

// The gift panel: the four gifts in two rows, each its picture over its cost.
constexpr glm::vec2 kGiftsSize{1040, 1100};
constexpr glm::vec2 kGiftsTitleAt{0, 430};
constexpr glm::vec2 kGiftSize{380, 300};
// Half the distance between the two columns: the gifts stand at -220 and 220 and, being 380 wide,
// keep 60 between them.
constexpr float kGiftStepX = 220;
constexpr float kGiftRow1 = 170;
constexpr float kGiftRow2 = -170;
constexpr glm::vec2 kGiftPictureAt{0, 40};
constexpr glm::vec2 kGiftPictureSize{150, 150};
constexpr glm::vec2 kGiftCostAt{0, -95};
constexpr glm::vec2 kGiftCostSize{340, 80};
constexpr glm::vec2 kGiftsCloseAt{0, -430};

// Spring, summer, autumn, winter. The order matters, as the list is copied to MRFsay by position.
const std::array<std::string, 4> kSeasonPictures = {
    "Cast/merchant/1spring_stand", "Cast/merchant/2summer_stand", "Cast/merchant/3autume_stand",
    "Cast/merchant/4winter_stand"};

/// A paper button whose label the code writes.
UiButton& LabelButton(World& world, Object& parent, const std::string& target, glm::vec2 at, glm::vec2 size) {
  UiButton& button = widgets::Button(world, parent, target, "Panels/paper", at, size);
  // The label starts empty. Its area is the button less 20 on the left and right and 10 above and
  // below, so the words keep off the edge.
  widgets::Lettering(world, button.object(), "label", {0, 0}, size - glm::vec2(40, 20), widgets::kBodySize);
  return button;
}

// Makes the figure with its picture, tap target and collider, but without MRFsay, which is added
// only when the rest of the scene is there.
Object& Figure(World& world, glm::vec3 at) {
  Object& figure = world.Create("merchant");
  figure.SetPosition(at);
  auto& sprite = figure.Add<SpriteRenderer>();
  // A first picture so that the sprite is never without one; MRFsay later gets the full lists.
  sprite.SetSprite(kSeasonPictures[0]);
  sprite.SetSortingLayer(SortingLayer::Hill);
  sprite.sortingOrder = kFigureOrder;
  auto& body = figure.Add<BoxCollider>(kBody);
  // The offset moves the centre of the box. At 1.45 high and centred on 0.7, it runs from -0.025
  // to 1.425 above the figure's position, which is at his feet.
  body.SetOffset(kBodyOffset);
  // A trigger reports touches without pushing other bodies away.
  body.SetTrigger(true);
  figure.Add<Target>("merchant");
  figure.Add<MRF_colliderOff>();
  return figure;
}

Object& Hint(World& world, Object& figure) {
  // Made as a child of the figure, so it follows him when he walks, and its position is measured
  // from him.
  Object& hint = world.Create("hint", &figure);
  hint.SetLocalPosition(kHintAt);
  auto& sprite = hint.Add<SpriteRenderer>();
  sprite.SetSprite("Cast/merchant/hint");
  sprite.SetSortingLayer(SortingLayer::Hill);
  sprite.sortingOrder = kFigureOrder + 1;
  return hint;
}

// The parcel is placed from the house and has no parent, so it stays put when the merchant walks
// or is hidden. It begins switched off, and MRFsay gets its address.
Object& Parcel(World& world, glm::vec3 house) {
  Object& parcel = world.Create("left-gift");
  parcel.SetPosition(house + glm::vec3(kParcelFromHouse, 0));
  auto& sprite = parcel.Add<SpriteRenderer>();
  sprite.SetSprite("Cast/merchant/parcel");
  sprite.SetSortingLayer(SortingLayer::Hill);
  sprite.sortingOrder = kFigureOrder;
  auto& box = parcel.Add<BoxCollider>(kParcelBox);
  // Half the height as offset puts the foot of the box at the parcel's position, so it covers 0 to
  // 0.6 above it.
  box.SetOffset({0, kParcelBox.y / 2});
  box.SetTrigger(true);
  parcel.Add<Target>("left-gift");
  parcel.Add<Mrf_LeftGift>();
  parcel.SetActive(false);
  return parcel;
}

// Makes the box with his name and his words and returns the writer, not the box, because the
// writer is what MRFsay talks to. The box goes under the given parent, which is the part that
// steps aside.
MuRongFuDialogWriter& SpeechBox(World& world, Object& canvas) {
  Object& box = widgets::Picture(world, canvas, "MerchantWords", "Panels/paper", kBoxAt, kBoxSize);
  // The image must take taps, or the target added next would not be reached through it.
  box.Get<UiImage>()->raycastTarget = true;
  box.Add<Target>("mrf-words");
  box.Add<ImageAutoFade>().wait_beforeFadeOff = false;
  widgets::MenuText(world, box, "name", "t-merchant", kNameAt, kNameSize, kNameFont).align = TextAlign::Left;
  UiText& words = widgets::Lettering(world, box, "words", kWordsAt, kWordsSize, kWordsFont);
  // Words run from the upper left corner, so lines already written stay in place while more
  // letters arrive.
  words.align = TextAlign::Left;
  words.verticalAlign = VerticalAlign::Top;
  // Sits on the text's own object and not on the box, so the text it writes is found beside it.
  auto& writer = words.object().Add<MuRongFuDialogWriter>();
  writer.secondPerChars = 0.05f;
  // An English line of the box holds about forty letters.
  writer.lettersPerLine = kLettersPerLine;
  writer.defaultText = "^_^";
  return writer;
}

UiButton& GiftButton(World& world, Object& sheet, const std::string& target, const std::string& picture,
                     int cost, glm::vec2 at) {
  // A gift is a paper button with its picture above and its price below. It starts hidden and is
  // handed to ChangeGiftWithMrf by address.
  UiButton& button = widgets::Button(world, sheet, target, "Panels/paper", at, kGiftSize);
  widgets::Picture(world, button.object(), "picture", picture, kGiftPictureAt, kGiftPictureSize);
  // Written once, at building. The cost comes from the gift rules' constants, so the label follows
  // a change there without an edit here.
  widgets::Lettering(world, button.object(), "cost", kGiftCostAt, kGiftCostSize, widgets::kBodySize)
      .SetText("× " + std::to_string(cost));
  button.object().SetActive(false);
  return button;
}

// Builds the panel and its logic. The open button is made by the caller, because it stands among
// the merchant's own buttons and not on this sheet.
void GiftPanel(World& world, Object& canvas, Object& host, UiButton& open) {
  Object& panel = widgets::Fill(world, canvas, "GiftPanel");
  panel.Add<UiImage>(widgets::kInk.WithAlpha(kShadeAlpha));
  Object& sheet = widgets::Panel(world, panel, "sheet", "Panels/paper", {0, 0}, kGiftsSize);
  widgets::MenuText(world, sheet, "title", "b-gift", kGiftsTitleAt, {kGiftsSize.x, 160}, widgets::kTitleSize);
  // Added to the host and not to the panel, so it does not go inactive with the panel, which is
  // switched off at the end.
  ChangeGiftWithMrf& gifts = host.Add<ChangeGiftWithMrf>();
  gifts.gift_panel = &panel;
  gifts.gift_button = &open;
  gifts.sendWater_button =
      &GiftButton(world, sheet, "gift-water", "Objects/Water", kWaterGift, {-kGiftStepX, kGiftRow1});
  gifts.sendBirdSong_button =
      &GiftButton(world, sheet, "gift-birdsong", "Objects/BirdSongs", kBirdSongGift, {kGiftStepX, kGiftRow1});
  gifts.sendFruitHeart_button = &GiftButton(world, sheet, "gift-fruitheart", "Objects/FruitHeart",
                                            kFruitHeartGift, {-kGiftStepX, kGiftRow2});
  gifts.sendStarNote_button =
      &GiftButton(world, sheet, "gift-starnote", "Objects/StarNote", kStarNoteGift, {kGiftStepX, kGiftRow2});
  UiButton& close =
      widgets::TextButton(world, sheet, "gifts-close", "b-close", kGiftsCloseAt, kOffersCloseSize);
  OnClick(close, [hide = Ref<Object>(&panel)] {
    if (hide) hide->SetActive(false);
  });
  panel.SetActive(false);
}

}  // namespace

void BuildMerchant(World& world) {
  // Every part is made and wired before any of them is created, so the merchant sees his scene whole.
  World::Batch batch(world);
  Object& canvas = widgets::ScreenCanvas(world, "MerchantCanvas", canvas_order::kShop);

  const Object* house = world.Find("houseMiddle");
  // Without a house the merchant still gets a place, {2, 0, 0}. With a house at {1, 0, 0} he
  // stands at {4.6, 1.5, 0}.
  const glm::vec3 at = house ? house->Position() + glm::vec3(kFromHouse, 0) : glm::vec3(2, 0, 0);
  // Kept apart from the merchant's place because the parcel has its own offset from the house.
  // With no house the parcel is measured from the origin.
  const glm::vec3 houseAt = house ? house->Position() : glm::vec3(0, 0, 0);

  // His words step aside for the seed panel, beside which he speaks of a swap of seeds.
  Object& words = widgets::Fill(world, canvas, "MerchantWordsAside");
  // Added to the canvas but given the full-screen holder as its part. The speech box inside keeps
  // its own position, so moving the holder aside and back needs no record of it.
  SeedPanelAside& aside = canvas.Add<SeedPanelAside>();
  aside.part = &words;
  aside.open = kBoxBesideOpenSeedPanel;
  aside.slid = kBoxBesideSlidSeedPanel;
  MuRongFuDialogWriter& writer = SpeechBox(world, words);

  // His answers to a greeting.
  Object& hello = widgets::Node(world, canvas, "MerchantHello", {0, kHelloY}, {kBoxSize.x, kHelloSize.y});
  // A child of the canvas and not of the greeting, so closing the greeting leaves it alone. It
  // takes the same spot as the "mrf-bye" button, {385, -560}, so the two must not be shown
  // together.
  UiButton& giftButton =
      widgets::TextButton(world, canvas, "mrf-gift", "b-gift", {kHelloStep, kHelloY}, kHelloSize);
  Object& gift = giftButton.object();
  gift.SetActive(false);

  // The lottery's two offers.
  Object& offers = widgets::Fill(world, canvas, "LotteryOffers");
  offers.Add<UiImage>(widgets::kInk.WithAlpha(kShadeAlpha));
  // Sits on the panel itself, so it is active only while the offers are.
  offers.Add<HoldLottery>();
  Object& sheet = widgets::Panel(world, offers, "sheet", "Panels/paper", {0, 0}, kOffersSize);
  widgets::MenuText(world, sheet, "title", "b-lottery", kOffersTitleAt, {kOffersSize.x, 160},
                    widgets::kTitleSize);
  UiButton& offer1 = LabelButton(world, sheet, "offer1", {0, kOffer1Y}, kOfferSize);
  UiButton& offer2 = LabelButton(world, sheet, "offer2", {0, kOffer2Y}, kOfferSize);
  UiButton& close =
      widgets::TextButton(world, sheet, "offers-close", "b-close", kOffersCloseAt, kOffersCloseSize);
  OnClick(close, [panel = Ref<Object>(&offers)] {
    if (panel) panel->SetActive(false);
  });
  offers.SetActive(false);

  Object& boxes = widgets::ScreenCanvas(world, "LotteryCanvas", canvas_order::kShop);
  // A plain object with no place on a canvas. It carries both ShopMaster and the gift logic, so
  // hiding a panel stops neither.
  Object& shopObject = world.Create("ShopMaster");
  ShopMaster& shop = shopObject.Add<ShopMaster>();
  // Stored to be called later: each call builds a new box under the given parent. The world is
  // captured by reference and must outlive the shop.
  shop.shopBox = [&world](Object& parent) -> Object& { return BuildLotteryBox(world, parent); };
  shop.mrfLeftCard = [&world](Object& parent) -> Object& { return BuildLeftGiftNote(world, parent); };
  // The boxes get a canvas of their own, so they can be added and removed without touching the
  // merchant's panels.
  shop.shopBox_canvas = &boxes;
  // The offers' labels are still blank at this point; ShopMaster receives the buttons.
  shop.gift_button1 = &offer1;
  shop.gift_button2 = &offer2;
  GiftPanel(world, canvas, shopObject, giftButton);

  Object& figure = Figure(world, at);
  // Needs the figure first, as it becomes its child.
  Object& hint = Hint(world, figure);
  Object& parcel = Parcel(world, houseAt);

  // The merchant goes last: he may hide himself as soon as he is made.
  MRFsay& merchant = figure.Add<MRFsay>();
  merchant.typewriter = &writer;
  // The two point at each other, so neither can be fully wired when it is made. The batch keeps
  // both from running until this is done.
  writer.mrfsay = &merchant;
  writer.helloPanel = &hello;
  merchant.choiceGift = &offers;
  merchant.mrf_object = &hint;
  merchant.mrf_leftGift = &parcel;
  // The same object that the gift panel received as its open button, here as a plain object to
  // show or hide.
  merchant.gift_button = &gift;
  merchant.mrf_sprite.assign(kSeasonPictures.begin(), kSeasonPictures.end());
  // Four copies of one picture, to match the four seasons: an index that fits the seasonal list
  // fits the two rain lists as well.
  merchant.mrf_rain_sprite.assign(4, "Cast/merchant/rain_stand");
  merchant.mrf_rainStop_sprite.assign(4, "Cast/merchant/afterrain_stand");
  merchant.mrf_rain_object_sprite = "Cast/merchant/hint_rain";
  merchant.mrf_rain_degaler = kRainStep;
  merchant.walkFrom = kWalkFrom;

  const Ref<MRFsay> him = &merchant;
  const Ref<Object> helloRef = &hello;
  // Makes a tap handler for a given step of MRFsay. The Refs are captured by value, since the
  // locals end with this function while the handlers live on.
  const auto answer = [him, helloRef](void (MRFsay::*step)()) {
    return [him, helloRef, step] {
      // The greeting goes first, so if the step shows it again, it stays shown. The two tests are
      // separate: a missing greeting does not stop the step.
      if (helloRef) helloRef->SetActive(false);
      if (him) (him.get()->*step)();
    };
  };
  OnClick(widgets::TextButton(world, hello, "mrf-welcome", "b-welcome", {-kHelloStep, 0}, kHelloSize),
          answer(&MRFsay::Welcome));
  // The middle answer, with a label written by code, unlike its neighbours, which take theirs from
  // the menu's text.
  UiButton& lottery = LabelButton(world, hello, "mrf-lottery", {0, 0}, kHelloSize);
  lottery.object().Add<EnableAdsButton>();
  // The merchant wires the lottery button himself; the panel closes with the tap.
  OnClick(lottery, [helloRef] {
    if (helloRef) helloRef->SetActive(false);
  });
  merchant.buy_lottery_button = &lottery;
  OnClick(widgets::TextButton(world, hello, "mrf-bye", "b-goaway", {kHelloStep, 0}, kHelloSize),
          answer(&MRFsay::GoAway));
  // Switched off last, once its three buttons are in place. The batch is still open here, so the
  // greeting does not start out visible.
  hello.SetActive(false);
}

}  // namespace knoll
