// The account that the guarantee was turned on with, and the one that is signed in to the product.
#pragma once

#include <string>

namespace vo {

struct Account {
  std::wstring id;
  std::wstring email;

  [[nodiscard]] bool IsComplete() const noexcept { return !id.empty() && !email.empty(); }
};

// The product goes on naming an account after it has signed out.
struct ProductAccount : Account {
  bool signedIn = false;
};

enum class AccountMatch { kSame, kSameWithNewEmail, kDifferent };

// Two accounts count as the same unless they are known to differ.
[[nodiscard]] AccountMatch CompareAccounts(const Account& stored,
                                           const ProductAccount& product) noexcept;

// What cannot be read is empty.
[[nodiscard]] ProductAccount GetSignedInAccount() noexcept;

}  // namespace vo
