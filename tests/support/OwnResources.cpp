#include "tests/support/OwnResources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "support/Encoding.h"
#include "support/Files.h"
#include "support/Handles.h"

namespace vo {
namespace {

namespace fs = std::filesystem;

// Strings are kept in blocks of sixteen, each a length and its characters.
constexpr UINT kStringsPerBlock = 16;
using StringBlock = std::array<std::wstring, kStringsPerBlock>;

// A resource is replaced only in the language in which it is there; new ones are neutral.
LANGID LanguageOf(HMODULE module, const wchar_t* type, const wchar_t* name) {
  LANGID found = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
  EnumResourceLanguagesW(
      module, type, name,
      [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) -> BOOL {
        *reinterpret_cast<LANGID*>(found) = language;
        return FALSE;
      },
      reinterpret_cast<LONG_PTR>(&found));
  return found;
}

StringBlock ReadBlock(HMODULE module, WORD block, LANGID language) {
  StringBlock strings;
  HRSRC resource = FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(block), language);
  if (!resource) return strings;
  const auto* at = static_cast<const wchar_t*>(LockResource(LoadResource(module, resource)));
  const wchar_t* end = at + SizeofResource(module, resource) / sizeof(wchar_t);
  for (std::wstring& text : strings) {
    if (at >= end) break;
    const size_t length = *at++;
    text.assign(at, std::min<size_t>(length, end - at));
    at += text.size();
  }
  return strings;
}

std::string BytesOf(const StringBlock& strings) {
  std::wstring packed;
  for (const std::wstring& text : strings) {
    packed += static_cast<wchar_t>(text.size());
    packed += text;
  }
  return {reinterpret_cast<const char*>(packed.data()), packed.size() * sizeof(wchar_t)};
}

void Fail(const std::wstring& path, const char* step) {
  throw std::runtime_error{std::string{step} + " " + ToUtf8(path) + ": error " +
                           std::to_string(GetLastError())};
}

}  // namespace

OwnResources& OwnResources::String(UINT id, std::wstring text, std::wstring module) {
  m_edits.push_back({.module = std::move(module),
                     .type = RT_STRING,
                     .id = static_cast<WORD>(id),
                     .text = std::move(text)});
  return *this;
}

OwnResources& OwnResources::Data(WORD id, std::string bytes, std::wstring module) {
  m_edits.push_back(
      {.module = std::move(module), .type = RT_RCDATA, .id = id, .bytes = std::move(bytes)});
  return *this;
}

OwnResources& OwnResources::Document(std::wstring name, std::string text, std::wstring module) {
  m_edits.push_back({.module = std::move(module),
                     .type = RT_HTML,
                     .name = std::move(name),
                     .bytes = std::move(text)});
  return *this;
}

void OwnResources::WriteInto(const std::wstring& languageFolder) const {
  std::vector<std::wstring> modules;
  for (const Edit& edit : m_edits) {
    if (std::ranges::find(modules, edit.module) == modules.end()) modules.push_back(edit.module);
  }
  for (const std::wstring& module : modules) {
    bool found = false;
    for (const fs::directory_entry& language : fs::directory_iterator{languageFolder}) {
      const std::wstring path = JoinPath(language.path().wstring(), module);
      if (!fs::exists(path)) continue;
      WriteModule(path, module);
      found = true;
    }
    // A test would otherwise run without its resources, and prove nothing of them.
    if (!found) {
      throw std::invalid_argument{"no language has the module " + ToUtf8(module) + " in " +
                                  ToUtf8(languageFolder)};
    }
  }
}

void OwnResources::WriteModule(const std::wstring& path, const std::wstring& module) const {
  struct Update {
    const wchar_t* type;
    std::wstring name;  // empty for a number
    WORD id;
    LANGID language;
    std::string bytes;
  };
  std::vector<Update> updates;
  std::map<WORD, std::pair<LANGID, StringBlock>> blocks;
  {
    const UniqueModule read{LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    if (!read) Fail(path, "cannot read");
    for (const Edit& edit : m_edits) {
      if (edit.module != module) continue;
      if (edit.type == RT_STRING) {
        const WORD block = static_cast<WORD>(edit.id / kStringsPerBlock + 1);
        auto found = blocks.find(block);
        if (found == blocks.end()) {
          const LANGID language = LanguageOf(read.Get(), RT_STRING, MAKEINTRESOURCEW(block));
          found = blocks.emplace(block, std::pair{language, ReadBlock(read.Get(), block, language)})
                      .first;
        }
        found->second.second[edit.id % kStringsPerBlock] = edit.text;
        continue;
      }
      const wchar_t* name = edit.name.empty() ? MAKEINTRESOURCEW(edit.id) : edit.name.c_str();
      updates.push_back(
          {edit.type, edit.name, edit.id, LanguageOf(read.Get(), edit.type, name), edit.bytes});
    }
  }
  for (const auto& [block, strings] : blocks) {
    updates.push_back({RT_STRING, L"", block, strings.first, BytesOf(strings.second)});
  }

  HANDLE update = BeginUpdateResourceW(path.c_str(), FALSE);
  if (!update) Fail(path, "cannot rewrite");
  for (Update& each : updates) {
    const wchar_t* name = each.name.empty() ? MAKEINTRESOURCEW(each.id) : each.name.c_str();
    if (!UpdateResourceW(update, each.type, name, each.language, each.bytes.data(),
                         static_cast<DWORD>(each.bytes.size()))) {
      EndUpdateResourceW(update, TRUE);
      Fail(path, "cannot rewrite");
    }
  }
  if (!EndUpdateResourceW(update, FALSE)) Fail(path, "cannot rewrite");
}

}  // namespace vo
