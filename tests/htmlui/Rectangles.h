// Lets the tests compare and print Windows' rectangles.
#pragma once

#include <windows.h>

#include <ostream>

inline bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

inline void PrintTo(const RECT& rect, std::ostream* out) {
  *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}
