#include "tools/playtest/FilledTextFit.h"

#include <algorithm>
#include <functional>
#include <regex>

#include "collection/MRFsay.h"
#include "collection/MenuFormat.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "neighbours/ReadPoem.h"
#include "shell/BasicMethod.h"
#include "shell/ReadMenuCsv.h"
#include "shell/ReadTreeCsv.h"
#include "shell/TextTable.h"
#include "shell/Tip_Disposable.h"
#include "shell/TypewriterEffect.h"

namespace knoll {
namespace {

// The largest values the game shows: what a player can hold, win or wait for.
constexpr const char* kMostSongs = "9999";
constexpr const char* kMostRight = "100";
constexpr const char* kMostPledge = "50";
constexpr const char* kMostSongsWon = "5000";
constexpr const char* kMostSeconds = "9999";
constexpr const char* kManyCards = ">100";
constexpr const char* kMostDays = "99";
constexpr const char* kOldest = "999";
constexpr const char* kMostGuests = "99";
constexpr const char* kMostBonus = "990";
constexpr const char* kMostLikes = "99";
constexpr const char* kMostTries = "2";
constexpr const char* kMostLuckyTrees = "5";
constexpr const char* kMostLotteryPicks = "6";
constexpr const char* kMostCommentSongs = "4";
constexpr const char* kLongestDate = "2026-12-31 23:59:59";
constexpr const char* kThreeHours = "12/31 23:00   12/31 23:00   12/31 23:00";
// A player's name as the seed exchange takes it, eight characters at most, in the widest of them; the
// challenge's record shows it shortened to one character.
constexpr const char* kLongestName = "森森森森森森森森";
constexpr const char* kShortName = "小森";
// The fans of a day, as the visits report lists them.
constexpr int kFansListed = 3;
// The winner's comment is taken while it lays out in fewer lines than this in its measuring box, and
// holds 200 characters at most.
constexpr int kCommentLines = 7;
constexpr int kCommentLetters = 200;
constexpr const char* kCommentMeasure = "winnerPanel/measure";

constexpr const char* kToastText = "ToastCanvas/toast/Text";
constexpr const char* kMerchantWords = "MerchantWords/words";

UiText* FindText(World& world, std::string_view pathEnd) {
  for (const Object* root : world.Roots())
    for (UiText* text : root->GetAllInChildren<UiText>(true)) {
      const std::string path = PathOf(text->object());
      if (path.ends_with(pathEnd) &&
          (path.size() == pathEnd.size() || path[path.size() - pathEnd.size() - 1] == '/'))
        return text;
    }
  return nullptr;
}

/// The cells and values of one language, for filling a text in.
class Filling {
 public:
  Filling(World& world, Language language, float fontSize)
      : world_(world), language_(LanguageName(language)), fontSize_(fontSize) {}

  /// The menu's text of the key, its '|' turned into line feeds.
  std::string operator()(std::string_view key) const {
    return CellByIdAndName(TextTables::Resource(ReadMenuCsv::kTable), key, language_, true);
  }

  /// The widest of the menu's texts whose keys match the pattern.
  std::string WidestMenu(const std::regex& keys) const {
    std::vector<std::string> texts;
    if (const TextRows* rows = TextTables::Resource(ReadMenuCsv::kTable))
      for (std::size_t row = 1; row < rows->size(); ++row)
        if (!(*rows)[row].empty() && std::regex_match((*rows)[row][0], keys))
          texts.push_back((*this)((*rows)[row][0]));
    return Widest(texts);
  }

  /// The widest species name.
  std::string WidestTree() const {
    std::vector<std::string> names;
    if (const TextRows* rows = TextTables::Resource(ReadTreeCsv::kTable))
      for (std::size_t row = 1; row < rows->size(); ++row)
        if (!(*rows)[row].empty()) names.push_back((*this)((*rows)[row][0]));
    return Widest(names);
  }

  /// The longest comment the day's winner can leave, in the widest characters.
  std::string LongestComment() const {
    const UiText* measure = FindText(world_, kCommentMeasure);
    if (!measure) return "";
    const glm::vec2 box = FrameOf(measure->object()).Size();
    std::string comment;
    for (int letters = 0; letters < kCommentLetters; ++letters) {
      const std::string longer = comment + "森";
      if (FitIn(longer, true, {box.x, 0}, measure->fontSize).lines >= kCommentLines) break;
      comment = longer;
    }
    return comment;
  }

