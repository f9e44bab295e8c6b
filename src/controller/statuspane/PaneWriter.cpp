/*
 * Fills the pane's HTML document from a row of texts and the circumstances of the page. WritePane
 * asks the rules which sections the state has, writes the texts, the domain and the details, and
 * then hides the links that do not apply. Elements are found by id through CPaneDocument, which
 * holds a bare reference to the document and must not outlive it.
 */
#include "controller/statuspane/PaneWriter.h"

#include <optional>

#include "controller/statuspane/PaneRules.h"
#include "controller/statuspane/PaneStrings.h"
#include "htmlui/document/Element.h"
#include "runtime/Failure.h"
#include "runtime/resources/LocalizedResources.h"
#include "runtime/text/UrlHost.h"
#include "runtime/text/Utf8Buffer.h"
#include "support/Text.h"

namespace vo {
namespace {

class CPaneDocument {
 public:
  explicit CPaneDocument(IOrvHTMLDocument& document) noexcept : m_document{document} {}

  [[nodiscard]] CElement operator[](const char* id) const noexcept {
    return CElement::Find(&m_document, id);
  }

  // Only for the library's own strings, which are markup.
  void SetMarkup(const char* id, std::wstring_view markup) const {
    if (!markup.empty()) (*this)[id].SetHtml(CUtf8Buffer{ReplaceAll(markup, L"\n", L"<br>")});
  }

  void SetShown(const char* id, bool shown) const noexcept {
    (*this)[id].SetAttribute("show", shown ? L"yes" : L"no");
  }
  void Hide(const char* id) const noexcept { (*this)[id].SetVisible(false); }

  // An unwanted link still gets its text before it is hidden. A link without text is hidden too,
  // so the document's own wording does not show.
  void SetLink(const char* id, std::wstring_view markup, bool wanted = true) const {
    SetMarkup(id, markup);
    if (markup.empty() || !wanted) Hide(id);
  }

 private:
  IOrvHTMLDocument& m_document;
};

// No rows at all when a count that they need cannot be read.
std::vector<ThreatRow> ReadThreatRows(const PaneInfo& row) {
  // Stays unset for threat-free states, since ThreatRowsFor supplies their zeros and no read is
  // needed.
  std::optional<ThreatCounts> site;
  if (row.details.info && !IsThreatFree(row.state)) {
    auto& [computer, identity, annoyance] = site.emplace();
    if (FAILED(
            TRACE_IF_FAILED(row.details.info->GetThreatCounts(&computer, &identity, &annoyance))))
      return {};
  }
  std::optional<uint32_t> attacks;
  // emplace puts in a zero for GetValue to overwrite. The reset after a failure keeps that zero
  // from passing for a real count; the other rows survive.
  if (row.details.item && FAILED(TRACE_IF_FAILED(row.details.item->GetValue(&attacks.emplace()))))
    attacks.reset();
  return ThreatRowsFor(row.state, site, attacks);
}

// Numbers start at 1, so the first row fills thread_text_r1 and thread_cnt_r1. A label that cannot
// be loaded leaves its row untouched, but the caller has already advanced the number, so later
// rows keep their places.
void AddThreatRow(const CPaneDocument& pane, int number, const ThreatRow& threat) {
  const std::wstring label = LoadResourceString(threat.label);
  if (label.empty()) return;
  pane.SetMarkup(("thread_text_r" + std::to_string(number)).c_str(), label);
  const CElement count = pane[("thread_cnt_r" + std::to_string(number)).c_str()];
  count.SetHtml(CUtf8Buffer{std::to_wstring(threat.count)});
  count.SetAttribute("class", threat.count != 0 ? L"count" : L"none");
}

void FillThreatsTable(const CPaneDocument& pane, const PaneInfo& row) {
  if (!pane["Threats"]) return;
  int number = 0;
  for (const ThreatRow& threat : ReadThreatRows(row)) AddThreatRow(pane, ++number, threat);
}

void WriteDomain(const CPaneDocument& pane, const std::wstring& site) {
  if (site.empty()) return;
  std::wstring domain;
  if (FAILED(GetUrlHost(site, domain))) domain = site;
  const CElement element = pane["Domain"];
  // Written as text and not as markup, because the site's name comes from outside the library.
  element.SetText(CUtf8Buffer{domain});
  element.SetAttribute("title", domain);
}

void WriteDetails(const CPaneDocument& pane, const PaneInfo& row, const PaneSections& sections) {
  if (IsFraudState(row.state)) pane.SetShown("ThreatsTable", false);
  pane.SetShown("StatusPaneDesc", sections.description);
  if (sections.description) pane.SetMarkup("StatusPaneDesc", row.description);

  pane.SetShown("Threats", sections.threats);
  if (sections.threats) {
    FillThreatsTable(pane, row);
  } else if (!row.errorButtonText.empty()) {
    // Reached only for states without a threats section, such as protection off or engine error.
    pane.SetMarkup("ErrorButton", row.errorButtonText);
    pane.SetShown("ErrorButton", true);
  }
}

}  // namespace

void WritePane(IOrvHTMLDocument& document, const PaneInfo& row,
               const PaneCircumstances& circumstances) {
  const CPaneDocument pane{document};
  const PaneSections sections = SectionsForState(row.state);

  pane["ContentArea"].SetAttribute("state", PaneClassForState(row.state));
  pane.SetMarkup("Caption", row.caption);
  pane.SetMarkup("StatusPaneTitle", LoadResourceString(PaneString::kTitle));
  // The secured state has a rating text in its row, yet the element keeps what the document gave
  // it.
  if (row.state != kRatingSecured) pane.SetMarkup("RatingText", row.ratingText);
  WriteDomain(pane, circumstances.site);
  WriteDetails(pane, row, sections);

  pane.SetLink("Help", row.helpText);
  pane.SetLink(
      "FullReport", row.fullReportText,
      sections.fullReport && circumstances.hasReportServer && !IsLocalPage(circumstances.site));
  if (!circumstances.canReportSite) pane.Hide("ReportSite");
  pane.Hide("RateSite");
}

}  // namespace vo
