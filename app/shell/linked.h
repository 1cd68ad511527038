#pragma once
// Making linked classes. A display object's weak handle exists only once a shared_ptr owns
// it, so listeners that a class must register "at construction" go in an optional
// `constructed()` member, which the factory calls right after make_shared.
#include <memory>
#include <string>

#include "rt/library.h"

namespace app {

template <class T>
std::shared_ptr<rt::DisplayObject> makeLinked(const rt::SymbolInit& init) {
    auto obj = std::make_shared<T>(init);
    if constexpr (requires(T& t) { t.constructed(); }) obj->constructed();
    return obj;
}

template <class T>
void link(rt::ClassRegistry& registry, const std::string& linkage) {
    registry.add(linkage, &makeLinked<T>);
}

}  // namespace app
