# The five block pages are one layout with different words, and Chrome has its own form of each.
set(block_pages ${CMAKE_CURRENT_BINARY_DIR}/blocking)

function(add_block_page name)
  cmake_parse_arguments(PARSE_ARGV 1 page "" "TONE;TOPIC;TITLE;HEADING;REASON;DETAILS;LINKS" "")
  set(layout ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BlockPage.html.in)

  # The library knows both addresses from src/runtime/WebAddresses.h.
  set(view_anyway_url https://www.talvor.example/vo/viewanyway)
  configure_file(${layout} ${block_pages}/${name} @ONLY)

  set(view_anyway_url https://corporate.talvor.example/redirects/talvor/talvor_com/vo/viewanyway)
  set(body_id [[ id="RedirectBody"]])
  configure_file(${layout} ${block_pages}/Chrome_${name} @ONLY)
endfunction()

add_block_page(KnownBadRedirect.html TONE unsafe TOPIC fraud
  TITLE "Fraudulent site blocked"
  HEADING "This site is a known fraud"
  REASON "We stopped this page because it poses as a site that you trust in order to steal
    passwords or card numbers.")

add_block_page(SuspiciousRedirect.html TONE unsafe TOPIC fraud
  TITLE "Suspicious site blocked"
  HEADING "This site looks like a fraud"
  REASON "We stopped this page because it shows the signs of a site that tries to steal passwords
    or card numbers.")

add_block_page(PageBadRedirect.html TONE unsafe TOPIC unsafe-pages
  TITLE "Unsafe page blocked"
  HEADING "This page is not safe"
  REASON "We stopped this page because it has been found to spread software that can harm your
    computer.")

add_block_page(BrowserBadRedirect.html TONE unsafe TOPIC attacks
  TITLE "Attack blocked"
  HEADING "This site tried to attack your browser"
  REASON "We stopped this page because it tries to take over your browser and install software
    without asking you.")

add_block_page(PIIFormSuspRedirect.html TONE caution TOPIC forms
  TITLE "Suspicious form blocked"
  HEADING "Think twice before you fill in this form"
  REASON "We stopped this page because it asks for personal information and has not earned that
    trust."
  DETAILS [[<div class="note caution reasons">
    <span class="age-new">This site appeared only days ago.</span>
    <span class="age-young">This site is only a few weeks old.</span>
    <span class="popularity-none">Hardly anyone has visited it.</span>
    <span class="popularity-low">Few people have visited it.</span>
    <span class="no-reason">We know too little about this site to vouch for it.</span>
  </div>]]
  LINKS [[<a id="ReportPIIIssue">Report a mistake</a>]])
