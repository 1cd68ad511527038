#pragma once
// Named key-value stores that outlive a launch. Every opening of one name reaches one shared
// object; flush() makes the writes durable (the old or the new contents survive a crash).
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

class Store {
public:
    virtual ~Store() = default;
    const std::string& name() const { return name_; }
    bool has(const std::string& key) const { return data_.contains(key); }
    const nlohmann::json* get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }
    void remove(const std::string& key) { data_.erase(key); }
    const nlohmann::json& data() const { return data_; }
    // Writes the whole store; false when it could not be written (the caller may ignore it).
    virtual bool flush() = 0;

protected:
    explicit Store(std::string name) : name_(std::move(name)), data_(nlohmann::json::object()) {}
    std::string name_;
    nlohmann::json data_;
};

class StoreProvider {
public:
    virtual ~StoreProvider() = default;
    // The shared store of that name, loaded on first opening (an unreadable or malformed file
    // counts as empty). Null only when the name itself is unusable.
    virtual std::shared_ptr<Store> open(const std::string& name) = 0;
};

// Stores as JSON files in a directory (the XDG data directory on the desktop).
class FileStoreProvider : public StoreProvider {
public:
    explicit FileStoreProvider(std::string directory);
    std::shared_ptr<Store> open(const std::string& name) override;
    const std::string& directory() const { return dir_; }
    // $XDG_DATA_HOME/<app> or ~/.local/share/<app>.
    static std::string defaultDirectory(const std::string& appFolder);

private:
    std::string dir_;
    std::map<std::string, std::shared_ptr<Store>> open_;
};

// Stores in memory, for tests; `failFlush` makes every flush report failure. Contents
// survive re-opening through the same provider, which is how tests model a restart.
class MemoryStoreProvider : public StoreProvider {
public:
    std::shared_ptr<Store> open(const std::string& name) override;
    void setFailFlush(bool f) { failFlush_ = f; }
    // What the last successful flush of a store wrote (null if never flushed).
    nlohmann::json flushed(const std::string& name) const;
    // Drops the live objects, keeping only flushed contents: the next launch's view.
    void restart();

private:
    friend class MemoryStore;
    std::map<std::string, std::shared_ptr<Store>> open_;
    std::map<std::string, nlohmann::json> disk_;
    bool failFlush_ = false;
    // Lets a store that outlives its provider see that its flushes can no longer land.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
