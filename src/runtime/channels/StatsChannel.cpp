#include "runtime/channels/StatsChannel.h"

#include "runtime/channels/Channel.h"
#include "runtime/channels/ElapsedTimeTracer.h"
#include "sdk/channels/StatisticsServer.h"
#include "support/Clock.h"
#include "support/DataCollections.h"

namespace vo {
namespace {

using CStatsChannelClient = CChannelClient<struct StatisticsServer>;

HRESULT ConnectStatsChannel(ComPtr<IQkChannel>& channel) noexcept {
  const ComPtr<CStatsChannelClient> client = CStatsChannelClient::Acquire();
  RETURN_HR_IF(E_FAIL, !client);
  const auto retryAtOnce = []() noexcept { return true; };
  return OpenChannelWithRetry(client->GetPipeClient(), g_voOrvDSCommandChannel, retryAtOnce,
                              channel);
}

bool SetStringElement(IQkDataCollection2& payload, uint32_t index, const wchar_t* text) noexcept {
  const ComPtr<IQkDataElement> element = qk::CreateStringValue(text);
  return element && payload.SetItem(index, element.Get());
}

}  // namespace

HRESULT SendStatsWriteRequest(const wchar_t* group, const wchar_t* counter,
                              uint32_t value) noexcept {
  ComPtr<IQkChannel> channel;
  RETURN_IF_FAILED(ConnectStatsChannel(channel));

  const ComPtr<IQkDataCollection2> payload = qk::CreateDataCollection();
  const bool filled = payload && SetStringElement(*payload, kStatsIndexGroup, group) &&
                      SetStringElement(*payload, kStatsIndexCounter, counter) &&
                      payload->SetDword(kStatsIndexValue, value) &&
                      payload->SetDword(kStatsIndexFirstOption, 1) &&
                      payload->SetDword(kStatsIndexSecondOption, 1);
  RETURN_HR_IF(E_OUTOFMEMORY, !filled);

  const CElapsedTimeTracer tracer{L"CMDID_STATSSERVER_WRITEREQUEST"};
  RETURN_HR(channel->SendCommand(CMDID_STATSSERVER_WRITEREQUEST, payload.Get(), nullptr));
}

uint32_t GetTodayAsNumber() noexcept {
  const Date today = LocalDate(Now());
  const auto number = static_cast<uint32_t>(today.year * 10'000 + today.month * 100 + today.day);
  if (number == 0) TraceWarning(L"The clock gives no date");
  return number;
}

}  // namespace vo
