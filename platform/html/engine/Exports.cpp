// ORVHTML.dll: lays out and paints the product's documents with litehtml, and turns real mouse and
// key input into their events. It has no scripts and does not scroll.

#include "platform/common/Component.h"
#include "platform/html/engine/Engine.h"
#include "platform/html/engine/View.h"
#include "platform/html/engine/Window.h"

namespace vo::standin::html {

STANDIN_COMPONENT(Serve<CEngine>(CLSID_OrvHTMLEngine), Serve<CView>(CLSID_OrvHTMLView),
                  Serve<CWindow>(CLSID_OrvHTMLWindow))

}  // namespace vo::standin::html
