#include "runtime/text/SiteDomain.h"

#include <algorithm>
#include <span>

#include "support/Text.h"

namespace vo {

std::wstring ReduceToSiteDomain(std::wstring_view host) {
  const std::vector<std::wstring_view> labels = Split(host, L'.');
  if (labels.size() < 2) return std::wstring{host};

  const bool endsInCountry = labels.back().size() == 2;
  // Never more labels than the host has: "example.de" keeps its two.
  const size_t fewest = std::min<size_t>(endsInCountry ? 3 : 2, labels.size());
  auto kept = std::span{labels}.last(std::max(fewest, labels.size() - 1));
  if (kept.size() <= 3 && EqualsNoCase(kept.front(), L"www")) kept = kept.subspan(1);

  std::wstring domain{kept.front()};
  for (const std::wstring_view label : kept.subspan(1)) domain.append(L".").append(label);
  return domain;
}

}  // namespace vo
