// Ownership of what a C library hands out: `Owned<SDL_Surface, SDL_FreeSurface>`.
#pragma once

#include <memory>
#include <type_traits>

namespace host {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        if constexpr (std::is_invocable_v<decltype(release), T*>) {
            release(object);
        } else {
            release(&object);  // some libraries want to clear the caller's pointer
        }
    }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace host
