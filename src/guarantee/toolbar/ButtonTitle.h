#pragma once

#include "guarantee/BGXTypes.h"
#include "sdk/host/Toolbar.h"

namespace vo {

struct ButtonTitleFacts {
  bool accountMatches;
  bool featureEnabled;
  BGXSiteRating site;
};

// Writes the button's tooltip.
HRESULT SetButtonTitle(IToolbarDocument& toolbar, const ButtonTitleFacts& facts);

}  // namespace vo