  /// Every cell of a table in this language, each a page of its own.
  std::string AllCells(std::string_view table) const {
    std::string pages;
    const TextRows* rows = TextTables::Resource(table);
    for (std::size_t row = 1; rows && row < rows->size(); ++row)
      pages += (pages.empty() ? "" : "$") + CellByRowAndName(rows, row, language_);
    return pages;
  }

  /// Both plant book pages of every species, one after another.
  std::string PlantPages() const {
    std::string pages;
    const TextRows* rows = TextTables::Resource(ReadTreeCsv::kTable);
    for (std::size_t row = 1; rows && row < rows->size(); ++row)
      for (const char* side : {"1", "2"})
        pages += (pages.empty() ? "" : "$") + CellByRowAndName(rows, row, std::string(language_) + side);
    return pages;
  }

  /// The widest line of verse that goes with a seed parcel.
  std::string WidestVerse() const {
    std::vector<std::string> lines;
    if (const TextRows* rows = TextTables::Resource(ReadPoem::kTable))
      for (std::size_t row = 1; row < rows->size(); ++row)
        lines.push_back(CellByRowAndName(rows, row, language_));
    return Widest(lines);
  }

 private:
  std::string Widest(const std::vector<std::string>& texts) const {
    std::string widest;
    float most = -1;
    for (const std::string& text : texts) {
      TextLayout layout;
      layout.SetMarkup(text);
      layout.SetFontSize(fontSize_);
      if (layout.Size().x > most) {
        most = layout.Size().x;
        widest = text;
      }
    }
    return widest;
  }

