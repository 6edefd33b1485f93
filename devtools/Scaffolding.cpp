/*
 * Gives small scene scripts and records their behaviour; the classes don't depend on each other.
 * The palette is the longest path: three random draws set its angle, rotation and saturation, and
 * four hues built from them pass through Wrapped01 and FromHsv. The shuttle carries its direction
 * from one fixed step to the next in Incr.
 */
#include "devtools/Scaffolding.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "geometry/foundations/maths/M3iscFunctions.h"

#include <cmath>
#include <string>

namespace tw {

namespace {

constexpr float ShuttleSpeed = 2.5f;
constexpr float ShuttleReach = 3.0f;

// Corrects by one turn at most, which suffices for the palette: its hues stay between -0.15 and
// 1.15.
float Wrapped01(float hue) {
    if (hue > 1.0f) {
        hue -= 1.0f;
    }
    if (hue < 0.0f) {
        hue += 1.0f;
    }
    return hue;
}

Color FromHsv(float h, float s, float v) {
    const float scaled = h * 6.0f;
    // The remainder brings hue 1.0, sector 6, back to sector 0. Hue 0.25 scales to 1.5, so it lies
    // in sector 1 with f = 0.5. The hue must not be negative.
    const int sector = static_cast<int>(std::floor(scaled)) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

// An integer draw in [lo, hi) divided by 1000, or a float draw in [lo / 1000, (hi - 1) / 1000].
float Draw(Random& random, bool inSteps, int lo, int hi, float low, float high) {
    if (inSteps) {
        return static_cast<float>(random.Range(lo, hi)) / 1000.0f;
    }
    return random.Range(low, high);
}

} // namespace

void Yorvane::LogRefrain() {
    Log& log = World::Current().log();
    const char* steps[] = {"Roll on, ", "little ball,", "down the ", "winding way, ",
                           "bumpers ",  "ring,",        "flappers ", "swing."};
    std::string gathered;
    for (int i = 0; i < 8; ++i) {
        gathered += steps[i];
        // Steps 3 and 4, and 7 and 8, make one entry each.
        if (i == 2 || i == 6) {
            continue;
        }
        log.Info(gathered);
        gathered.clear();
    }
}

void SimpleMovementLeftRight::FixedUpdate() {
    SceneObject& self = object();
    // Incr starts at 0, so the first step sends the object right.
    if (Incr > -1.0f && Incr < 1.0f) {
        Incr = 1.0f;
    }
    const float x = self.position().x;
    // The limit is tested before the move, so the object may pass it by one step. Setting the
    // direction, not flipping it, keeps it heading inward however many steps it spends outside.
    if (x > ShuttleReach) {
        Incr = -1.0f;
    }
    if (x < -ShuttleReach) {
        Incr = 1.0f;
    }
    self.SetPosition(self.position() + Vec3::Right() * (Incr * ShuttleSpeed * self.world().time().deltaTime));
}

void AttachedTestScr::Start() {
    M3iscFunctions::MoveRotXUp(object(), Vec3::Zero(), VX, VY);
}

C3olorCreator::C3olorCreator(bool UseP3Rand) {
    Random& random = World::Current().random();
    InnerAngle = Draw(random, UseP3Rand, 200, 300, 0.2f, 0.3f);
    MainRot = Draw(random, UseP3Rand, 0, 500, 0.0f, 0.5f);
    const float s = Draw(random, UseP3Rand, 600, 900, 0.6f, 0.9f);
    // With MainRot 0.4 and InnerAngle 0.2 the hues are 0.5, 0.3, 1.0 and 0.8: two neighbours, then
    // each one's opposite half a turn on.
    const float hues[] = {MainRot + InnerAngle / 2, MainRot - InnerAngle / 2, MainRot + 0.5f + InnerAngle / 2,
                          MainRot + 0.5f - InnerAngle / 2};
    for (std::size_t k = 0; k < Colors.size(); ++k) {
        Colors[k] = FromHsv(Wrapped01(hues[k]), s, 1.0f);
    }
}

void U3ndoUnit::CopyU3ndoUnit(const U3ndoUnit& UUV) {
    // Sets the length and drops old entries, so a longer earlier record leaves nothing behind. UUV
    // must be another record, as its entries are read after this.
    DeletedBlocks.assign(UUV.DeletedBlocks.size(), B3lockUnit{});
    for (std::size_t i = 0; i < UUV.DeletedBlocks.size(); ++i) {
        DeletedBlocks[i].ColorNo = UUV.DeletedBlocks[i].ColorNo;
        DeletedBlocks[i].ActionNo = UUV.DeletedBlocks[i].ActionNo;
        DeletedBlocks[i].Col = UUV.DeletedBlocks[i].Col;
        DeletedBlocks[i].Row = UUV.DeletedBlocks[i].Row;
    }
    ActionLocCol = UUV.ActionLocCol;
    ActionLocRow = UUV.ActionLocRow;
}

} // namespace tw
