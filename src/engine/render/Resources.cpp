/*
 * Loads pictures and texts on first request and shares them through two caches. In each, weak
 * pointers by path serve lookup, while strong pointers by scene keep items alive. Picture and Text
 * try Find first, then load the file and Keep it; SceneUnloaded drops a scene's strong pointers.
 * The constructor publishes the object in the world's statics, where Of finds it.
 */
#include "engine/render/Resources.h"

#include <fstream>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/store/Csv.h"

namespace knoll {
namespace {

constexpr const char* kSpriteTable = "sprites.csv";
constexpr std::size_t kSpriteColumns = 6;  // path,width,height,pivot_x,pivot_y,pixels_per_unit

struct ResourcesSlot {
  Resources* resources = nullptr;
};

bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = std::move(all).str();
  return true;
}

/// A number of the table, or the fallback when the cell is not one.
float NumberOr(const std::string& cell, float fallback) {
  try {
    std::size_t used = 0;
    const float value = std::stof(cell, &used);
    // The whole cell must be a number: "64px" stops after 2 of 4 characters and gives the
    // fallback. Text without a number, or out of range, makes stof throw.
    return used == cell.size() ? value : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

Texture::~Texture() {
  // SDL_DestroyRenderer frees its textures too, so a Texture with a handle must go before its
  // renderer does.
  if (handle_) SDL_DestroyTexture(handle_);
}

template <class T>
std::shared_ptr<T> Resources::Cache<T>::Find(std::string_view path, int scene) {
  auto it = byPath.find(path);
  if (it == byPath.end()) return nullptr;
  std::shared_ptr<T> item = it->second.lock();
  // A hit is also held for the asking scene, so an item loaded by scene 1 and found by scene 2
  // outlives the unloading of scene 1. An expired entry gives null, and the caller loads again.
  if (item) Keep(it->first, item, scene);
  return item;
}

template <class T>
void Resources::Cache<T>::Keep(const std::string& path, const std::shared_ptr<T>& item, int scene) {
  byPath[path] = item;
  auto& held = heldByScene[scene];
  for (const auto& h : held)
    if (h == item) return;
  held.push_back(item);
}

Resources::Resources(World& world, SDL_Renderer* renderer, std::filesystem::path assetDir)
    : world_(world), renderer_(renderer), assetDir_(std::move(assetDir)) {
  world_.Statics<ResourcesSlot>().resources = this;
  world_.AddSystem(*this);
}

Resources::~Resources() {
  world_.RemoveSystem(*this);
  auto& slot = world_.Statics<ResourcesSlot>();
  // A later Resources may have taken the slot, and its entry must stay.
  if (slot.resources == this) slot.resources = nullptr;
}

Resources* Resources::Of(World& world) {
  return world.Statics<ResourcesSlot>().resources;
}

void Resources::ReadSpriteTable() {
  // Set before the read, so a missing table is not tried again at every picture.
  tableRead_ = true;
  std::string text;
  if (!ReadFile(assetDir_ / kSpriteTable, text)) return;
  const auto rows = platform::ParseCsv(text);
  for (std::size_t i = 1; i < rows.size(); ++i) {  // row 0 is the header
    const auto& row = rows[i];
    if (row.size() < kSpriteColumns || row[0].empty()) continue;
    Metrics m;
    m.pivot = {NumberOr(row[3], 0.5f), NumberOr(row[4], 0.5f)};
    const float ppu = NumberOr(row[5], 128);
    // SizeInUnits divides by this value, so it must stay above zero.
    m.pixelsPerUnit = ppu > 0 ? ppu : 128;
    metrics_[row[0]] = m;
  }
}

void Resources::Missing(const std::string& path) {
  std::fprintf(stderr, "missing asset: %s\n", path.c_str());
  if (onMissing) onMissing(path);
}

Sprite Resources::Picture(std::string_view path, int scene) {
  if (!tableRead_) ReadSpriteTable();
  Sprite sprite;
  sprite.path = path;
  // The cache holds textures, not sprites, so the metrics are filled in on hits as well.
  if (auto m = metrics_.find(path); m != metrics_.end()) {
    sprite.pivot = m->second.pivot;
    sprite.pixelsPerUnit = m->second.pixelsPerUnit;
  }
  sprite.texture = textures_.Find(path, scene);
  if (sprite.texture) return sprite;

  const std::filesystem::path file = assetDir_ / (std::string(path) + ".png");
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), IMG_GetError());
    Missing(sprite.path);
    // Nothing is cached on failure, so each further request tries the file and reports it again.
    return sprite;
  }
  // Without a renderer the Texture has a null handle but keeps its size, so the sprite is not
  // empty and can still be measured.
  SDL_Texture* handle = renderer_ ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (handle)
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  else if (renderer_)
    std::fprintf(stderr, "%s: no texture: %s\n", file.c_str(), SDL_GetError());
  sprite.texture = std::make_shared<Texture>(handle, surface->w, surface->h);
  SDL_FreeSurface(surface);
  textures_.Keep(sprite.path, sprite.texture, scene);
  return sprite;
}

std::shared_ptr<const std::string> Resources::Text(std::string_view path, int scene) {
  if (auto found = texts_.Find(path, scene)) return found;
  std::string text;
  if (!ReadFile(assetDir_ / (std::string(path) + ".csv"), text)) {
    Missing(std::string(path));
    return nullptr;
  }
  auto shared = std::make_shared<const std::string>(std::move(text));
  texts_.Keep(std::string(path), shared, scene);
  return shared;
}

void Resources::SceneUnloaded(int scene) {
  textures_.heldByScene.erase(scene);
  texts_.heldByScene.erase(scene);
  // Runs after the strong pointers are dropped, so items that only this scene held have expired by
  // now. Those held elsewhere keep their entry and can be found again.
  std::erase_if(textures_.byPath, [](const auto& entry) { return entry.second.expired(); });
  std::erase_if(texts_.byPath, [](const auto& entry) { return entry.second.expired(); });
}

std::size_t Resources::LoadedCount() const {
  std::size_t count = 0;
  // Expired entries stay in the map until the next unload, so they are left out of the count.
  for (const auto& [path, item] : textures_.byPath) count += item.expired() ? 0 : 1;
  for (const auto& [path, item] : texts_.byPath) count += item.expired() ? 0 : 1;
  return count;
}

}  // namespace knoll
