#pragma once

#include "platform/common/StandIn.h"
#include "sdk/html/Engine.h"

namespace vo::standin::html {

class CEngine final : public CStandIn<IOrvHTMLEngine> {};

}  // namespace vo::standin::html
