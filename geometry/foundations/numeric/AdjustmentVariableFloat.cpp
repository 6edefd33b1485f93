/*
 * Steers a trial value by the sign of each reported error. A report moves the bracket up to or
 * down to the tried value, pushes the bound on the wanted side further out, and then recomputes
 * the next value to try. An error within tolerance only enters the history.
 */
#include "geometry/foundations/numeric/AdjustmentVariableFloat.h"

#include <algorithm>
#include <cmath>

namespace tw {

void AdjustmentVariableFloat::InsertAValue(float FVar, float ErrorV) {
    std::copy_backward(PrevError.begin(), PrevError.end() - 1, PrevError.end());
    PrevError[0] = ErrorV;
    if (ErrorV < -Tolerance) {
        if (LBound <= FVar) {
            LBound = FVar;
        }
        if (UBound <= FVar) {
            UBound = FVar;
        }
        // The history starts as zeros, which have no sign, so with errors of one sign the first
        // four steps are 0.001, the fifth 0.002 and the sixth 0.004.
        const bool allNegative =
            std::all_of(PrevError.begin(), PrevError.end(), [](float e) { return e < 0.0f; });
        IncDecVal = allNegative ? 2.0f * IncDecVal : MinAdjustment;
        UBound += IncDecVal;
    } else if (ErrorV > Tolerance) {
        if (UBound >= FVar) {
            UBound = FVar;
        }
        if (LBound >= FVar) {
            LBound = FVar;
        }
        const bool allPositive =
            std::all_of(PrevError.begin(), PrevError.end(), [](float e) { return e > 0.0f; });
        IncDecVal = allPositive ? 2.0f * IncDecVal : MinAdjustment;
        LBound -= IncDecVal;
    }
    SetCurrentValue();
}

void AdjustmentVariableFloat::SetCurrentValue() {
    CurrentValue = static_cast<double>(UBound) < 1e-6 ? 0.0f : (UBound + LBound) * 0.5f;
}

float FunctionalRangeFloat::GetFunctionalValueInRange(float ValueInRange) const {
    return (2.0f - (std::cos(ValueInRange / BaseRange * 3.1415927f) + 1.0f)) * 0.5f;
}

} // namespace tw