  World& world_;
  const char* language_;
  float fontSize_;
};

/// A text the game fills in, where it shows and how it reads with its longest values.
struct FilledText {
  const char* name;
  /// The end of the path of the object whose text shows it.
  const char* box;
  /// A player's words are in it, shown as typed.
  bool plain;
  /// It shows a page at a time, '$' starting the next.
  bool paged;
  std::function<std::string(const Filling&)> longest;
};

std::string Fans(int count) {
  std::string names;
  for (int i = 0; i < count; ++i) names += (i ? ", " : "") + std::string(kLongestName);
  return names;
}

std::string WinnerLine() {
  return std::string(kShortName) + " " + kMostRight + " " + kMostSeconds;
}

const std::vector<FilledText>& FilledTexts() {
  static const std::regex stars("star\\d+"), birds("bird\\d+"), classes("birdclass\\d+"),
      missions("mission[234]"), lucky("mission_[a-z_]+");
  static const std::vector<FilledText> texts = {
      // The deck: the reward of a right answer and the challenge's count under the question.
      {"answer reward", "qa-right/words", false, false,
       [](const Filling& f) {
         return f("tip-answerRight") + "\n" + f("tip-get") + f("tip-oneseed") + f.WidestTree() +
                f("tip-seed");
       }},
      {"t-currentcount", "sheet/count", false, false,
       [](const Filling& f) {
         return FillIn(f("t-currentcount"), {kMostRight, kMostPledge});
       }},
      // The weekend challenge's sheet.
      {"t-challengeTip", "ChallengePanel/sheet/content", true, false,
       [](const Filling& f) {
         return FillIn(f("t-challengeTip"), {kManyCards, kManyCards});
       }},
      {"t-challenging", "ChallengePanel/sheet/content", true, false,
       [](const Filling& f) {
         return FillIn(f("t-challenging"), {kMostPledge, kMostRight, kMostSeconds});
       }},
      {"t-challengeEnd", "ChallengePanel/sheet/content", true, false,
       [](const Filling& f) {
         return FillIn(f("t-challengeEnd"), {kMostPledge, kMostRight});
       }},
      {"t-winner", "ChallengePanel/sheet/content", true, false,
       [](const Filling& f) { return FillIn(f("t-winner"), {kMostRight}); }},
      {"t-record", "ChallengePanel/sheet/content", true, false,
       [](const Filling& f) {
         return FillIn(f("t-record"), {kMostRight, kMostSeconds, kShortName, kManyCards, kMostSeconds,
                                       f.LongestComment(), WinnerLine(), WinnerLine()});
       }},
      // The lottery box's tip and the reserved hours.
      {"l-tip-cards", "LotteryBox/box/tip", false, false,
       [](const Filling& f) { return f("l-tip-cards") + kMostLotteryPicks; }},
      {"l-tip-lights", "LotteryBox/box/tip", false, false,
       [](const Filling& f) { return f("l-tip-lights") + kMostLotteryPicks; }},
      {"t-hourreserved", "reserved", false, false,
       [](const Filling& f) { return f("t-hourreserved") + "  " + kThreeHours; }},
      // The seed bag: the lengthening hint and a tree's age and days.
      {"t-choosetreelonger", "longerHint/text", false, false,
       [](const Filling& f) { return f("t-choosetreelonger") + kMostDays + f("t-day"); }},
      {"tree info", "treeInfos/text", false, false,
       [](const Filling& f) {
         return f.WidestTree() + "(" + f("t-sheshen") + ")\n" + f("t-sheshen-age") + " " + kOldest + " " +
                f("t-day") + ", " + f("t-sheshen-left") + " " + kOldest + " " + f("t-day");
       }},
      // Today's tasks and the two birds that came.
      {"missions", "mission-text", false, false,
       [](const Filling& f) { return f("mission1") + "\n" + f.WidestMenu(missions); }},
      {"mission birds", "mission-text", false, false,
       [](const Filling& f) {
         return f.WidestMenu(birds) + "    " + f.WidestMenu(birds) + "\n" + f.WidestMenu(classes);
       }},
      // The account panel.
      {"tip-autosync", "syncText", false, false,
       [](const Filling& f) { return f("tip-autosync") + "\n" + kLongestDate; }},
      // Toasts.
      {"t_inchallenge", kToastText, false, false,
       [](const Filling& f) { return FillIn(f("t_inchallenge"), {kMostPledge}); }},
      {"t-callwinner", kToastText, false, false,
       [](const Filling& f) { return FillIn(f("t-callwinner"), {kMostSongsWon}); }},
      {"t_outchallenge", kToastText, false, false,
       [](const Filling& f) { return FillIn(f("t_outchallenge"), {kMostSongsWon}); }},
      {"t-usesongs", kToastText, false, false,
       [](const Filling& f) { return f("t-usesongs") + kMostRight + "\n+" + kMostDays + f("t-day"); }},
      {"t-couldlonger", kToastText, false, false,
       [](const Filling& f) { return f("t-couldlonger") + " " + kMostDays + " " + f("t-day"); }},
      {"tip-constellationOff", kToastText, false, false,
       [](const Filling& f) { return f.WidestMenu(stars) + "\n" + f("tip-constellationOff"); }},
      {"tip-discover", kToastText, false, false,
       [](const Filling& f) { return f("tip-discover") + f.WidestMenu(stars); }},
      {"tip-oldconstellation", kToastText, false, false,
       [](const Filling& f) { return f.WidestMenu(stars) + "\n" + f("tip-oldconstellation"); }},
      {"tip-constellationreset", kToastText, false, false,
       [](const Filling& f) { return FillIn(f("tip-constellationreset"), {kMostTries}); }},
      {"tip-constellationfailure", kToastText, false, false,
       [](const Filling& f) { return f("tip-constellationfailure") + "\n?" + f("mission_random") + "+1"; }},
      {"mission reward", kToastText, false, false,
       [](const Filling& f) { return kMostLuckyTrees + f.WidestMenu(lucky) + " +1"; }},
      {"tip-neigborrewardbirdsong", kToastText, false, false,
       [](const Filling& f) { return f("tip-neigborrewardbirdsong") + kMostSongs; }},
      {"tip-awayphone", kToastText, false, false,
       [](const Filling& f) { return f("tip-awayphone") + kMostSongs; }},
      {"c_sendmess", kToastText, false, false,
       [](const Filling& f) { return f("c_sendmess") + "\n" + f("tip-birdsong") + "+" + kMostCommentSongs; }},
      // The plant book's pages.
      {"plant book", "plant-text-1", false, true, [](const Filling& f) { return f.PlantPages(); }},
      // The animal notes.
      {"animal notes", "animal-info-text", false, true,
       [](const Filling& f) { return f.AllCells("animal"); }},
      // The merchant's words: his own lines, then those that carry values.
      {"merchant lines", kMerchantWords, false, true,
       [](const Filling& f) { return f.AllCells(MRFsay::kTable); }},
      {"visits report", kMerchantWords, false, true,
       [](const Filling& f) {
         return FillIn(f("n-visitersdata"), {kMostGuests, kMostSongs, kMostBonus}) + "$" +
                FillIn(f("n-likemost"), {Fans(kFansListed)}) + "\n" +
                FillIn(f("n-likesofdiary"), {kMostLikes});
       }},
      {"seed-receipt", kMerchantWords, false, true,
       [](const Filling& f) {
         return FillIn(f("seed-receipt"), {kLongestName}) +
                FillIn(f("seed-receipt-verse"), {f.WidestVerse()});
       }},
      {"seed-gift", kMerchantWords, false, true,
       [](const Filling& f) {
         return FillIn(f("seed-gift"), {f.WidestTree(), kLongestName}) +
                FillIn(f("seed-gift-verse"), {f.WidestVerse()});
       }},
      {"seed-greet", kMerchantWords, false, true,
       [](const Filling& f) { return FillIn(f("seed-greet"), {kLongestName}); }},
      {"t_petalgift", kMerchantWords, false, true,
       [](const Filling& f) { return std::string(kLongestName) + "\n" + f("t_petalgift"); }},
  };
  return texts;
}

// The bytes that continue a character in UTF-8 begin with the bits 10.
constexpr unsigned char kContinuation = 0xC0;
constexpr unsigned char kContinuationMark = 0x80;

/// An English page as the typewriter shows it: a word whose bytes would run past the letters left on the line
/// starts a new one. The letters are counted from each line feed, so the page breaks at least as often as
/// typed.
std::string TypedInEnglish(std::string_view page, int lettersPerLine) {
  std::string typed;
  for (std::string_view line : BasicMethod::Split(page, '\n')) {
    if (!typed.empty()) typed += '\n';
    int letters = 0;
    bool first = true;
    for (std::string_view word : BasicMethod::Split(line, ' ')) {
      if (!first) {
        ++letters;
        const bool breaks = BreakBeforeWord(lettersPerLine, letters, word);
        typed += breaks ? '\n' : ' ';
        if (breaks) letters = 0;
      }
      typed += word;
      letters += static_cast<int>(std::count_if(word.begin(), word.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & kContinuation) != kContinuationMark;
      }));
      first = false;
    }
  }
  return typed;
}

}  // namespace

