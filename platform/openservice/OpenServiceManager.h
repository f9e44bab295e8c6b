#pragma once

#include <windows.h>

namespace vo::standin {

// Stands in for Internet Explorer's open-service manager while it lives, in the apartment of the
// thread that makes it. Its services are the user's search scopes. It records the ids that it is
// asked for under "openService", and the user agrees to a new default unless a test fails
// "OpenService.SetDefault".
class COpenServiceRegistration {
 public:
  COpenServiceRegistration();
  ~COpenServiceRegistration();
  COpenServiceRegistration(const COpenServiceRegistration&) = delete;
  COpenServiceRegistration& operator=(const COpenServiceRegistration&) = delete;

 private:
  const HRESULT m_apartment;
  DWORD m_cookie = 0;
};

}  // namespace vo::standin
