// hvqKit.dll: serves the features that the settings store describes (see FeatureEditor.h).

#include "sdk/FeatureKit.h"

#include "platform/common/Component.h"
#include "platform/common/FeatureEditor.h"
#include "support/DataCollections.h"

namespace vo::standin {
namespace {

using Collection = ComPtr<IQkDataCollection2>;

// Value names in the store are decimal indexes: L"12" gives 12, and a name that does not start
// with a number gives 0.
uint32_t IndexOf(const std::wstring& name) { return wcstoul(name.c_str(), nullptr, 10); }

HRESULT Give(const Collection& collection, IQkDataCollection2** out) {
  collection.CopyTo(out);
  return collection ? S_OK : E_OUTOFMEMORY;
}

// Holds just the id and the key, and reads the store on each call, so an edited setting shows in
// the next answer. OpenFeature has used Settings() by then, so the store's library is already
// loaded.
class CFeature final : public CStandIn<IHVQFeature, IHVQFeatureData> {
 public:
  explicit CFeature(const GUID& id) : m_id{id}, m_key{FeatureKey(id)} {}

  HRESULT GetInfo(IQkDataCollection2** info) noexcept override {
    STANDIN_CALL("hvqKit.GetInfo");
    return Give(MakeInfo(), info);
  }

  HRESULT GetData(IQkDataCollection2** data) noexcept override {
    STANDIN_CALL("hvqKit.GetData");
    // Flags and data go into one collection and so share its index space. Entries of the data key
    // that are neither a uint32_t nor a string are passed over.
    const Collection items = ReadBooleans(kFeatureFlagsKey);
    if (!items) return E_OUTOFMEMORY;
    for (const auto& [name, value] : Settings().Values(JoinPath(m_key, kFeatureDataKey))) {
      if (const auto* number = std::get_if<uint32_t>(&value))
        items->SetDword(IndexOf(name), *number);
      if (const auto* text = std::get_if<std::wstring>(&value)) {
        items->SetString(IndexOf(name), text->c_str());
      }
    }
    return Give(items, data);
  }

  HRESULT GetAttributes(IQkDataCollection2** attributes) noexcept override {
    STANDIN_CALL("hvqKit.GetAttributes");
    return Give(ReadBooleans(kFeatureAttributesKey), attributes);
  }

  HRESULT GetInfoList(IQkDataCollection2** list) noexcept override {
    STANDIN_CALL("hvqKit.GetInfoList");
    const Collection info = MakeInfo();
    const Collection infos = qk::CreateDataCollection();
    // The list has a single entry, this feature's info at index 0.
    if (!info || !infos || !infos->SetItem(0, info.Get())) return E_OUTOFMEMORY;
    return Give(infos, list);
  }

 private:
  Collection MakeInfo() const {
    Collection info = qk::CreateDataCollection();
    if (!info) return nullptr;
    info->SetGuid(kFeatureInfoGuid, m_id);
    if (const auto name = Settings().String(m_key, kFeatureNameValue)) {
      info->SetString(kFeatureInfoName, name->c_str());
    }
    // Stored as 32 bits but handed out as 64; a missing revision reads as 0.
    info->SetQword(kFeatureInfoRevision,
                   Settings().Dword(m_key, kFeatureRevisionValue).value_or(0));
    return info;
  }

  Collection ReadBooleans(const wchar_t* part) const {
    Collection booleans = qk::CreateDataCollection();
    if (!booleans) return nullptr;
    for (const auto& [name, value] : Settings().Values(JoinPath(m_key, part))) {
      // Variants that hold different types are unequal, so only a uint32_t of 0 is false: a
      // uint64_t of 0 or the text L"0" counts as true.
      booleans->SetBool(IndexOf(name), value != SettingValue{0U});
    }
    return booleans;
  }

  const GUID m_id;
  const std::wstring m_key;
};

class CFeatureManager final : public CStandIn<IHVQFeatureManager> {
 public:
  HRESULT OpenFeature(const GUID& featureId, IHVQFeature** feature) noexcept override {
    STANDIN_CALL("hvqKit.OpenFeature");
    try {
      // The key's presence decides whether the feature exists. Settings() throws here when the
      // store's library does not load.
      if (!Settings().HasKey(FeatureKey(featureId))) return kErrorNotFound;
    } catch (const std::runtime_error&) {
      return E_FAIL;  // the store's library is not installed
    }
    MakeObject<CFeature>(featureId).CopyTo(feature);
    return S_OK;
  }
};

}  // namespace

STANDIN_COMPONENT(Serve<CFeatureManager>(CLSID_HVQFeatureManager))

}  // namespace vo::standin
