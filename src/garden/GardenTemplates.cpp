/*
 * Stores each builder in the world's own state, so two worlds do not share templates, and builds a
 * copy by running the builder; registering a path again replaces its builder.
 */
#include "garden/GardenTemplates.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

void RegisterTemplate(World& world, std::string path, std::function<Object&(World&)> builder) {
  world.Statics<GardenTemplatesState>().builders[std::move(path)] = std::move(builder);
}

bool TemplateExists(World& world, std::string_view path) {
  const auto& builders = world.Statics<GardenTemplatesState>().builders;
  return builders.find(path) != builders.end();
}

Object* Instantiate(World& world, std::string_view path) {
  const auto& builders = world.Statics<GardenTemplatesState>().builders;
  const auto it = builders.find(path);
  if (it == builders.end()) return nullptr;
  // The batch is opened before the builder runs and closes on return, after the whole tree stands.
  World::Batch batch(world);
  return &it->second(world);
}

Object* InstantiateUnder(World& world, std::string_view path, Object& parent) {
  Object* copy = Instantiate(world, path);
  // With an unknown path the parent is left untouched.
  if (copy) copy->SetParent(&parent, false);
  return copy;
}

}  // namespace knoll
