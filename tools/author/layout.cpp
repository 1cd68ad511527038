/*
 * Walks the layout JSON one key or index at a time, carrying the path walked so far, so that a
 * missing or mistyped entry is reported by its place in the file. Nodes point into one document
 * and share its ownership, so a child may outlive the node it came from.
 */
#include "layout.h"

#include "sources.h"

namespace author {

const Json& LayoutNode::field(const std::string& key) const {
    if (!has(key)) throw SourceError(path_ + ": no \"" + key + "\"");
    return (*at_)[key];
}

LayoutNode LayoutNode::operator[](const std::string& key) const {
    return LayoutNode(root_, &field(key), path_ + "." + key);
}

LayoutNode LayoutNode::operator[](size_t i) const {
    const std::string where = path_ + "[" + std::to_string(i) + "]";
    if (!at_->is_array() || i >= at_->size()) throw SourceError(where + ": no such entry");
    return LayoutNode(root_, &(*at_)[i], where);
}

double LayoutNode::num(const std::string& key) const {
    const Json& v = field(key);
    if (!v.is_number()) throw SourceError(path_ + "." + key + ": must be a number");
    return v.get<double>();
}

std::string LayoutNode::str(const std::string& key) const { return (*this)[key].str(); }

std::string LayoutNode::str() const {
    if (!at_->is_string()) throw SourceError(path_ + ": must be a text or a colour");
    return at_->get<std::string>();
}

// Rules are tried in file order, so "upTo" must rise: with rules upTo 3, upTo 8 and a last one
// without, n = 5 takes the second and n = 9 the last.
LayoutNode LayoutNode::ruleFor(int n) const {
    for (size_t i = 0; i < size(); ++i) {
        LayoutNode rule = (*this)[i];
        if (!rule.has("upTo") || n <= rule.num("upTo")) return rule;
    }
    throw SourceError(path_ + ": the last rule must have no \"upTo\"");
}

PadSpec LayoutNode::pad(const std::string& fill) const {
    PadSpec p;
    p.w = num("w");
    p.h = num("h");
    p.r = num("r");
    p.fill = fill.empty() ? str("fill") : fill;
    if (has("line")) p.line = str("line");
    if (has("icon")) p.icon = str("icon");
    return p;
}

LayoutNode loadLayout(const std::string& path, const Style& style) {
    auto root = std::make_shared<Json>(readJson(path));
    style.resolve(*root, path);
    // A path without a slash is kept whole, since npos + 1 is 0.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return LayoutNode(root, root.get(), name);
}

}  // namespace author
