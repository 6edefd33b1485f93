#pragma once

// Small scene scripts and records that no game flow reaches: a refrain written to the log, an
// object shuttling along x, an object turned to given axes, a random four-colour palette, the
// undo records of a grid of coloured blocks, and empty shells.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

#include <array>
#include <vector>

namespace tw {

class Yorvane final : public ComponentOf<Yorvane> {
public:
    void Start() override { LogRefrain(); }
    // Six log entries gathered from word fragments in eight steps.
    void LogRefrain();
};

// Shuttles between x = -3 and x = 3 at 2.5 units per second.
class SimpleMovementLeftRight final : public ComponentOf<SimpleMovementLeftRight> {
public:
    void FixedUpdate() override;

    float Incr = 0.0f;
};

// Turns its object so that its up axis is VY and its right axis points along VX.
class AttachedTestScr final : public ComponentOf<AttachedTestScr> {
public:
    void Start() override;
    void Update() override {}

    Vec3 VX{1, 0, 0};
    Vec3 VY{0, 1, 0};
};

// Two neighbouring hues and their opposites, at one random saturation and full value.
class C3olorCreator {
public:
    // UseP3Rand draws in integer steps of 0.001; both ways draw from the engine's random numbers.
    explicit C3olorCreator(bool UseP3Rand);

    float MainRot = 0.0f;
    float InnerAngle = 0.0f;
    std::array<Color, 4> Colors{};
};

class B3lockUnit {
public:
    int ColorNo = 0;
    int ActionNo = 0;
    int Col = 0;
    int Row = 0;
};

class U3ndoUnit {
public:
    // Makes this record a deep copy of UUV.
    void CopyU3ndoUnit(const U3ndoUnit& UUV);

    std::vector<B3lockUnit> DeletedBlocks;
    int ActionLocCol = 0;
    int ActionLocRow = 0;
};

class U3ndoClass {};
class M3iscScr final : public ComponentOf<M3iscScr> {};
class ObjectCreatorVer2 final : public ComponentOf<ObjectCreatorVer2> {};
class PinBBoardObj {};

} // namespace tw
