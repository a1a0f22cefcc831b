#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace knoll {

class Object;
class World;

/// The garden's templates by path ("Trees/ginkgo"): each builds its object tree inside one batch.
struct GardenTemplatesState {
  std::map<std::string, std::function<Object&(World&)>, std::less<>> builders;
};

void RegisterTemplate(World& world, std::string path, std::function<Object&(World&)> builder);
bool TemplateExists(World& world, std::string_view path);
/// A new copy of the template, whole before its first step; null when no template has that path.
Object* Instantiate(World& world, std::string_view path);
/// The same, placed under `parent` as its last child, such as a sparkle on a panel.
Object* InstantiateUnder(World& world, std::string_view path, Object& parent);

}  // namespace knoll
