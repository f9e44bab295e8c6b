#include "support/Json.h"

#include <memory>

#include <json/reader.h>
#include <json/writer.h>

#include "support/Encoding.h"

namespace vo {
namespace {

constexpr int kDeepestNesting = 64;

}  // namespace

std::optional<Json::Value> ParseJson(std::string_view utf8, std::string* errors) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["stackLimit"] = kDeepestNesting;
  const std::unique_ptr<Json::CharReader> reader{builder.newCharReader()};
  try {
    Json::Value root;
    if (!reader->parse(utf8.data(), utf8.data() + utf8.size(), &root, errors)) return std::nullopt;
    return root;
  } catch (const Json::Exception& exception) {
    if (errors) *errors = exception.what();
    return std::nullopt;
  }
}

std::string WriteJson(const Json::Value& value, JsonLayout layout) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = layout == JsonLayout::kIndented ? "  " : "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

const Json::Value& MemberOf(const Json::Value& value, std::string_view name) {
  const Json::Value* member =
      value.isObject() ? value.find(name.data(), name.data() + name.size()) : nullptr;
  return member ? *member : Json::Value::nullSingleton();
}

std::wstring TextOf(const Json::Value& value) {
  return value.isString() ? FromUtf8(value.asString()) : std::wstring{};
}

}  // namespace vo
