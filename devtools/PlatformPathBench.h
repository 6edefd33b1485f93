#pragma once

// The platform-and-path test bench: three tilted platforms joined by two walled paths, built over
// the first eight frames (a path at start, the second path in frame one, the edge graphs in frame
// two, mesh-only copies in frame three and their scene objects in frame eight; frames four to
// seven do nothing). TestFucntion1 is an earlier arrangement built at once, without scene objects.

#include "ballcourse/pieces/ObstPathCls.h"
#include "ballcourse/pieces/PlatformScr.h"
#include "engine/core/Component.h"
#include "geometry/facesolids/SolidFactory.h"
#include "geometry/facesolids/SolidOperations.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tw {

class TestScr final : public ComponentOf<TestScr> {
public:
    static constexpr std::int64_t LastProcessNo = 10'000'000;

    TestScr() = default;
    TestScr(const TestScr& other);

    void Start() override { TestFucntion2(); }
    void Update() override;

    void TestFucntion1();
    void TestFucntion2();
    void Proc1();
    // Skips a solid that its path never set.
    void Proc2();
    void Proc3();
    void Proc4() {}
    void Proc5() {}
    void Proc6() {}
    void Proc7() {}
    void Proc8();

    std::optional<Obj3dCreationCls> O3dCC;
    std::optional<Obj3dMiscFunctions> O3dMF;
    std::unique_ptr<ObstPathCls> ObsP1;
    std::unique_ptr<ObstPathCls> ObsP2;
    std::unique_ptr<ObstPathCls> ObsP1A;
    std::unique_ptr<ObstPathCls> ObsP2A;
    std::unique_ptr<PlatformScr> PlScr3;
    // The other two platforms, kept for the paths that stand on them.
    std::unique_ptr<PlatformScr> PlScr1;
    std::unique_ptr<PlatformScr> PlScr2;
    std::int64_t ProcessNo = 0;
};

} // namespace tw
