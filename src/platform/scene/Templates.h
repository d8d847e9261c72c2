#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

class SceneObject;

// A named recipe for an object or a whole scene. Defining one at namespace scope registers it:
//
//   const Template kTemplate("GamePiece", [](SceneObject& object) { object.Add<TezGamePiece>(); });
class Template {
 public:
  enum class Kind { Object, Scene };

  Template(std::string name, std::function<void(SceneObject&)> build, Kind kind = Kind::Object);
  Template(const Template&) = delete;
  ~Template();

  // Null when there is none of that name.
  static const Template* Find(std::string_view name);
  static std::vector<std::string> SceneNames();

  const std::string name;
  const std::function<void(SceneObject&)> build;
  const Kind kind;
};

// Builds the named template as a new child of `parent`. Null when there is none of that name.
SceneObject* Instantiate(std::string_view name, SceneObject& parent);

}  // namespace tez
