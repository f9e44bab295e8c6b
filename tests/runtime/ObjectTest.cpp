#include "module/ObjectFactory.h"
#include "platform/common/StandIn.h"
#include "runtime/Object.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

struct IShape : IOrvBase {
  static constexpr GUID kId = MakeId(0xA1000001);
  virtual int Corners() noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;
};

struct ISquare : IShape {
  static constexpr GUID kId = MakeId(0xA1000002);
  using Extends = IShape;
};

struct IColoured : IOrvBase {
  static constexpr GUID kId = MakeId(0xA1000003);
  virtual COLORREF Colour() noexcept = 0;
};

class CSquare : public CObject<ISquare> {
 public:
  FrameworkResult FinalConstruct() noexcept override { return probe::Call("FinalConstruct"); }
  int Corners() noexcept override { return 4; }

 private:
  void FinalRelease() noexcept override { probe::Record("life", L"final release"); }
};

class CRedSquare final : public CExtendedObject<CSquare, IColoured> {
  COLORREF Colour() noexcept override { return RGB(255, 0, 0); }
};

class CModuleLock final : public standin::CStandIn<IModuleLock> {
  FrameworkResult LockModule(HMODULE) noexcept override {
    STANDIN_CALL("LockModule");
    probe::Record("life", L"lock");
    return kFrameworkOk;
  }

  FrameworkResult UnlockModule(HMODULE module) noexcept override {
    EXPECT_EQ(module, ThisModule());
    probe::Record("life", Format(L"unlock with {} alive", LiveObjectCount()));
    return kFrameworkOk;
  }
};

using Objects = ProductTest;

TEST_F(Objects, AnswerEveryInterfaceTheyListOrInheritWithOneIdentity) {
  const auto square = MakeObject<CRedSquare>();
  const auto coloured = Query<IColoured>(square);
  EXPECT_EQ(coloured->Colour(), RGB(255, 0, 0));
  EXPECT_EQ(Query<IShape>(coloured)->Corners(), 4);
  EXPECT_EQ(Query<IOrvBase>(coloured), Query<IOrvBase>(Query<ISquare>(square)));
  EXPECT_EQ(Query<IOrvBase>(coloured).Get(), square->Identity());

  void* out = square.Get();
  EXPECT_EQ(coloured->QueryInterface(IID_IModuleLock, &out), kFrameworkNoInterface);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(coloured->QueryInterface(IShape::kId, nullptr), kFrameworkBadPointer);
  EXPECT_EQ(coloured->AddRef(), 3U);
  EXPECT_EQ(square->Release(), 2U);
  EXPECT_EQ(LiveObjectCount(), 1U);
}

TEST_F(Objects, OfComAnswerWithComsCodes) {
  class CSink final : public CObject<IPersist> {
    HRESULT GetClassID(CLSID*) noexcept override { return E_NOTIMPL; }
  };
  const auto sink = MakeObject<CSink>();
  ComPtr<IUnknown> unknown;
  EXPECT_EQ(sink->QueryInterface(IID_IUnknown, unknown.PutVoid()), S_OK);
  EXPECT_EQ(sink->QueryInterface(IID_IStream, unknown.PutVoid()), E_NOINTERFACE);
  EXPECT_EQ(sink->QueryInterface(IID_IPersist, nullptr), E_POINTER);
}

TEST_F(Objects, UnlockTheirModuleOnceTheyAreGone) {
  const auto lock = MakeObject<CModuleLock>();
  ComPtr<IShape> shape = MakeObject<CSquare>();
  probe::Fail("LockModule", {.result = E_ACCESSDENIED, .times = 1});
  EXPECT_EQ(shape->AttachModuleLock(MakeObject<CModuleLock>().Get()), E_ACCESSDENIED);
  EXPECT_EQ(shape->AttachModuleLock(lock.Get()), kFrameworkOk);
  shape.Reset();

  EXPECT_THAT(probe::Records("life"),
              ElementsAre(L"lock", L"final release", L"unlock with 0 alive"));
  EXPECT_EQ(standin::CStandInBase::LiveCount(), 1U);
}

TEST_F(Objects, FromAFactoryKeepItsLockWithoutLockingIt) {
  ComPtr<IShape> shape;
  EXPECT_EQ(MakeObject<CObjectFactory<CSquare>>()->CreateInstanceWithLock(
                IShape::kId, shape.PutVoid(), MakeObject<CModuleLock>().Get()),
            S_OK);
  shape.Reset();
  EXPECT_THAT(probe::Records("life"), ElementsAre(L"final release", L"unlock with 0 alive"));
}

TEST_F(Objects, ThatAFactoryCannotFinishAreGoneAtOnce) {
  const auto factory = MakeObject<CObjectFactory<CSquare>>();
  EXPECT_TRUE(Query<IOrvFactory>(factory, IID_IOrvFactory2));
  void* out = factory.Get();
  EXPECT_EQ(factory->CreateInstance(IShape::kId, nullptr), kFrameworkBadPointer);
  EXPECT_EQ(factory->CreateInstance(IColoured::kId, &out), kFrameworkNoInterface);
  {
    const CAllocationFault fault;
    EXPECT_EQ(factory->CreateInstance(IShape::kId, &out), kFrameworkOutOfMemory);
  }
  probe::Fail("FinalConstruct", {.result = kFrameworkAccessDenied});
  EXPECT_EQ(factory->CreateInstance(IShape::kId, &out), kFrameworkAccessDenied);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(LiveObjectCount(), 1U);
}

}  // namespace
}  // namespace vo
