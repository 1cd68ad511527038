/*
 * Opens the app's key-value store and writes to it, turning standard exceptions into trace lines
 * so that callers carry on without storage.
 */
#include "app/shell/local_store.h"

#include <exception>

#include "app/shell/constants.h"
#include "rt/runtime.h"

namespace app::local_store {

std::shared_ptr<rt::Store> open() {
    try {
        // The name is read at each call, so it follows the current value in Constants.
        return rt::current().stores().open(Constants::SHARED_OBJ_NAME);
    } catch (const std::exception& e) {
        rt::current().trace(std::string("local store: ") + e.what());
        return nullptr;
    }
}

void write(const std::shared_ptr<rt::Store>& store, const std::string& key, nlohmann::json value) {
    // Accepts the null that open returns on failure; the value is then dropped.
    if (!store) return;
    try {
        store->set(key, std::move(value));
        store->flush();  // a failed flush leaves the value in memory only
    } catch (const std::exception& e) {
        rt::current().trace(std::string("local store: ") + e.what());
    }
}

}  // namespace app::local_store
