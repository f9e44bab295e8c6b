/*
 * Translates between product ids, types, display names, version numbers and the codes derived from
 * them. The functions work on their arguments and constant tables alone, so they share no changing
 * state and can be called in any order. Unknown input gets a fallback, such as "OTH", "other" or
 * an empty ShortCode, rather than an error.
 */
#include "runtime/product/Edition.h"

#include <algorithm>
#include <cwchar>

#include "support/Text.h"

namespace vo {
namespace {

using enum ProductType;

// The id and the code are separate vocabularies and may differ by more than case: "tomn" goes with
// "OMN", and "tqs" with "KVNS".
struct Edition {
  ProductType type;
  std::wstring_view id;
  const wchar_t* code;
};

constexpr Edition kEditions[] = {
    {kProductTgd, L"tgd", L"TGD"},    {kProductTnz, L"tnz", L"TNZ"},
    {kProductTomn, L"tomn", L"OMN"},  {kProductTsh, L"tsh", L"TSH"},
    {kProductTspl, L"tspl", L"TSPL"}, {kProductTqs, L"tqs", L"KVNS"},
};

struct NamedProduct {
  std::wstring_view name;
  std::wstring_view code;
};

// These codes are the ids in capitals, not the edition codes: "TOMN" here, "OMN" in kEditions. The
// whole name has to match, so each variant needs its own row.
constexpr NamedProduct kNamedProducts[] = {
    {L"Talvor Netshield", L"TNZ"},     {L"Talvor Omni", L"TOMN"},
    {L"Talvor Omni Premier", L"TOMN"}, {L"Talvor Shield", L"TSH"},
    {L"Talvor Shield Plus", L"TSPL"},  {L"Talvor Keyvane", L"TQS"},
};

constexpr uint32_t kYearOfVersionZero = 1993;
constexpr uint32_t kFirstTnzVersionWithYear = 17;
constexpr uint32_t kFirstNumberedTomnVersion = 4;

constexpr uint32_t kVendorChannel = 0x10;
constexpr uint32_t kSosChannel = 0x40;
constexpr uint32_t kOemChannels = 0x80 | 0x200;
constexpr size_t kLongestChannel = 8;

const Edition* FindEdition(ProductType type) noexcept {
  const auto* found = std::ranges::find(kEditions, type, &Edition::type);
  return found == std::end(kEditions) ? nullptr : found;
}

uint32_t LeadingNumber(std::wstring_view text) {
  // wcstol needs a terminator, which a view into a longer text lacks, hence the copy. Text without
  // a leading number gives 0.
  return static_cast<uint32_t>(std::wcstol(std::wstring{text}.c_str(), nullptr, 10));
}

}  // namespace

ProductType ProductTypeOf(std::wstring_view productId) noexcept {
  const auto* found = std::ranges::find(kEditions, productId, &Edition::id);
  return found == std::end(kEditions) ? kProductTspl : found->type;
}

const wchar_t* EditionCodeOf(ProductType type) noexcept {
  const Edition* edition = FindEdition(type);
  return edition ? edition->code : L"OTH";
}

// For example, kProductTqs 5 gives "tqs", "v5", "tqsv5"; kProductTomn 21 gives "tomn", "21",
// "tomnv21", and 3 gives "tomn" with no version; kProductTnz 16 gives "tnz1", and 17 gives
// "tnz2010", from 1993 + 17.
ShortCode ShortCodeOf(ProductType type, uint32_t majorVersion) {
  const Edition* edition = FindEdition(type);
  if (!edition) return {};
  const std::wstring code{edition->id};
  const std::wstring number = std::to_wstring(majorVersion);

  if (type == kProductTqs) return {code, L"v" + number, code + L"v" + number};
  if (type == kProductTomn) {
    if (majorVersion < kFirstNumberedTomnVersion) return {code, L"", code};
    return {code, number, code + L"v" + number};
  }
  const bool hasYear = type != kProductTnz || majorVersion >= kFirstTnzVersionWithYear;
  const std::wstring version = hasYear ? std::to_wstring(kYearOfVersionZero + majorVersion) : L"1";
  return {code, version, code + version};
}

std::wstring_view ProductCodeOfName(std::wstring_view name) noexcept {
  for (const NamedProduct& product : kNamedProducts) {
    if (EqualsNoCase(product.name, name)) return product.code;
  }
  return L"other";
}

std::wstring ChannelOf(uint32_t channelFlags, std::wstring_view vendorId) {
  // The order decides when several flags are set: 0x40 with 0x80 is "sos". Either OEM bit is
  // enough. A vendor id is used only with 0x10, cut to its first eight characters.
  if (channelFlags & kSosChannel) return L"sos";
  if (channelFlags & kOemChannels) return L"oem";
  if (!(channelFlags & kVendorChannel) || vendorId.empty()) return L"retail";
  return std::wstring{vendorId.substr(0, kLongestChannel)};
}

Version ParseVersion(std::wstring_view text) {
  const std::vector<std::wstring_view> numbers = Split(text, L'.');
  return {.major = numbers.empty() ? 0 : LeadingNumber(numbers[0]),
          .minor = numbers.size() < 2 ? 0 : LeadingNumber(numbers[1])};
}

}  // namespace vo
