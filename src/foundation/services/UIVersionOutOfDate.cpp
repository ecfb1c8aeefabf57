/*
 * Enables the notice's canvas on request, and opens the address stored under the setting
 * site.download.
 */
#include "foundation/services/UIVersionOutOfDate.h"

#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "foundation/util/Links.h"

namespace qs {

void UIVersionOutOfDate::ShowOutOfDate() { outOfDateCanvas->SetEnabled(true); }

void UIVersionOutOfDate::OpenURL() { OpenLink(Service<Settings>().Text("site.download")); }

}  // namespace qs
