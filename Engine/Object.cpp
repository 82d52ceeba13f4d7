#include "Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::shared_ptr<Object>> pool;

}  // namespace

void autorelease(Object* object) {
    auto owner = object->weak_from_this().lock();
    pool.push_back(owner ? std::move(owner) : std::shared_ptr<Object>(object));
}

void drainAutoreleased() {
    // A destructor may add to the pool.
    while (!pool.empty()) std::exchange(pool, {});
}

}  // namespace engine
