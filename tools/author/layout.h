#pragma once
// The page layouts of assets/layout/pages.json, read by key. Colours are palette names resolved
// on loading; a key the tool reads and the file lacks is a source error naming its path.
#include <memory>
#include <string>

#include "art.h"
#include "model.h"
#include "style.h"

namespace author {

class LayoutNode {
public:
    LayoutNode(std::shared_ptr<const Json> root, const Json* at, std::string path)
        : root_(std::move(root)), at_(at), path_(std::move(path)) {}

    LayoutNode operator[](const std::string& key) const;
    LayoutNode operator[](size_t i) const;
    size_t size() const { return at_->size(); }
    bool has(const std::string& key) const { return at_->is_object() && at_->contains(key); }

    double num(const std::string& key) const;
    int whole(const std::string& key) const { return static_cast<int>(num(key)); }
    std::string str(const std::string& key) const;
    // This node itself as a colour or text.
    std::string str() const;
    const Json& json() const { return *at_; }
    const std::string& path() const { return path_; }

    // The first of a list of rules whose "upTo" `n` does not pass; the last rule, without
    // "upTo", takes the rest.
    LayoutNode ruleFor(int n) const;
    // A pad of this node's w, h, r, fill (or `fill` where given) and, where given, line and icon.
    PadSpec pad(const std::string& fill = "") const;

private:
    const Json& field(const std::string& key) const;

    std::shared_ptr<const Json> root_;
    const Json* at_;
    std::string path_;
};

// Reads `path`, resolving its "$name" values with `style`.
LayoutNode loadLayout(const std::string& path, const Style& style);

}  // namespace author
