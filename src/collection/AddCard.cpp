/*
 * Draws picture cards for a species and looks up the question entries that belong to a card. A
 * draw checks the asset folder and retries until it meets a picture that exists, widening the
 * choice as it goes. Questions come from the rows of a CSV table, matched by the id in the first
 * column.
 */
#include "collection/AddCard.h"

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/FileSystem.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

// The retries that draw a new picture of the same species, then those that also draw a new species.
constexpr int kSameSpeciesTries = 20;
// Beyond this many tries the picture is fixed at 1 and only the species is still drawn.
constexpr int kAnyPictureTries = 22;
// The species drawn when the first one has no picture: the spring band's first nine.
constexpr int kFallbackSpecies = 9;

bool PictureExists(const std::string& path) {
  Services& services = Platform();
  return !services.files->Status(services.assetDir / (path + ".png")).error;
}

}  // namespace

// Missing rows or an empty id give one empty string, whereas an id that no row carries gives an
// empty list. Header "id,a,b" with row "x,2,0" gives "a;2" for x.
std::vector<std::string> QuestionEntries(const TextRows* rows, std::string_view id) {
  if (!rows || rows->empty() || id.empty()) return {""};
  const platform::CsvRow& header = rows->front();
  std::vector<std::string> entries;
  for (std::size_t r = 1; r < rows->size(); ++r) {
    const platform::CsvRow& row = (*rows)[r];
    if (row.empty() || row[0] != id) continue;
    // Bounded by both rows, since a line may be shorter or longer than the header.
    for (std::size_t column = 1; column < row.size() && column < header.size(); ++column)
      if (row[column] == "1" || row[column] == "2") entries.push_back(header[column] + ";" + row[column]);
  }
  return entries;
}

void AddCard::SetUp() {
  if (!BecomeInstance(*this, Statics<AddCardState>().instance)) return;
  fileName = kTable;
  ReadCsv::SetUp();
}

Card AddCard::AddOneCard(int t) {
  platform::Random& random = *Platform().random;
  int species = t;
  int picture = random.Integer(1, Card::kPictures + 1);
  // Runs one pass beyond kRetries so that the last draw is checked too; that pass draws nothing
  // more.
  for (int retry = 1; retry <= kRetries + 1; ++retry) {
    if (PictureExists(CardPicturePath(static_cast<Tree>(species), picture))) break;
    if (retry == kRetries + 1) {
      platform::Log("无法找到卡片" + std::string(TreeName(static_cast<Tree>(species))));
      break;
    }
    if (retry > kSameSpeciesTries) species = random.Integer(1, kFallbackSpecies + 1);
    picture = retry > kAnyPictureTries ? 1 : random.Integer(1, Card::kPictures + 1);
  }
  // A card comes back even after giving up, so its picture may not exist, and its species can
  // differ from `t`.
  return Card(static_cast<Tree>(species), picture);
}

std::vector<std::string> AddCard::GetQALine(std::string_view id) const {
  return QuestionEntries(Rows(), id);
}

std::vector<std::string> AddCard::GetQAFromCard(const Card& card) const {
  return GetQALine(CardQuestionId(card));
}

}  // namespace knoll
