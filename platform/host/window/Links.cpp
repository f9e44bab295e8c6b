/*
 * Works out from a page's markup where a press leads. An enclosing anchor is asked first and has
 * the last word even if it leads nowhere; otherwise a button inside a form gives the form's action
 * with its fields as the query.
 */
#include "platform/host/window/Links.h"

#include "support/Url.h"

namespace vo::standin {
namespace {

std::optional<Link> LinkOfAnchor(const Node& anchor) {
  constexpr std::wstring_view kOpen = L"window.open('";
  std::wstring_view script = AttributeOf(anchor, L"onclick");
  // A call of window.open wins over the "href". From "window.open('/a','b')" this takes "/a".
  if (const size_t call = script.find(kOpen); call != script.npos) {
    script.remove_prefix(call + kOpen.size());
    return Link{std::wstring{script.substr(0, script.find(L'\''))}, true};
  }
  const std::wstring_view address = AttributeOf(anchor, L"href");
  // Must come before the test for scripts below, which would refuse this link.
  if (address.starts_with(kBackLink)) return Link{kBackLink};
  if (address.empty() || address.starts_with(L'#') || StartsWithNoCase(address, L"javascript:")) {
    return std::nullopt;
  }
  return Link{std::wstring{address}, AttributeOf(anchor, L"target") == L"_blank"};
}

void AppendFields(const Node& node, std::wstring& url) {
  if (node.tag == L"input" && FindAttribute(node, L"name")) {
    // The first field gets "?" unless the action has one already: "/find" with q=tea and n=2
    // becomes "/find?q=tea&n=2".
    url += Contains(url, L"?") ? L'&' : L'?';
    url += PercentEncode(AttributeOf(node, L"name")) + L'=' +
           PercentEncode(AttributeOf(node, L"value"));
  }
  for (const NodePtr& child : node.children) AppendFields(*child, url);
}

NodePtr Enclosing(const NodePtr& element, std::wstring_view tag) {
  return FindEnclosing(element, [&](const Node& node) { return node.tag == tag; });
}

}  // namespace

std::optional<Link> LinkOf(const NodePtr& element) {
  if (const NodePtr anchor = Enclosing(element, L"a")) return LinkOfAnchor(*anchor);
  const NodePtr form = Enclosing(Enclosing(element, L"button"), L"form");
  if (!form) return std::nullopt;
  Link link{std::wstring{AttributeOf(*form, L"action")}};
  AppendFields(*form, link.url);
  return link;
}

}  // namespace vo::standin
