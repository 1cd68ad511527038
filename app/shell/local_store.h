#pragma once
// The app's one local store (name Constants::SHARED_OBJ_NAME, keys "lang" and "arrBookMe").
// Every failure of the store is swallowed: the app goes on with what it has in memory.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "rt/store.h"

namespace app::local_store {

inline const std::string KEY_LANG = "lang";
inline const std::string KEY_BOOKMARKS = "arrBookMe";

// The shared store, or null when it cannot be opened.
std::shared_ptr<rt::Store> open();
// Writes one key and flushes at once; a failed write or flush is ignored.
void write(const std::shared_ptr<rt::Store>& store, const std::string& key, nlohmann::json value);

}  // namespace app::local_store
