/*
 * Drives the desktop with injected input and reads it back as pictures. The mouse, key and text
 * functions build INPUT records and hand them to Inject, which sends them in one batch and then
 * pumps the calling thread's messages for a moment. Waiting is done by PumpUntil, so the thread's
 * windows and timers go on working meanwhile. The picture functions first pump long enough for
 * painting to show, then copy the pixels from the screen and save them.
 */
#include "platform/html/driver/Desktop.h"

#include <vector>

#include "platform/html/imaging/Png.h"
#include "platform/html/imaging/Surface.h"

namespace vo::standin {
namespace {

using namespace std::chrono_literals;

// Long enough for the window system to deliver injected input, and to put painting on the screen.
constexpr auto kInputDelay = 15ms;
constexpr auto kPaintDelay = 150ms;
constexpr DWORD kPollMilliseconds = 5;

// A single SendInput call keeps the batch in one piece: no other input can come between a press
// and its release.
void Inject(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  PumpFor(kInputDelay);
}

INPUT MouseInput(DWORD flags, LONG x = 0, LONG y = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = x;
  input.mi.dy = y;
  input.mi.dwFlags = flags;
  return input;
}

INPUT KeyInput(WORD key, DWORD flags, WORD character = 0) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = character;
  input.ki.dwFlags = flags;
  return input;
}

// Absolute mouse positions divide the screen into 65536 steps; aim at the middle of the pixel.
LONG ToMouseUnits(LONG pixel, int screenMetric) {
  constexpr int kSteps = 65536;
  // Doubling the pixel and halving the steps adds half a pixel without fractions. At a width of
  // 1920, pixel 0 gives 32768 / 1920, rounded to 17, and pixel 1919 gives 65519.
  return MulDiv(2 * pixel + 1, kSteps / 2, GetSystemMetrics(screenMetric));
}

}  // namespace

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PumpFor(std::chrono::milliseconds time) {
  static_cast<void>(PumpUntil([] { return false; }, time));
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Read before the last pump and test, so that even a timeout of zero pumps and tests once.
    const bool isLastTry = std::chrono::steady_clock::now() >= deadline;
    PumpMessages();
    if (condition()) return true;
    if (isLastTry) return false;
    // Wakes early for a new message. The short limit is for conditions that change without one.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
  }
}

void MoveMouseTo(POINT screenPoint) {
  Inject(
      {MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ToMouseUnits(screenPoint.x, SM_CXSCREEN),
                  ToMouseUnits(screenPoint.y, SM_CYSCREEN))});
}

void ClickAt(POINT screenPoint) {
  MoveMouseTo(screenPoint);
  Inject({MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)});
}

void PressKey(WORD key, WORD modifier) {
  // The modifier has to enclose the key: A with Ctrl becomes Ctrl down, A down, A up, Ctrl up.
  std::vector inputs{KeyInput(key, 0), KeyInput(key, KEYEVENTF_KEYUP)};
  if (modifier != 0) {
    inputs.insert(inputs.begin(), KeyInput(modifier, 0));
    inputs.push_back(KeyInput(modifier, KEYEVENTF_KEYUP));
  }
  Inject(std::move(inputs));
}

void TypeText(std::wstring_view text) {
  std::vector<INPUT> inputs;
  for (const wchar_t character : text) {
    // Unicode input wants a virtual key of zero and the character in the scan code, which makes it
    // independent of the keyboard layout.
    inputs.push_back(KeyInput(0, KEYEVENTF_UNICODE, character));
    inputs.push_back(KeyInput(0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, character));
  }
  Inject(std::move(inputs));
}

bool SaveScreenPng(const RECT& area, const std::filesystem::path& file) {
  if (IsRectEmpty(&area)) return false;
  PumpFor(kPaintDelay);

  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const CSurface picture{width, height};
  const CWindowDc screen{nullptr};
  // CAPTUREBLT brings layered windows into the picture too.
  return BitBlt(picture.Dc(), 0, 0, width, height, screen.Get(), area.left, area.top,
                SRCCOPY | CAPTUREBLT) &&
         SavePng(picture, file);
}

bool SaveWindowPng(HWND window, const std::filesystem::path& file) {
  RECT area{};
  return GetWindowRect(window, &area) && SaveScreenPng(area, file);
}

}  // namespace vo::standin
