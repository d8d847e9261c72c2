/*
 * Keeps a registry of templates by name, filled by their constructors, and builds objects from it.
 */
#include "platform/scene/Templates.h"

#include <map>

#include "platform/scene/SceneObject.h"

namespace tez {
namespace {

auto& Registry() {
  // A local static exists as soon as the first template registers, whatever the order in which
  // source files are initialised. The transparent comparison allows lookup by string_view.
  static std::map<std::string, const Template*, std::less<>> templates;
  return templates;
}

}  // namespace

Template::Template(std::string name, std::function<void(SceneObject&)> build, Kind kind)
    : name(std::move(name)), build(std::move(build)), kind(kind) {
  // The parameter has been moved from, hence the member.
  Registry()[this->name] = this;
}

Template::~Template() { Registry().erase(name); }

const Template* Template::Find(std::string_view name) {
  const auto entry = Registry().find(name);
  return entry == Registry().end() ? nullptr : entry->second;
}

std::vector<std::string> Template::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, blueprint] : Registry()) {
    if (blueprint->kind == Kind::Scene) names.push_back(name);
  }
  return names;
}

SceneObject* Instantiate(std::string_view name, SceneObject& parent) {
  const Template* blueprint = Template::Find(name);
  if (!blueprint) return nullptr;
  SceneObject& object = parent.AddChild(blueprint->name);
  // The object is already in the tree here, so components added by the recipe wake with a parent.
  blueprint->build(object);
  return &object;
}

}  // namespace tez
