#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace tsim {

class Object;

// Shared between an object and every handle to it; cleared when the object dies.
struct Lifeline {
    Object* target = nullptr;
};

// Base of scene objects and components: anything a Ref<T> can point at.
class Object {
public:
    Object() : life_(std::make_shared<Lifeline>(Lifeline{this})) {}
    virtual ~Object() { life_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Lifeline>& lifeline() const { return life_; }

private:
    std::shared_ptr<Lifeline> life_;
};

// A weak handle that reads as null once its target is destroyed, so references held
// across a Destroy or a scene change never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? p->lifeline() : nullptr), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_ && life_->target ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::shared_ptr<Lifeline> life_;
    T* ptr_ = nullptr;
};

}  // namespace tsim
