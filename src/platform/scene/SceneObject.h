#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace tez {

// A node of the scene tree. It owns its children and its components.
class SceneObject final : public Lifetime {
 public:
  explicit SceneObject(std::string name, SceneObject* parent = nullptr);

  SceneObject& AddChild(std::string childName);
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // The first component of that type, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // The enabled components of that type, here and below.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    ForEachEnabled([&](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
  }
  // The first living descendant of that name, or null.
  SceneObject* Find(std::string_view wanted) const;

  SceneObject* Parent() const { return parent; }
  std::vector<SceneObject*> Children() const;

  // An inactive object and all below it are not drawn, touched or updated.
  void SetActive(bool value);
  bool IsActive() const { return active; }

  // The object and all below it are dead at once. Their memory is freed at the end of the frame, so a component may
  // destroy its own object.
  void Destroy();

  Vec2 ToWorld(Vec2 localPoint) const;
  Vec2 WorldPosition() const { return ToWorld({}); }
  Vec2 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
  float WorldRotation() const { return parent ? parent->WorldRotation() + rotation : rotation; }

  std::string name;
  // Relative to the parent. The rotation is in degrees, counter-clockwise.
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;

 private:
  Component& Attach(std::unique_ptr<Component> component);
  void ForEachEnabled(const std::function<void(Component&)>& visit) const;
  bool IsActiveInHierarchy() const;
  void RefreshEnabled();
  void Die();

  SceneObject* parent;
  bool active = true;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
};

}  // namespace tez
