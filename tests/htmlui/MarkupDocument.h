#pragma once

#include <algorithm>
#include <string>

#include "htmlui/document/OrvHTMLDocumentImpl.h"

namespace vo {

// A document of the given base whose markup is the test's own.
template <class Base>
class CMarkupDocument : public Base {
 public:
  using Base::FindElement;

  explicit CMarkupDocument(std::string markup) : m_markup{std::move(markup)} {}

  const wchar_t* GetUrl() noexcept override { return L"test://page"; }

  HRESULT OnLoadData(const wchar_t* url, IOrvHTMLDataRequest* request) noexcept override {
    if (std::wstring_view{url} != GetUrl()) return Base::OnLoadData(url, request);
    std::ranges::copy(m_markup, Query<IOrvHTMLDataSink>(request)->AllocateData(m_markup.size()));
    return S_OK;
  }

 private:
  std::string m_markup;
};

}  // namespace vo
