#pragma once
// A saved key together with the type it holds and the value it reads as while absent. The store's
// readers and writers take these, so reading a float key as an integer or writing a number into
// a text key does not compile. The game declares each of its keys once, with its limits, in
// state/SavedKeys.def.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tsim {

// A key's name, held by value: a name made from a pattern ("TRAIN_3_BUY") is as cheap to pass
// around as a fixed one, and nothing can dangle.
class KeyName {
public:
    static constexpr size_t kLongest = 47;

    constexpr KeyName(const char* name) : KeyName(std::string_view(name)) {}
    constexpr KeyName(std::string_view name) {
        // Compile-time names are checked by the compiler; a pattern's by its test.
        if (name.size() > kLongest) throw std::length_error("a saved key's name is longer than 47 bytes");
        for (const char c : name) text_[size_++] = c;
    }
    // prefix + the decimal number + suffix, as the key patterns spell them ("LVL_" 3 "_NeedStar").
    static KeyName joined(std::string_view prefix, int number, std::string_view suffix) {
        return KeyName(std::string(prefix) + std::to_string(number) + std::string(suffix));
    }

    constexpr std::string_view view() const { return {text_, size_}; }

private:
    char text_[kLongest + 1] = {};
    size_t size_ = 0;
};

// The value an absent key reads as: a number, or a literal text (null for "").
template <class T>
struct SavedDefault {
    using type = T;
};
template <>
struct SavedDefault<std::string> {
    using type = const char*;
};

template <class T>
class SavedKey {
public:
    using Value = T;
    using Default = typename SavedDefault<T>::type;

    constexpr SavedKey(KeyName name, Default absent = Default{}) : name_(name), absent_(absent) {}

    constexpr std::string_view name() const { return name_.view(); }
    constexpr Default absent() const { return absent_; }
    // For messages, maps and purchase items, which name keys as text.
    operator std::string() const { return std::string(name()); }
    friend constexpr bool operator==(const SavedKey& key, std::string_view name) { return key.name() == name; }
    // Printed by its name, in messages and test reports (a template: only a stream brings <ostream>).
    template <class Stream>
    friend auto operator<<(Stream& out, const SavedKey& key) -> decltype(out << std::string_view()) {
        return out << key.name();
    }

private:
    KeyName name_;
    Default absent_;
};

using IntKey = SavedKey<int>;
using FloatKey = SavedKey<float>;
using TextKey = SavedKey<std::string>;

// An integer key that only the purchase ledger writes (the wallet and the ledger's books). The
// store reads it as any key, but no setter takes it, and it does not turn into an IntKey that one
// would: the ledger writes by the key's name, and every other write is a purchase.
class LedgerKey {
public:
    constexpr explicit LedgerKey(KeyName name) : name_(name) {}

    constexpr std::string_view name() const { return name_.view(); }
    operator std::string() const { return std::string(name()); }
    friend constexpr bool operator==(const LedgerKey& key, std::string_view name) { return key.name() == name; }
    template <class Stream>
    friend auto operator<<(Stream& out, const LedgerKey& key) -> decltype(out << std::string_view()) {
        return out << key.name();
    }

private:
    KeyName name_;
};

}  // namespace tsim
