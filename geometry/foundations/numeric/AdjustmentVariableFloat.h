#pragma once

// A one-dimensional search that adjusts one float until a caller-measured error comes within
// tolerance: the caller tries CurrentValue, reports the error with InsertAValue, and the bracket
// [LBound, UBound] moves, growing by 0.001 and doubling its step while five errors in a row share
// a sign. A negative error asks for a larger value. The odd bracket search fixes the shape of every
// curved path, so it must not become a standard root finder.

#include <array>
#include <cstdint>

namespace tw {

class AdjustmentVariableFloat {
public:
    AdjustmentVariableFloat() = default;

    // Reports that FVar produced ErrorV; updates the history, the bracket and CurrentValue.
    void InsertAValue(float FVar, float ErrorV);
    // CurrentValue from the bracket: 0 while UBound is below 1e-6, else its middle.
    void SetCurrentValue();

    float CurrentValue = 0.0f;
    float LBound = 0.0f;
    float UBound = 0.002f;
    std::int32_t PrevInsertedVal = 0;
    float Tolerance = 1e-4f;
    // The last five errors, newest first.
    std::array<float, 5> PrevError{};
    float IncDecVal = 0.0f;
    float MinAdjustment = 0.001f;
};

using AdjustmentVariableFloa2t = AdjustmentVariableFloat;
using A3djustmentVariableFloat = AdjustmentVariableFloat;

// A cosine ease over [0, BaseRange]: 0 at 0, 1 at BaseRange, flat at both ends. Not clamped.
class FunctionalRangeFloat {
public:
    FunctionalRangeFloat() = default;

    void SetVariables(float BaseRangeVar) { BaseRange = BaseRangeVar; }
    // (1 - cos(pi ValueInRange / BaseRange)) / 2, as the walled paths climb.
    float GetFunctionalValueInRange(float ValueInRange) const;

    float BaseRange = 0.0f;
};

using FunctionalRangeFloa2t = FunctionalRangeFloat;
using F3unctionalRangeFloat = FunctionalRangeFloat;

} // namespace tw
