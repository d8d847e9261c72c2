#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Members.h"

namespace tez {

// Base of the documents in the preference store. A document T lists its Members, names its kModelKey, and may hide
// PreSave and PostLoad with its own. Its source file includes TezModelStorage.h and says
//
//   template class TezModel<T>;
//
// which keeps the JSON library out of the headers. A sensitive document is stored compressed and never logged.
template <class T>
class TezModel {
 public:
  // A fresh document when nothing readable is stored.
  static T Load(bool sensitive = false, std::string_view key = {});
  static std::optional<T> TryLoad(bool sensitive = false, std::string_view key = {});

  void Save(bool sensitive = false, std::string_view key = {});
  // Deletes the last key given to Save, or else kModelKey.
  void Delete() const;

  // The JSON text.
  std::string ToString() const;

  void PreSave() {}
  // Not run on a fresh document.
  void PostLoad() {}

 private:
  std::string modelKey;
};

// The base of the remote configuration's documents, which are stored like any other.
template <class T>
using Model = TezModel<T>;

}  // namespace tez
