// A test can fail the three "qkBase.Create..." functions, and "qkBase.SetValue" for every setter.

#include "support/DataCollections.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "platform/base/Description.h"
#include "platform/common/StandIn.h"
#include "support/Format.h"
#include "support/Guid.h"
#include "support/Text.h"

namespace vo::standin {
namespace {

bool MaySet() { return probe::Call("qkBase.SetValue") == S_OK; }

class CStringValue final : public CStandIn<IQkDataElement, IDescribed> {
 public:
  explicit CStringValue(const wchar_t* text) : m_text{ViewOf(text)} {}

  const wchar_t* GetText() noexcept override { return m_text.c_str(); }
  uint32_t GetLength() noexcept override { return static_cast<uint32_t>(m_text.size()); }

  void GetDescription(BSTR* text) noexcept override {
    *text = Bstr{Format(L"\"{}\"", m_text)}.Detach();
  }

 private:
  const std::wstring m_text;
};

class CBinaryValue final : public CStandIn<IQkBinaryValue, IDescribed> {
 public:
  bool Reserve(uint32_t size) noexcept override {
    if (!MaySet()) return false;
    m_reserved = size;
    return true;
  }

  bool Store(const void* bytes, uint32_t size) noexcept override {
    if (!MaySet() || size > m_reserved) return false;
    const auto* first = static_cast<const uint8_t*>(bytes);
    m_bytes.assign(first, first + size);
    return true;
  }

  void GetDescription(BSTR* text) noexcept override {
    std::wstring bytes;
    for (const uint32_t byte : m_bytes) bytes += Format(L"{:02X} ", byte);
    *text = Bstr{Format(L"[{}]", Trim(bytes))}.Detach();
  }

 private:
  uint32_t m_reserved = 0;
  std::vector<uint8_t> m_bytes;
};

struct ValueText {
  std::wstring operator()(uint32_t value) const { return Format(L"{}", value); }
  std::wstring operator()(uint64_t value) const { return Format(L"{}q", value); }
  std::wstring operator()(bool value) const { return value ? L"true" : L"false"; }
  std::wstring operator()(const GUID& value) const { return GuidToString(value); }
  std::wstring operator()(const ComPtr<IOrvBase>& value) const { return Describe(value.Get()); }
};

class CDataCollection final : public CStandIn<IQkDataCollection2, IDescribed> {
 public:
  uint32_t GetCount() noexcept override { return static_cast<uint32_t>(m_values.size()); }

  bool GetItem(uint32_t index, IOrvBase** item) noexcept override {
    ComPtr<IOrvBase> found;
    if (!Get(index, &found)) return false;
    *item = found.Detach();
    return true;
  }

  bool GetString(uint32_t index, wchar_t* buffer, uint32_t size) noexcept override {
    const ComPtr<IQkDataElement> element = GetCollectionElement(this, index);
    if (!element || size == 0) return false;
    buffer[ViewOf(element).copy(buffer, size - 1)] = L'\0';
    return true;
  }

  bool GetDword(uint32_t index, uint32_t* value) noexcept override { return Get(index, value); }
  bool GetBool(uint32_t index, bool* value) noexcept override { return Get(index, value); }
  bool GetGuid(uint32_t index, GUID* value) noexcept override { return Get(index, value); }
  bool GetQword(uint32_t index, uint64_t* value) noexcept override { return Get(index, value); }

  bool SetItem(uint32_t index, IOrvBase* item) noexcept override {
    return item && Set(index, ComPtr<IOrvBase>{item});
  }

  bool SetString(uint32_t index, const wchar_t* text) noexcept override {
    return text && SetItem(index, MakeObject<CStringValue>(text)->Identity());
  }

  bool SetDword(uint32_t index, uint32_t value) noexcept override { return Set(index, value); }
  bool SetBool(uint32_t index, bool value) noexcept override { return Set(index, value); }
  bool SetGuid(uint32_t index, const GUID& value) noexcept override { return Set(index, value); }
  bool SetQword(uint32_t index, uint64_t value) noexcept override { return Set(index, value); }

  void GetDescription(BSTR* text) noexcept override {
    std::wstring values;
    for (const auto& [index, value] : m_values) {
      values +=
          Format(L"{}{}:{}", values.empty() ? L"" : L", ", index, std::visit(ValueText{}, value));
    }
    *text = Bstr{Format(L"{{{}}}", values)}.Detach();
  }

 private:
  using Value = std::variant<uint32_t, uint64_t, bool, GUID, ComPtr<IOrvBase>>;

  template <class T>
  bool Get(uint32_t index, T* value) const {
    const auto found = std::ranges::find(m_values, index, &Entry::first);
    if (found == m_values.end() || !std::holds_alternative<T>(found->second)) return false;
    *value = std::get<T>(found->second);
    return true;
  }

  // A value set again keeps its place.
  bool Set(uint32_t index, Value value) {
    if (!MaySet()) return false;
    const auto found = std::ranges::find(m_values, index, &Entry::first);
    if (found == m_values.end()) {
      m_values.emplace_back(index, std::move(value));
    } else {
      found->second = std::move(value);
    }
    return true;
  }

  // In the order in which they were first set, which the description keeps.
  using Entry = std::pair<uint32_t, Value>;
  std::vector<Entry> m_values;
};

template <class Class, class... Arguments>
Class* Create(const char* operation, Arguments... arguments) {
  return probe::Call(operation) == S_OK ? MakeObject<Class>(arguments...).Detach() : nullptr;
}

}  // namespace
}  // namespace vo::standin

namespace qk {

using namespace vo::standin;

IQkDataCollection2* QkCreateDataCollection() noexcept {
  return Create<CDataCollection>("qkBase.CreateDataCollection");
}

IQkDataElement* QkCreateStringValue(const wchar_t* text) noexcept {
  return Create<CStringValue>("qkBase.CreateStringValue", text);
}

IQkBinaryValue* QkCreateBinaryValue() noexcept {
  return Create<CBinaryValue>("qkBase.CreateBinaryValue");
}

}  // namespace qk
