// The ghost's per-frame sway: a trailing point follows the ghost with a lag, and the skirt's
// sixteen strands bend from their fixed upper ends towards a rim that swings towards that point.

#include "maze/play/GhostCls.h"

namespace tw {

void GhostCls::UpdateChasePt() {
    const Vec3 p = GhostGO->position();
    // Each call closes 1/ChaseDivisor of the gap: with 10, a ghost 1 unit away pulls the point 0.1
    // closer, and with 1 the lag is gone. The divisor must not be 0.
    ChasePt = (ChasePt * (ChaseDivisor - 1.0f) + p) / ChaseDivisor;
    // Height does not lag, so for a ghost at rest the direction from its centre settles straight
    // down.
    ChasePt.y = p.y;
}

void GhostCls::WaveBot() {
    GhostCentPt = GhostGO->position() + Vec3::Up() * MainRad;
    CentToChasePt = Vec3::Normalize(ChasePt - GhostCentPt);
    BotCentPt = LocalCenter + CentToChasePt * MainRad;

    Vec3 base = Vec3::Forward();
    if (!VectSameDir(CentToChasePt, Vec3::Down(), 0.001)) {
        // The double cross product leaves the part of Forward perpendicular to the axis, so the
        // rim's starting point lies in the rim's plane.
        base = Vec3::Normalize(Vec3::Cross(CentToChasePt, Vec3::Cross(Vec3::Forward(), CentToChasePt)));
    }
    OffBaseV3 = base * MainRad + BotCentPt;

    AngV1 = static_cast<float>(WholeSectorDegrees);
    const float q = MainRad / static_cast<float>(NoOfSectorsBotVert);
    const auto w = static_cast<float>(WaveStrength);
    for (int j = 0; j < NoOfSectorsBot; ++j) {
        const Vec3 target =
            RotateV3AroundPointV3(OffBaseV3, BotCentPt, -CentToChasePt, AngV1 * static_cast<float>(j));
        Vec3 before = TopOfBottomReferencePts[static_cast<std::size_t>(j)];
        Vec3 previousDir = Vec3::Down();
        for (int r = 1; r <= NoOfSectorsBotVert; ++r) {
            // Normalizing before scaling by q keeps segments equally long, so strands bend without
            // stretching. With w = 4, three parts of the previous direction meet one part of the
            // offset to the target.
            const Vec3 next = before + Vec3::Normalize((target - before + previousDir * (w - 1.0f)) / w) * q;
            BotVerts.at(static_cast<std::size_t>(
                BotMVAddress.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(j)))) = next;
            previousDir = next - before;
            before = next;
        }
    }
    BotMeshRef->SetVertices(BotVerts);
    BotMeshRef->RecalculateNormals();
    BotMeshRef->RecalculateTangents();

    const auto rim = static_cast<std::size_t>(NoOfSectorsBotVert);
    BotCovVerts.at(static_cast<std::size_t>(BotCovMVAddress.at(0).at(0))) = BotCentPt;
    for (int j = 0; j < NoOfSectorsBot; ++j) {
        // The cover takes the rim in reverse: with sixteen strands, its point 0 copies strand 15.
        const int from = BotMVAddress.at(rim).at(static_cast<std::size_t>(NoOfSectorsBot - 1 - j));
        BotCovVerts.at(static_cast<std::size_t>(BotCovMVAddress.at(1).at(static_cast<std::size_t>(j)))) =
            BotVerts.at(static_cast<std::size_t>(from));
    }
    BotCovMeshRef->SetVertices(BotCovVerts);
    BotCovMeshRef->RecalculateNormals();
    BotCovMeshRef->RecalculateTangents();
}

} // namespace tw
