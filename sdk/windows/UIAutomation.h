// The little of UI Automation's client interfaces that we call, which our compiler's headers lack.
// An operation without arguments and result only keeps the slots after it in their places.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <unknwn.h>

inline constexpr GUID CLSID_CUIAutomation{
    0xFF48DBA4, 0x60EF, 0x4201, {0xAA, 0x87, 0x54, 0x10, 0x3E, 0xEF, 0x59, 0x4E}};

inline constexpr int UIA_Window_WindowClosedEventId = 20017;
inline constexpr int UIA_LegacyIAccessibleRolePropertyId = 30095;

enum TreeScope : int { TreeScope_Element = 1, TreeScope_Subtree = 7 };

struct IUIAutomationCacheRequest;
struct IUIAutomationElementArray;

struct IUIAutomationCondition : IUnknown {
  static constexpr GUID kId{
      0x352FFBA8, 0x0973, 0x437C, {0xA6, 0x1F, 0xF6, 0x4C, 0xAF, 0xD8, 0x1D, 0xF9}};
};

struct IUIAutomationElement : IUnknown {
  static constexpr GUID kId{
      0xD22108AA, 0x8AC5, 0x49A5, {0x83, 0x7B, 0x37, 0xBB, 0xB3, 0xD7, 0x59, 0x1E}};

  virtual void SetFocus() noexcept {}
  virtual void GetRuntimeId() noexcept {}
  virtual void FindFirst() noexcept {}
  virtual HRESULT FindAll(TreeScope scope, IUIAutomationCondition* condition,
                          IUIAutomationElementArray** found) noexcept = 0;
  virtual void FindFirstBuildCache() noexcept {}
  virtual void FindAllBuildCache() noexcept {}
  virtual void BuildUpdatedCache() noexcept {}
  virtual HRESULT GetCurrentPropertyValue(int propertyId, VARIANT* value) noexcept = 0;
  virtual void GetCurrentPropertyValueEx() noexcept {}
  virtual void GetCachedPropertyValue() noexcept {}
  virtual void GetCachedPropertyValueEx() noexcept {}
  virtual void GetCurrentPatternAs() noexcept {}
  virtual void GetCachedPatternAs() noexcept {}
  virtual void GetCurrentPattern() noexcept {}
  virtual void GetCachedPattern() noexcept {}
  virtual void GetCachedParent() noexcept {}
  virtual void GetCachedChildren() noexcept {}
  virtual void get_CurrentProcessId() noexcept {}
  virtual void get_CurrentControlType() noexcept {}
  virtual void get_CurrentLocalizedControlType() noexcept {}
  virtual HRESULT get_CurrentName(BSTR* name) noexcept = 0;
  virtual void get_CurrentAcceleratorKey() noexcept {}
  virtual void get_CurrentAccessKey() noexcept {}
  virtual void get_CurrentHasKeyboardFocus() noexcept {}
  virtual void get_CurrentIsKeyboardFocusable() noexcept {}
  virtual void get_CurrentIsEnabled() noexcept {}
  virtual void get_CurrentAutomationId() noexcept {}
  virtual void get_CurrentClassName() noexcept {}
  virtual void get_CurrentHelpText() noexcept {}
  virtual void get_CurrentCulture() noexcept {}
  virtual void get_CurrentIsControlElement() noexcept {}
  virtual void get_CurrentIsContentElement() noexcept {}
  virtual void get_CurrentIsPassword() noexcept {}
  virtual HRESULT get_CurrentNativeWindowHandle(HWND* window) noexcept = 0;
  virtual void get_CurrentItemType() noexcept {}
  virtual void get_CurrentIsOffscreen() noexcept {}
  virtual void get_CurrentOrientation() noexcept {}
  virtual void get_CurrentFrameworkId() noexcept {}
  virtual void get_CurrentIsRequiredForForm() noexcept {}
  virtual void get_CurrentItemStatus() noexcept {}
  virtual HRESULT get_CurrentBoundingRectangle(RECT* rect) noexcept = 0;
};

struct IUIAutomationElementArray : IUnknown {
  static constexpr GUID kId{
      0x14314595, 0xB4BC, 0x4055, {0x95, 0xF2, 0x58, 0xF2, 0xE4, 0x2C, 0x98, 0x55}};

  virtual HRESULT get_Length(int* length) noexcept = 0;
  virtual HRESULT GetElement(int index, IUIAutomationElement** element) noexcept = 0;
};

// Called on a thread of UI Automation's, and possibly once more after it has been removed.
struct IUIAutomationEventHandler : IUnknown {
  static constexpr GUID kId{
      0x146C3C17, 0xF12E, 0x4E22, {0x8C, 0x27, 0xF8, 0x94, 0xB9, 0xB7, 0x9C, 0x69}};

  virtual HRESULT HandleAutomationEvent(IUIAutomationElement* sender, int eventId) noexcept = 0;
};

struct IUIAutomation : IUnknown {
  static constexpr GUID kId{
      0x30CBE57D, 0xD9D0, 0x452A, {0xAB, 0x13, 0x7A, 0xC5, 0xAC, 0x48, 0x25, 0xEE}};

  virtual void CompareElements() noexcept {}
  virtual void CompareRuntimeIds() noexcept {}
  virtual void GetRootElement() noexcept {}
  virtual HRESULT ElementFromHandle(HWND window, IUIAutomationElement** element) noexcept = 0;
  virtual void ElementFromPoint() noexcept {}
  virtual void GetFocusedElement() noexcept {}
  virtual void GetRootElementBuildCache() noexcept {}
  virtual void ElementFromHandleBuildCache() noexcept {}
  virtual void ElementFromPointBuildCache() noexcept {}
  virtual void GetFocusedElementBuildCache() noexcept {}
  virtual void CreateTreeWalker() noexcept {}
  virtual void get_ControlViewWalker() noexcept {}
  virtual void get_ContentViewWalker() noexcept {}
  virtual void get_RawViewWalker() noexcept {}
  virtual void get_RawViewCondition() noexcept {}
  virtual void get_ControlViewCondition() noexcept {}
  virtual void get_ContentViewCondition() noexcept {}
  virtual void CreateCacheRequest() noexcept {}
  virtual HRESULT CreateTrueCondition(IUIAutomationCondition** condition) noexcept = 0;
  virtual void CreateFalseCondition() noexcept {}
  virtual void CreatePropertyCondition() noexcept {}
  virtual void CreatePropertyConditionEx() noexcept {}
  virtual void CreateAndCondition() noexcept {}
  virtual void CreateAndConditionFromArray() noexcept {}
  virtual void CreateAndConditionFromNativeArray() noexcept {}
  virtual void CreateOrCondition() noexcept {}
  virtual void CreateOrConditionFromArray() noexcept {}
  virtual void CreateOrConditionFromNativeArray() noexcept {}
  virtual void CreateNotCondition() noexcept {}
  virtual HRESULT AddAutomationEventHandler(int eventId, IUIAutomationElement* element,
                                            TreeScope scope, IUIAutomationCacheRequest* cache,
                                            IUIAutomationEventHandler* handler) noexcept = 0;
  virtual HRESULT RemoveAutomationEventHandler(int eventId, IUIAutomationElement* element,
                                               IUIAutomationEventHandler* handler) noexcept = 0;
};
