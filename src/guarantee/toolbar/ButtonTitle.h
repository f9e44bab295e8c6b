#pragma once

#include "guarantee/BGXTypes.h"
#include "sdk/host/Toolbar.h"

namespace vo {

struct ButtonTitleFacts {
  bool accountMatches;
  bool featureEnabled;
  BGXSiteRating site;
};

// Writes the button's tooltip, and answers the last of the host's answers: a toolbar that lacks the
// button, and says so with a success, is traced but no failure.
HRESULT SetButtonTitle(IToolbarDocument& toolbar, const ButtonTitleFacts& facts);

}  // namespace vo
