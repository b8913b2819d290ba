#pragma once

namespace platform {

/// A part of the running game that exists once. It registers itself in `Instance` while it lives.
template <class Self>
class Component {
public:
    static inline Self* Instance = nullptr;

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

protected:
    // Only the address is taken here, while `Self` is still being constructed.
    __attribute__((no_sanitize("vptr"))) Component() { Instance = static_cast<Self*>(this); }
    ~Component() { Instance = nullptr; }
};

} // namespace platform