std::vector<TextMisfit> FilledTextsThatOverflow(World& world, std::vector<std::string>& missing) {
  std::vector<TextMisfit> misfits;
  for (const FilledText& filled : FilledTexts()) {
    UiText* shown = FindText(world, filled.box);
    if (!shown) {
      missing.push_back(std::string(filled.name) + " (" + filled.box + ")");
      continue;
    }
    const std::string where = filled.box;
    for (Language language : kFitLanguages) {
      const std::string text = filled.longest(Filling(world, language, shown->fontSize));
      // A toast takes the size its text asks for; the merchant's words show a page at a time.
      glm::vec2 box = FrameOf(shown->object()).Size();
      if (where == kToastText) {
        const ToastLayout toast = ToastSize(text);
        box = {toast.width, toast.height};
      }
      const std::vector<std::string> pages = filled.paged ? SplitPages(text) : std::vector<std::string>{text};
      const TypewriterEffect* writer = shown->object().Get<TypewriterEffect>();
      for (const std::string& page : pages) {
        const std::string laid =
            writer && language == Language::en ? TypedInEnglish(page, writer->lettersPerLine) : page;
        const TextFit fit = FitIn(laid, filled.plain, box, shown->fontSize);
        if (!fit.Fits())
          misfits.push_back({filled.name, LanguageName(language), PathOf(shown->object()), fit.lines,
                             fit.linesShown, fit.tooWide});
      }
    }
  }
  return misfits;
}

}  // namespace knoll
