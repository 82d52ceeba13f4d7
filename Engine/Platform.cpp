/*
 * Keeps callbacks in a map keyed by name and signature joined, so overloads coexist and a repeated
 * pair replaces the earlier one.
 */
#include "Platform.h"

namespace engine {

void MethodTable::add(const std::string& name, const std::string& signature, Method method) {
    methods[name + signature] = std::move(method);
}

const MethodTable::Method* MethodTable::find(const std::string& name, const std::string& signature) const {
    const auto found = methods.find(name + signature);
    return found == methods.end() ? nullptr : &found->second;
}

}  // namespace engine
