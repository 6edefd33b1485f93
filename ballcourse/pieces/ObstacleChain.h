#pragma once

// The endless obstacle chain: a scene component that keeps a moving window of obstacle units
// ahead of the ball. It adds one unit per frame until it holds 20, each built by the previous one
// from its exit, raises the difficulty every 20 units, and drops the oldest unit from the chain
// once the ball is more than 10 units from that unit's exit (the unit's scene objects stay). Only a
// bumper jump builds a real successor, so the chain holds its first unit and then blank ones.
// The component owns the chain; the chain owns its units; the scene owns their objects.

#include "ballcourse/pieces/ObstaclePlaceHolder.h"
#include "engine/core/Component.h"
#include "geometry/foundations/containers/SimpleLinkedArrayLisst.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

class OPHCOllection : public SimpleLinkedArrayLisst {
public:
    explicit OPHCOllection(std::int64_t MaxNoOfItems);

    // Appends a unit and returns its id. The first unit of an empty chain is a bumper jump with
    // stop at the origin heading +x (and a bumper jump at (1, 1, 1) that is built and not kept);
    // every later one is the previous last unit's successor at difficulty DLevel. The unit is
    // stamped with GameLevel.
    std::int64_t AddItemOPHC(std::int64_t DLevel, std::int64_t GameLevel);
    // Removes the first unit's scene objects and the unit from the chain; nothing when empty.
    void DeleteFirstItemOPH();
    // The unit at the head of the chain, or null when it is empty.
    std::shared_ptr<ObstaclePlaceHolder> FirstUnit() const;

    // Indexed by id; an id freed by a removal keeps its unit until it is reused.
    std::vector<std::shared_ptr<ObstaclePlaceHolder>> OPHs;
};

class ObstacleCreatorScr final : public ComponentOf<ObstacleCreatorScr> {
public:
    static constexpr std::int64_t Capacity = 25;
    static constexpr std::int64_t WindowSize = 20;
    static constexpr std::int64_t UnitsPerDifficulty = 20;
    static constexpr float DropDistance = 10.0f;

    void Start() override;
    void Update() override;
    // Seeds the engine's random generator, from which the units draw.
    void SetPathSeed(std::int32_t SeedV);

    std::optional<OPHCOllection> OPHColl;
    std::int64_t DifficultyLevel = 1;
    std::int64_t GameLevelCOunter = 0;
    std::int32_t PathSeed = 0;
};

// A companion component that does nothing.
class ObstacleGroupScr final : public ComponentOf<ObstacleGroupScr> {};

} // namespace tw
