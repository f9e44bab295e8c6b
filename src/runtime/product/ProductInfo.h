// Which product is installed, and in which language, country and sales channel it runs.
//
// A value is read when it is first asked for and then kept for the life of the library, unless its
// comment says otherwise. Any thread may ask. A text that cannot be had is empty.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace vo {

// The branded name, or the registry's while the product configuration cannot be read.
[[nodiscard]] std::wstring GetProductName();
// Not the caller's to destroy. Null when it cannot be had.
[[nodiscard]] HICON GetProductIcon() noexcept;

// S_OK also when the machine has none; `id` then stays as it was.
HRESULT GetMachineId(std::wstring& id) noexcept;

// "tqsv5", and its two parts; E_FAIL when either is empty.
[[nodiscard]] std::wstring GetProductShortCode();
[[nodiscard]] HRESULT GetProductCodeAndVersion(std::wstring& code, std::wstring& version) noexcept;

// 0 when unknown.
[[nodiscard]] uint32_t GetProductMajorVersion() noexcept;
// The name of the install-cache folder: "22.5.0.10".
[[nodiscard]] std::wstring GetVersionFolder();
// Of the library's own resources: "0901" for English (United States).
[[nodiscard]] std::wstring GetUiLanguageCode();

// "TSPL", "KVNS" and their like; "OTH" when unknown. Worked out anew each time.
[[nodiscard]] const wchar_t* GetEditionCode() noexcept;

// What the product's web addresses say of it, by the names of the parameters.
struct UrlParameters {
  std::wstring prt;     // edition code
  std::wstring ver;     // version folder
  std::wstring geo;     // "DE"
  std::wstring locale;  // "de_DE"
  std::wstring chn;     // sales channel
};

// Fills prt, ver, then locale and geo, then chn, and stops at the first failure. The locale stays
// that of the first call, whatever nation a later one names.
HRESULT GetUrlParameters(GEOID nation, UrlParameters& parameters) noexcept;

[[nodiscard]] bool IsStandaloneKeyvane() noexcept;

// These ask their source each time, and are false on any failure.
[[nodiscard]] bool IsKeyvaneVjLayout() noexcept;
[[nodiscard]] bool IsTgdProductInstalled() noexcept;
[[nodiscard]] bool IsPartnerEdition() noexcept;
[[nodiscard]] bool HasProductAttribute3() noexcept;
[[nodiscard]] bool HasProductAttribute5() noexcept;
[[nodiscard]] bool HasProductAttribute7() noexcept;

}  // namespace vo
