// Resources that a test gives the library in place of those of its language modules, or beside
// them. Each names the module of the language folder that holds it:
//   HostTest{kBrowserTypeIE, OwnResources{}.String(5517, L"Our Search")}
//   OwnResources{}.Document(L"ALERTDLG.HTM", "<html>...</html>", L"uiAlert.loc")
// The sandbox then has a language folder of its own, in which every language has them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vo {

class OwnResources {
 public:
  static constexpr wchar_t kLibraryModule[] = L"voUICtlr.loc";

  OwnResources& String(UINT id, std::wstring text, std::wstring module = kLibraryModule);
  // Raw data: RT_RCDATA.
  OwnResources& Data(WORD id, std::string bytes, std::wstring module = kLibraryModule);
  // An HTML document, as "res://" names it.
  OwnResources& Document(std::wstring name, std::string text, std::wstring module = kLibraryModule);

  [[nodiscard]] bool IsEmpty() const noexcept { return m_edits.empty(); }

  // Rewrites the modules below a language folder. Throws std::exception when it cannot, or when
  // a module is in none of its languages.
  void WriteInto(const std::wstring& languageFolder) const;

 private:
  struct Edit {
    std::wstring module;
    const wchar_t* type;
    WORD id = 0;  // unless it has a name
    std::wstring name;
    std::wstring text;  // of a string
    std::string bytes;  // of the others
  };

  void WriteModule(const std::wstring& path, const std::wstring& module) const;

  std::vector<Edit> m_edits;
};

}  // namespace vo
