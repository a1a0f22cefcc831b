#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;

namespace knoll {

/// Pictures and text assets by path, loaded when first needed and shared. What a scene loaded is released
/// when that scene unloads; an object kept across loads keeps what it holds, since every holder shares it.
///
/// A picture P is `<asset dir>/P.png`; its pivot and pixels per unit come from the row of P in
/// `<asset dir>/sprites.csv` (a centre pivot and 128 pixels a unit without one). A text asset P is
/// `<asset dir>/P.csv`.
class Resources : public System {
 public:
  Resources(World& world, SDL_Renderer* renderer, std::filesystem::path assetDir);
  ~Resources() override;

  /// The resources of a world's run, or null when none were made.
  static Resources* Of(World& world);

  /// The picture at that path for a holder in that scene (-1: kept across loads). A missing picture is
  /// reported through onMissing and gives an empty sprite.
  Sprite Picture(std::string_view path, int scene);
  /// The text asset at that path, or null (reported through onMissing) when it is missing.
  std::shared_ptr<const std::string> Text(std::string_view path, int scene);

  /// Hears every missing picture or text, by path.
  std::function<void(const std::string&)> onMissing;

  void SceneUnloaded(int scene) override;
  std::size_t LoadedCount() const;

 private:
  struct Metrics {
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 128;
  };
  template <class T>
  struct Cache {
    std::map<std::string, std::weak_ptr<T>, std::less<>> byPath;
    std::map<int, std::vector<std::shared_ptr<T>>> heldByScene;
    std::shared_ptr<T> Find(std::string_view path, int scene);
    void Keep(const std::string& path, const std::shared_ptr<T>& item, int scene);
  };

  void ReadSpriteTable();
  void Missing(const std::string& path);

  World& world_;
  SDL_Renderer* renderer_;
  std::filesystem::path assetDir_;
  bool tableRead_ = false;  // the table is read at the first picture, once the assets are in place
  std::map<std::string, Metrics, std::less<>> metrics_;
  Cache<Texture> textures_;
  Cache<const std::string> texts_;
};

}  // namespace knoll
