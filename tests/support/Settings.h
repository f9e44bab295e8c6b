// The installed product's settings and features, as a test arranges and checks them:
//   Settings().SetDword(path, L"Enabled", 0);
//   Features().SetAttribute(FEATID_WebProtection, kAttributeReportSite, false);
#pragma once

#include "platform/common/FeatureEditor.h"
#include "platform/common/SettingsEditor.h"
#include "sdk/FeatureKit.h"

namespace vo {

using standin::Features;
using standin::Settings;

}  // namespace vo
