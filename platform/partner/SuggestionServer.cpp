#include "platform/partner/SuggestionServer.h"

#include <winsock2.h>

#include <wininet.h>

#include <stdexcept>

#include "platform/common/ImportPatch.h"
#include "platform/probe/Probe.h"
#include "support/Encoding.h"
#include "support/Format.h"
#include "support/Handles.h"
#include "support/Json.h"
#include "support/RegistryKey.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo::standin {
namespace {

using UniqueSocket = Unique<SOCKET, closesocket>;

constexpr DWORD kIdleConnectionMs = 2000;

CSuggestionServer::Reply CompleteQuery(const std::wstring& query) {
  std::vector<std::wstring> suggestions;
  for (const wchar_t* ending : {L" today", L" near me", L" this weekend", L" map", L" reviews"}) {
    suggestions.push_back(std::wstring{Trim(query)} + ending);
  }
  return CSuggestionServer::Suggest(suggestions);
}

// Answers the port.
uint16_t Listen(SOCKET listener) {
  sockaddr_in address{.sin_family = AF_INET};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof(address);
  auto* any = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, any, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, any, &size) != 0) {
    throw std::runtime_error{"the suggestion server cannot listen on loopback"};
  }
  return ntohs(address.sin_port);
}

void UseAsProxy(uint16_t port) {
  const std::wstring proxy = Format(L"127.0.0.1:{}", port);
  INTERNET_PROXY_INFO info{INTERNET_OPEN_TYPE_PROXY, proxy.c_str(), L"<local>"};
  InternetSetOptionW(nullptr, INTERNET_OPTION_PROXY, &info, sizeof(info));

  // Wine goes by its C run time's environment instead, and only for a user who has this key.
  std::ignore = CRegistryKey{}.Create(
      HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
  if (auto* setVariable = SystemFunction<int(const wchar_t*)>(L"ucrtbase.dll", "_wputenv")) {
    setVariable((L"http_proxy=http://" + proxy).c_str());
  }
}

// The address of "GET address HTTP/1.1"; empty when no whole request comes.
std::wstring ReadRequestedUrl(SOCKET connection) {
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&kIdleConnectionMs),
             sizeof(kIdleConnectionMs));
  std::string request;
  while (request.find("\r\n\r\n") == std::string::npos) {
    char buffer[4096];
    const int received = recv(connection, buffer, sizeof(buffer), 0);
    if (received <= 0) return {};
    request.append(buffer, static_cast<size_t>(received));
  }
  const std::wstring text = FromUtf8(request);
  const std::vector<std::wstring_view> words = Split(text, L' ');
  return words.size() > 1 ? std::wstring{words[1]} : std::wstring{};
}

void Send(SOCKET connection, const CSuggestionServer::Reply& reply) {
  const std::string message =
      fmt::format(
          "HTTP/1.1 {} Reply\r\nContent-Type: text/javascript; charset=utf-8\r\n"
          "Content-Length: {}\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n",
          reply.status, reply.body.size()) +
      reply.body.substr(0, reply.body.size() / (reply.isCut ? 2 : 1));
  send(connection, message.data(), static_cast<int>(message.size()), 0);
  shutdown(connection, SD_SEND);
}

}  // namespace

CSuggestionServer::CSuggestionServer() : m_responder{CompleteQuery} {
  WSADATA winsock{};
  WSAStartup(MAKEWORD(2, 2), &winsock);
  m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  UseAsProxy(Listen(m_listener));
  m_acceptor = std::jthread{&CSuggestionServer::Accept, this, m_listener};
}

CSuggestionServer::~CSuggestionServer() {
  StopListening();
  Release();
  m_connections.clear();
  WSACleanup();
}

CSuggestionServer::Reply CSuggestionServer::Suggest(const std::vector<std::wstring>& suggestions) {
  Json::Value list{Json::arrayValue};
  for (const std::wstring& suggestion : suggestions) list.append(ToUtf8(suggestion));
  return {.body = R"(suggestCallBack(["query",)" + WriteJson(list) + "]);"};
}

void CSuggestionServer::SetResponder(Responder responder) {
  const std::scoped_lock lock{m_mutex};
  m_responder = std::move(responder);
}

void CSuggestionServer::Release() {
  const std::scoped_lock lock{m_mutex};
  m_isReleased = true;
  m_released.notify_all();
}

void CSuggestionServer::StopListening() {
  if (!m_acceptor.joinable()) return;
  closesocket(m_listener);
  m_acceptor.join();
}

void CSuggestionServer::Accept(UINT_PTR listener) {
  for (SOCKET connection; (connection = accept(listener, nullptr, nullptr)) != INVALID_SOCKET;) {
    m_connections.emplace_back(&CSuggestionServer::Serve, this, connection);
  }
}

void CSuggestionServer::Serve(UINT_PTR connection) {
  const UniqueSocket owner{connection};
  const std::wstring address = ReadRequestedUrl(connection);
  const std::optional<CUrl> url = CrackUrl(address);
  if (!url) return;

  std::unique_lock lock{m_mutex};
  const Reply reply =
      m_responder(PercentDecode(FindQueryParameter(url->query, L"q").value_or(L"")));
  probe::Record("suggest", Format(L"{}{}{}", url->host, url->path, url->extraInfo));
  m_released.wait(lock, [&] { return m_isReleased || !reply.isHeld; });
  lock.unlock();
  Send(connection, reply);
}

}  // namespace vo::standin
