// The product's Chrome extensions. The id of its toolbar extension is a setting.
#pragma once

namespace vo {

inline constexpr wchar_t kSafeSearchExtensionId[] = L"fadjpmkgchobelinjhpamfckgdonbiem";
inline constexpr wchar_t kSecondSafeSearchExtensionId[] = L"mcepnjadkfohlbgiajdkpnhemcbofglj";
inline constexpr wchar_t kHomePageExtensionId[] = L"kdmhpnaefclgiobjjcakdfemopinhbge";
inline constexpr wchar_t kSecondHomePageExtensionId[] = L"bnjhcgaplkfmeoidhjcbpmlafkogndie";
inline constexpr wchar_t kCompanionExtensionId[] = L"oplkcemdjfhgbnaiopedckmgjaihlbnp";

}  // namespace vo
