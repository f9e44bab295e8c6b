// The base library's data objects: what travels over command channels and in events. One thread
// changes an object at a time.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

inline constexpr GUID IID_IQkDataElement = MakeId(0xA1000027);
inline constexpr GUID IID_IQkBinaryValue = MakeId(0xA10001B0);
inline constexpr GUID IID_IQkDataCollection = MakeId(0xA1000044);
inline constexpr GUID IID_IQkDataCollection2 = MakeId(0xA100005A);

// A text that never changes.
struct IQkDataElement : IOrvBase {
  static constexpr GUID kId = IID_IQkDataElement;

  // Never null, and good for as long as the element lives.
  virtual const wchar_t* GetText() noexcept = 0;
  virtual uint32_t GetLength() noexcept = 0;
};

// Raw bytes.
struct IQkBinaryValue : IOrvBase {
  static constexpr GUID kId = IID_IQkBinaryValue;

  virtual bool Reserve(uint32_t size) noexcept = 0;
  // Replaces the content. Refuses more bytes than were reserved.
  virtual bool Store(const void* bytes, uint32_t size) noexcept = 0;
};

// Objects by index. The indices need not follow each other; in a list they run from 0.
struct IQkDataCollection : IOrvBase {
  static constexpr GUID kId = IID_IQkDataCollection;

  virtual uint32_t GetCount() noexcept = 0;
  // A string is an object too: an IQkDataElement.
  virtual bool GetItem(uint32_t index, IOrvBase** item) noexcept = 0;
  virtual bool SetItem(uint32_t index, IOrvBase* item) noexcept = 0;
};

// Adds plain values. A getter answers false, and leaves its out value alone, when the index is
// empty or holds another type. A setter replaces whatever the index holds.
struct IQkDataCollection2 : IQkDataCollection {
  using Extends = IQkDataCollection;
  static constexpr GUID kId = IID_IQkDataCollection2;

  // Cuts the text to fit `size` characters, its terminator among them.
  virtual bool GetString(uint32_t index, wchar_t* buffer, uint32_t size) noexcept = 0;
  virtual bool GetDword(uint32_t index, uint32_t* value) noexcept = 0;
  virtual bool GetBool(uint32_t index, bool* value) noexcept = 0;
  virtual bool GetGuid(uint32_t index, GUID* value) noexcept = 0;
  virtual bool GetQword(uint32_t index, uint64_t* value) noexcept = 0;

  virtual bool SetString(uint32_t index, const wchar_t* text) noexcept = 0;
  virtual bool SetDword(uint32_t index, uint32_t value) noexcept = 0;
  virtual bool SetBool(uint32_t index, bool value) noexcept = 0;
  virtual bool SetGuid(uint32_t index, const GUID& value) noexcept = 0;
  virtual bool SetQword(uint32_t index, uint64_t value) noexcept = 0;
};

namespace qk {

// Each answers a new object with one reference, or null.
extern "C" IQkDataCollection2* QkCreateDataCollection() noexcept;
extern "C" IQkDataElement* QkCreateStringValue(const wchar_t* text) noexcept;
extern "C" IQkBinaryValue* QkCreateBinaryValue() noexcept;

}  // namespace qk
