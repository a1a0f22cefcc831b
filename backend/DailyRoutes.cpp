/*
 * Serves the clock, the day's species, the cards of reserved hours and the message texts. The
 * time-dependent handlers read services.now() and compute their answer from that instant, so no
 * draw is stored between requests. Message requests go through Entry, which takes language, branch
 * and id from the route's pattern. The handlers hold references into services, which must outlive
 * the server.
 */
#include <charconv>

#include "backend/DailyTrees.h"
#include "backend/Routes.h"

namespace knoll::backend {
namespace {

// Any 18-digit number fits in 64 signed bits, whose largest value has 19 digits.
constexpr std::size_t kMaxEntryIdDigits = 18;

std::optional<std::int64_t> EntryId(const std::string& text) {
  if (text.empty() || text.size() > kMaxEntryIdDigits) return std::nullopt;
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc{} || end != text.data() + text.size() || id < 0) return std::nullopt;
  return id;
}

TextLanguage LanguageOf(const std::string& part) {
  if (part == "cnt") return TextLanguage::cnt;
  if (part == "en") return TextLanguage::en;
  if (part == "ja") return TextLanguage::ja;
  return TextLanguage::cn;
}

Reply Entry(const Texts& texts, const httplib::Request& request) {
  // The groups follow the route pattern in AddDailyRoutes. Without a language part the first is
  // empty and LanguageOf falls back to cn.
  const TextLanguage language = LanguageOf(request.matches[1]);
  const std::string branch = request.matches[2];
  const auto id = EntryId(request.matches[3]);
  if (!id) return ErrorWord(words::kNoSuchEntry);
  if (branch == "announce") {
    const auto text = texts.Find(TextBranch::announce, language, *id);
    return text ? Answer(TodayAnnounce{*text, *id}) : ErrorWord(words::kNoSuchEntry);
  }
  if (branch == "ads") {
    const auto text = texts.Find(TextBranch::ads, language, *id);
    return text ? Answer(AdsContent{*id, *text}) : ErrorWord(words::kNoSuchEntry);
  }
  // The pattern admits three branches, so what is left is plot; a fourth added there would land
  // here too.
  const auto text = texts.Find(TextBranch::plot, language, *id);
  return text ? Answer(Letter{*id, *text}) : ErrorWord(words::kNoSuchEntry);
}

}  // namespace

void AddDailyRoutes(httplib::Server& server, Services& services) {
  Get(server, "/v1/clock/", [&services](const httplib::Request&) {
    // Read once, so day and time cannot fall on different sides of midnight.
    const TimePoint now = services.now();
    return Answer(Clock{DayText(GameDay(now)), TimeText(GameWallTime(now))});
  });

  // The presence ping of a hill that started with trusted time; nothing is kept of it.
  Get(server, R"(/v1/stats/[^/]+)", [](const httplib::Request&) { return Reply{200, "{}"}; });

  Get(server, "/v1/cards/", [&services](const httplib::Request&) {
    const auto six = SixSpecies(GameDay(services.now()));
    return Answer(TreeIndex{std::vector<int>(six.begin(), six.end())});
  });

  Post<CardTime>(server, "/v1/cards/", [&services](const CardTime& request) {
    if (!request.Time) return ErrorWord(words::kBadRequest);
    const TimePoint now = services.now();
    std::vector<int> species;
    // Each requested hour gives one number, in the same order; an entry without a day gives -88 in
    // its place rather than shifting the ones after it.
    for (const CardTime::Body& hour : *request.Time)
      species.push_back(hour.Day ? HourCard(*hour.Day, hour.Hour, now) : kHourImpossible);
    return Answer(TreeIndex{species});
  });

  Get(server, R"(/v1/messages(?:/(cnt|en|ja))?/(announce|ads|plot)/([^/]*))",
      [&services](const httplib::Request& request) { return Entry(services.texts, request); });
}

}  // namespace knoll::backend
