#include "platform/host/markup/Parser.h"

#include <algorithm>
#include <utility>

#include "support/Encoding.h"

namespace vo::standin {
namespace {

constexpr std::pair<std::wstring_view, std::wstring_view> kNamedEntities[] = {
    {L"amp", L"&"},        {L"lt", L"<"},          {L"gt", L">"},          {L"quot", L"\""},
    {L"apos", L"'"},       {L"nbsp", L"\u00A0"},   {L"middot", L"\u00B7"}, {L"ndash", L"\u2013"},
    {L"mdash", L"\u2014"}, {L"lsquo", L"\u2018"},  {L"rsquo", L"\u2019"},  {L"ldquo", L"\u201C"},
    {L"rdquo", L"\u201D"}, {L"hellip", L"\u2026"}, {L"times", L"\u00D7"},  {L"copy", L"\u00A9"},
};
constexpr size_t kLongestEntity = 10;

// Empty for a name that is no entity.
std::wstring EntityText(std::wstring_view name) {
  for (const auto& [known, text] : kNamedEntities) {
    if (name == known) return std::wstring{text};
  }
  if (!name.starts_with(L'#')) return {};
  const bool isHex = StartsWithNoCase(name, L"#x");
  const std::wstring digits{name.substr(isHex ? 2 : 1)};
  std::string bytes;
  AppendUtf8(bytes, wcstoul(digits.c_str(), nullptr, isHex ? 16 : 10));
  return FromUtf8(bytes);
}

std::wstring Unescape(std::wstring_view escaped) {
  std::wstring text;
  while (!escaped.empty()) {
    const size_t end =
        escaped[0] == L'&' ? escaped.substr(0, kLongestEntity).find(L';') : escaped.npos;
    const std::wstring entity = end == escaped.npos ? L"" : EntityText(escaped.substr(1, end - 1));
    text += entity.empty() ? escaped.substr(0, 1) : std::wstring_view{entity};
    escaped.remove_prefix(entity.empty() ? 1 : end + 1);
  }
  return text;
}

class CParser {
 public:
  CParser(std::wstring_view markup, const NodePtr& root) : m_rest{markup}, m_open{root} {}

  void Run() {
    while (!m_rest.empty()) {
      if (Skip(L"<!--")) {
        TakeThrough(L"-->");
      } else if (Skip(L"<!") || Skip(L"<?")) {
        TakeThrough(L">");
      } else if (Skip(L"</")) {
        Close(ToLower(Trim(TakeThrough(L">"))));
      } else if (Skip(L"<")) {
        ReadElement();
      } else {
        AppendText(m_open.back(), Unescape(TakeUntil(L"<")));
      }
    }
  }

 private:
  static constexpr std::wstring_view kNameEnd = L" \t\r\n=/>";

  bool Skip(std::wstring_view prefix) {
    if (!m_rest.starts_with(prefix)) return false;
    m_rest.remove_prefix(prefix.size());
    return true;
  }

  std::wstring_view Take(size_t length) {
    const std::wstring_view taken = m_rest.substr(0, length);
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  std::wstring_view TakeUntil(std::wstring_view characters) {
    return Take(m_rest.find_first_of(characters));
  }

  // Answers what stands before the mark, and goes on behind it.
  std::wstring_view TakeThrough(std::wstring_view mark) {
    const std::wstring_view taken = Take(m_rest.find(mark));
    Skip(mark);
    return taken;
  }

  static void AppendText(const NodePtr& parent, std::wstring text) {
    const NodePtr node = MakeNode(L"");
    node->text = std::move(text);
    AppendChild(parent, node);
  }

  void Close(std::wstring_view tag) {
    for (size_t depth = m_open.size() - 1; depth > 0; --depth) {
      if (m_open[depth]->tag == tag) return m_open.resize(depth);
    }
  }

  void ReadElement() {
    const NodePtr element = MakeNode(TakeUntil(kNameEnd));
    AppendChild(m_open.back(), element);
    if (!ReadAttributes(*element) || IsVoidElement(element->tag)) return;
    if (element->tag == L"style") {
      AppendText(element, std::wstring{TakeThrough(L"</style>")});
    } else {
      m_open.push_back(element);
    }
  }

  // False when the tag closes itself.
  bool ReadAttributes(Node& element) {
    for (;;) {
      Take(m_rest.find_first_not_of(kWhiteSpace));
      if (Skip(L">")) return true;
      if (m_rest.empty() || Skip(L"/>")) return false;
      if (Skip(L"/")) continue;
      const std::wstring name{TakeUntil(kNameEnd)};
      const std::wstring_view value = Skip(L"=") ? TakeValue() : L"";
      if (name != kSerialAttribute) PutAttribute(element, name, Unescape(value));
    }
  }

  std::wstring_view TakeValue() {
    if (Skip(L"\"")) return TakeThrough(L"\"");
    if (Skip(L"'")) return TakeThrough(L"'");
    return TakeUntil(L" \t\r\n>");
  }

  std::wstring_view m_rest;
  std::vector<NodePtr> m_open;
};

}  // namespace

void ParseMarkup(std::wstring_view markup, const NodePtr& parent) { CParser{markup, parent}.Run(); }

}  // namespace vo::standin
