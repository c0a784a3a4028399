#pragma once
#include <string>
#include <string_view>

namespace tsim {

// A saved key that only the purchase ledger writes (the wallet and the ledger's books). The
// store reads it as any key, but its setters refuse it at compile time: the ledger writes by
// the key's name, and every other write is a purchase.
class LedgerKey {
public:
    constexpr explicit LedgerKey(const char* name) : name_(name) {}
    constexpr std::string_view name() const { return name_; }
    constexpr operator std::string_view() const { return name_; }
    operator std::string() const { return name_; }
    friend bool operator==(LedgerKey a, std::string_view b) { return a.name() == b; }

private:
    const char* name_;
};

}  // namespace tsim
