/*
 * Fills a CWeb from a folder: first the verdicts, then the style sheet, then each page found below
 * the folder. Require turns a failed check into a SiteFileError, and ReadVerdicts adds the file
 * and entry to its message. An error ends the loading at once, and what was set before it stays
 * set.
 */
#include "platform/host/web/SampleSites.h"

#include <filesystem>

#include <fmt/format.h>

#include "support/Encoding.h"
#include "support/Files.h"
#include "support/Json.h"

namespace vo::standin {
namespace {

constexpr wchar_t kVerdictFile[] = L"verdicts.json";

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw SiteFileError{complaint};
}

uint32_t NumberOf(const Json::Value& value, const std::string& name) {
  // Refuses -1, 1.5 and a number in quotes alike, so the conversion below cannot fail.
  Require(value.isUInt(), '"' + name + "\" takes whole numbers from 0 up");
  return value.asUInt();
}

void ReadDetail(const std::string& name, const Json::Value& value, Verdict& verdict) {
  if (name == "threats") {
    Require(value.isArray() && value.size() == verdict.threats.size(),
            "\"threats\" takes three numbers");
    for (Json::ArrayIndex i = 0; i < value.size(); ++i)
      verdict.threats[i] = NumberOf(value[i], name);
  } else if (name == "attacks") {
    verdict.attacks = NumberOf(value, name);
  } else if (name == "piiReason") {
    verdict.piiReason = NumberOf(value, name);
  } else if (name == "guarantee") {
    verdict.guarantee = NumberOf(value, name);
  } else if (name == "late") {
    Require(value.isBool(), "\"late\" is true or false");
    verdict.late = value.asBool();
  } else {
    // The rating was already used to choose the verdict and is merely let through. Any other name
    // is an error, so that a misspelt detail does not go unnoticed.
    Require(name == "rating", "there is no detail called \"" + name + '"');
  }
}

Verdict ReadVerdict(const Json::Value& entry) {
  const std::string rating = ToUtf8(TextOf(MemberOf(entry, "rating")));
  Require(!rating.empty(), "it needs a \"rating\"");
  // This is a copy of the named verdict, so the details below change this entry alone. With
  // "caution" and threats of [1, 0, 0], the threats {0, 0, 2} are replaced and the levels stay.
  std::optional<Verdict> verdict = FindVerdict(rating);
  Require(verdict.has_value(), "there is no rating called \"" + rating + '"');
  for (const std::string& name : entry.getMemberNames()) ReadDetail(name, entry[name], *verdict);
  return *verdict;
}

std::string ReadSiteFile(const std::wstring& path) {
  std::string bytes;
  Require(SUCCEEDED(ReadFileBytes(path, bytes)), "cannot read " + ToUtf8(path));
  return bytes;
}

}  // namespace

void ReadVerdicts(std::string_view json, CWeb& web) {
  const std::string file = ToUtf8(kVerdictFile);
  const std::optional<Json::Value> root = ParseJson(json);
  Require(root && root->isObject(), file + " does not hold a JSON object");
  for (const std::string& place : root->getMemberNames()) {
    try {
      // The entry is read in full before SetVerdict is called, so a faulty one sets nothing for
      // its own place.
      web.SetVerdict(FromUtf8(place), ReadVerdict((*root)[place]));
    } catch (const SiteFileError& error) {
      // For example: verdicts.json, entry "shop.example": there is no rating called "saef".
      throw SiteFileError{fmt::format(R"({}, entry "{}": {})", file, place, error.what())};
    }
  }
}

void LoadSampleSites(const std::wstring& folder, CWeb& web) {
  ReadVerdicts(ReadSiteFile(JoinPath(folder, kVerdictFile)), web);
  web.SetStyleSheet(ReadSiteFile(JoinPath(folder, L"site.css")));
  for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
    // The comparison is case-sensitive, so a file ending in .HTML is passed over.
    if (entry.path().extension() != L".html") continue;
    // Only the last extension goes, so shop.example.html keeps its ".example". The generic form
    // below puts forward slashes between the parts, as an address needs, whatever the platform
    // uses.
    auto place = entry.path().lexically_relative(folder).replace_extension();
    web.SetPage(place.generic_wstring(), FromUtf8(ReadSiteFile(entry.path().wstring())));
  }
}

}  // namespace vo::standin
