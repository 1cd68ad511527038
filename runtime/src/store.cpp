// Store lookup and the in-memory provider used by tests.
#include "rt/store.h"
#include "store_names.h"

namespace rt {

const nlohmann::json* Store::get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

// A store whose flush copies its contents into the provider's "disk", so that a restart
// sees exactly what was last flushed.
class MemoryStore : public Store {
public:
    MemoryStore(std::string name, MemoryStoreProvider& owner, std::weak_ptr<bool> ownerAlive)
        : Store(std::move(name)), owner_(owner), ownerAlive_(std::move(ownerAlive)) {}

    bool flush() override {
        // The provider may be gone while the app still holds its store.
        if (ownerAlive_.expired() || owner_.failFlush_) return false;
        owner_.disk_[name_] = data_;
        return true;
    }

    void load(const nlohmann::json& contents) { data_ = contents; }

private:
    MemoryStoreProvider& owner_;
    std::weak_ptr<bool> ownerAlive_;
};

std::shared_ptr<Store> MemoryStoreProvider::open(const std::string& name) {
    if (!detail::usableStoreName(name)) return nullptr;
    if (auto it = open_.find(name); it != open_.end()) return it->second;
    auto store = std::make_shared<MemoryStore>(name, *this, alive_);
    if (auto it = disk_.find(name); it != disk_.end()) store->load(it->second);
    open_[name] = store;
    return store;
}

nlohmann::json MemoryStoreProvider::flushed(const std::string& name) const {
    auto it = disk_.find(name);
    return it == disk_.end() ? nlohmann::json() : it->second;
}

void MemoryStoreProvider::restart() { open_.clear(); }

}  // namespace rt
