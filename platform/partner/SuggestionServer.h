#pragma once

#include <windows.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vo::standin {

// Stands in for the search partner's suggestion service: an HTTP server on loopback, which makes
// itself the proxy of this process so that the partner's address leads to it. The system reads that
// setting once, so a process has one server. Each request is recorded, from its host on, under
// "suggest".
class CSuggestionServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    bool isCut = false;   // the connection ends in the middle of the body
    bool isHeld = false;  // until Release
  };

  // Runs on a thread of the server.
  using Responder = std::function<Reply(const std::wstring& query)>;

  // Throws when it cannot listen.
  CSuggestionServer();
  ~CSuggestionServer();

  // The partner's reply with these suggestions.
  [[nodiscard]] static Reply Suggest(const std::vector<std::wstring>& suggestions);

  // Replaces the built-in suggestions.
  void SetResponder(Responder responder);

  // Sends the replies that are held, and holds no more.
  void Release();

  // From now on, connections are refused.
  void StopListening();

 private:
  void Accept(UINT_PTR listener);
  void Serve(UINT_PTR connection);

  UINT_PTR m_listener;
  std::mutex m_mutex;
  std::condition_variable m_released;
  bool m_isReleased = false;
  Responder m_responder;
  std::vector<std::jthread> m_connections;  // the acceptor's own, while that runs
  std::jthread m_acceptor;
};

}  // namespace vo::standin
