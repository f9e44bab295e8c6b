#include "runtime/telemetry/PingSender.h"

#include "runtime/Failure.h"
#include "sdk/base/ObjectCreation.h"
#include "support/Text.h"

namespace vo {
namespace {

bool AddNumber(PingPairs& pairs, const wchar_t* name, uint32_t value) {
  return AddPingPair(pairs, name, Format(L"{:X}", value).c_str());
}

}  // namespace

bool AddPingPair(PingPairs& pairs, const wchar_t* name, const wchar_t* value) noexcept {
  if (ViewOf(name).empty() || !value) {
    TraceError(L"A ping cannot carry the pair {}={}", name, value);
    return false;
  }
  return Guarded(false, [&] {
    pairs.push_back({name, value});
    return true;
  });
}

HRESULT CPingSender::SendPing(PingId id, uint32_t detail, PingFlags flags) noexcept {
  return SendPingPairs(id, detail, flags, {});
}

HRESULT CPingSender::SendPingPairs(PingId id, uint32_t detail, PingFlags flags,
                                   std::span<const PingPair> pairs) noexcept {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    std::vector<const wchar_t*> names;
    std::vector<const wchar_t*> values;
    for (const PingPair& pair : pairs) {
      names.push_back(pair.name.c_str());
      values.push_back(pair.value.c_str());
    }

    const qk::CScopedLock lock{m_lock};
    RETURN_HR_IF(E_FAIL, !m_sender && FAILED(CreateSender()));
    const HRESULT result = m_sender->Send(
        id, detail, flags.first, flags.second, static_cast<uint32_t>(pairs.size()),
        pairs.empty() ? nullptr : names.data(), pairs.empty() ? nullptr : values.data());
    TraceInfo(L"Ping {} with detail {}: {:#010x}", static_cast<uint32_t>(id), detail,
              static_cast<uint32_t>(result));
    RETURN_HR(result);
  });
}

HRESULT CPingSender::SendPingWithValue(PingId id, uint32_t detail, const wchar_t* name,
                                       uint32_t value, PingFlags flags) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !name);
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    PingPairs pairs;
    RETURN_HR_IF(E_FAIL, !AddNumber(pairs, name, value));
    return SendPingPairs(id, detail, flags, pairs);
  });
}

HRESULT CPingSender::SendPingWithTwoValues(PingId id, uint32_t detail, const wchar_t* firstName,
                                           uint32_t firstValue, const wchar_t* secondName,
                                           uint32_t secondValue, PingFlags flags) noexcept {
  RETURN_HR_IF(E_INVALIDARG,
               !firstName || !secondName || ViewOf(secondName).starts_with(firstName));
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    PingPairs pairs;
    RETURN_HR_IF(E_FAIL, !AddNumber(pairs, firstName, firstValue) ||
                             !AddNumber(pairs, secondName, secondValue));
    return SendPingPairs(id, detail, flags, pairs);
  });
}

HRESULT CPingSender::CreateSender() noexcept {
  ComPtr<IQkObjectCreationService> service;
  if (FAILED(qk::GetObjectCreationService(service.Put())) || !service) {
    return ReportFailure(LastErrorAsHResult());
  }
  REPORT_AND_RETURN_IF_FAILED(
      service->CreateObject(CLSID_StatisticsSender, IID_IStatisticsSender, m_sender.PutVoid()));
  return m_sender ? S_OK : ReportFailure(E_FAIL);
}

}  // namespace vo
