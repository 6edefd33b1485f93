#include "ballcourse/pieces/BumperOnBuilding.h"

#include "ballcourse/shell/BumperAnimation.h"

namespace tw {

void BumperOnBuilding::Define(const PosDirRot& PDR, float Length, float Width, float ForceValue,
                              bool /*LockRotation*/, bool ActivateOnRelease) {
    BumperGO = PSF.CreateBumperVersion2(Length, Width, BumperForAnimation, "Low Bounce Very Smooth");
    BScr = BumperGO->GetComponent<BumperScr>();
    // Both still stand at the origin, so the pad rests at the bumper's local origin and strokes
    // relative to the bumper wherever it is placed.
    BumperForAnimation->SetParent(BumperGO.get());
    BumperForAnimation->GetComponent<BumperAnimation>()->ReferenceTransform = BumperGO;
    BScr->OrigPos = PDR.Position;
    BScr->BumperForce = PDR.Direction * ForceValue;
    BScr->IsControlable = true;
    BScr->ActivateonRelease = ActivateOnRelease;
    MF.MoveTiltRot(*BumperGO, PDR);
}

} // namespace tw
