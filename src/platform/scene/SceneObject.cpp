/*
 * Keeps the scene tree and carries activity, death and coordinates through it. A component is
 * enabled only while its object and all ancestors are active and alive, so a change of either is
 * passed down the subtree. Destroying first marks everything below as dead, then hands the memory
 * to the engine's graveyard, which lets running callbacks finish on valid objects.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace tez {

SceneObject::SceneObject(std::string name, SceneObject* parent) : name(std::move(name)), parent(parent) {
  // A child added to a dead parent is born dead, so it never becomes active.
  if (parent && !parent->IsAlive()) EndLifetime();
}

SceneObject& SceneObject::AddChild(std::string childName) {
  return *children.emplace_back(std::make_unique<SceneObject>(std::move(childName), this));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.sceneObject = this;
  if (!IsAlive()) added.EndLifetime();
  // Enabled already in Awake, so that it can start routines and hear events.
  added.enabled = IsActiveInHierarchy();
  added.Awake();
  // Read again, because Awake may have changed it.
  if (added.enabled) {
    Engine::Current().starting.emplace_back(added);
    added.OnEnable();
  }
  return added;
}

// Visits an object's own components before its children. The visitor must not add or remove
// either, as the loops run over the live vectors; FindAll therefore only collects.
void SceneObject::ForEachEnabled(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components) {
    if (component->IsEnabled()) visit(*component);
  }
  for (const auto& child : children) child->ForEachEnabled(visit);
}

// Searches depth first: a match below the first child wins over a second child of that name.
SceneObject* SceneObject::Find(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (SceneObject* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> result;
  result.reserve(children.size());
  for (const auto& child : children) result.push_back(child.get());
  return result;
}

void SceneObject::SetActive(bool value) {
  if (active == value) return;
  active = value;
  RefreshEnabled();
}

bool SceneObject::IsActiveInHierarchy() const {
  return active && IsAlive() && (!parent || parent->IsActiveInHierarchy());
}

void SceneObject::RefreshEnabled() {
  // By index and over a copy: the callbacks may add components and add or destroy children.
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->SetEnabled(IsActiveInHierarchy());
  for (SceneObject* child : Children()) child->RefreshEnabled();
}

void SceneObject::Destroy() {
  if (!IsAlive()) return;
  // Comes before the search below, because callbacks run by Die may change the parent's list of
  // children.
  Die();
  if (!parent) return;
  const auto entry = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
  Engine::Current().graveyard.push_back(std::move(*entry));
  parent->children.erase(entry);
}

void SceneObject::Die() {
  if (!IsAlive()) return;
  // Ending the lifetime first makes a Destroy call from a callback return at once.
  EndLifetime();
  for (SceneObject* child : Children()) child->Die();
  for (std::size_t i = components.size(); i-- > 0;) {
    Component& component = *components[i];
    component.SetEnabled(false);
    component.OnDestroy();
    // Comes last, so weak pointers to the component still work during its callbacks.
    component.EndLifetime();
  }
}

Vec2 SceneObject::ToWorld(Vec2 localPoint) const {
  // Scales, turns, then shifts: with scale 2, rotation 90 and position (1, 0), the point (1, 0)
  // becomes (2, 0), (0, 2) and then (1, 2).
  const Vec2 inParent = position + (localPoint * scale).Rotated(rotation);
  return parent ? parent->ToWorld(inParent) : inParent;
}

}  // namespace tez
