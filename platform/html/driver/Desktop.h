#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

// The user's hands and eyes: real input, the message pump and pictures of the screen. Every input
// function returns once the calling thread has worked off the messages that it caused.
namespace vo::standin {

inline constexpr std::chrono::milliseconds kPatience{10'000};

void PumpMessages();
void PumpFor(std::chrono::milliseconds time);
// False when the condition still does not hold at the end of the time.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds timeout = kPatience);

void MoveMouseTo(POINT screenPoint);
void ClickAt(POINT screenPoint);
// Presses and releases a virtual key, while holding the modifier if one is given.
void PressKey(WORD key, WORD modifier = 0);
void TypeText(std::wstring_view text);

// Pictures are taken from the screen, and so show whatever lies on top.
[[nodiscard]] bool SaveScreenPng(const RECT& area, const std::filesystem::path& file);
[[nodiscard]] bool SaveWindowPng(HWND window, const std::filesystem::path& file);

}  // namespace vo::standin
