#pragma once
// Object is the root of everything the scene owns (game objects and components).
// It carries a life token so that weak references (Ref<T>) read as empty the moment
// the object is destroyed, even though its memory is released only at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A count that moves on whenever the scene tree changes in a way that could change which
// components a frame calls, in which order, or what activeInHierarchy answers: an object or
// a component added, moved or destroyed, an object's active flag set. What is worked out
// from the tree (the frame's list of components, an object's activity) is kept with the
// count it was worked out at, and is good for as long as the count stands still. The tree
// is only changed on the frame thread.
class TreeVersion {
public:
    static uint64_t Now() { return now_; }
    static void Bump() { ++now_; }

private:
    // Never 0, so a count of 0 kept by something new never passes for the current one.
    static inline uint64_t now_ = 1;
};

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment Destroy() ran on this object.
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

    // Engine use: the object is being destroyed; weak references go empty now.
    void MarkDestroyed() {
        life_->alive = false;
        TreeVersion::Bump();
    }

private:
    std::shared_ptr<LifeToken> life_;
};

// A weak reference to a scene object or component. It never dangles: once the object is
// destroyed, Get() returns nullptr and the reference compares equal to an empty one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.Get()), life_(o.Get() ? o.Get()->Life() : nullptr) {}

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // Identity, not liveness: two refs to the same (possibly dead) object are equal.
    bool SameAs(const Ref& o) const { return ptr_ == o.ptr_; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    T* RawUnchecked() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace platform
