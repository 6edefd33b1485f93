// Building the house generator's scene objects: per storey the slab, the walls of door and window
// units, the roof slabs and the infill units under the roof.

#include "engine/core/World.h"
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/mesh/MeshCreationScripts.h"
#include "houses/HouseCreator.h"
#include "houses/PlanLayout.h"
#include "houses/SceneMeshes.h"
#include "houses/WallTurns.h"

#include <cmath>
#include <cstddef>

namespace tw {

using planlayout::HeightOnPlane;
using planlayout::WorldOfPlan;

namespace {

constexpr float RoofThickness = 0.2f;
constexpr float InfillMinHeight = 0.01f;

// Each call advances the world's random sequence, so adding, removing or reordering draws changes
// the units picked afterwards.
int UnitType() {
    return World::Current().random().Range(0, 2);
}

} // namespace

// The order within a storey matters: BuildWalls reads the slab's vertices, BuildInfills reads the
// texture starts that BuildWalls stored and adds to the same walls, and ShowWalls comes last to
// show both together. Levels 0 to NoOfFloors - 1 must all have been added, since Floor throws for
// an empty slot.
void H3ouseCreator::CreateGOs() {
    if (NoOfFloors < 1) {
        return;
    }
    for (int b = 0; b < NoOfFloors; ++b) {
        FloorCls& F = Floor(b);
        if (F.EV.Edges.empty()) {
            continue;
        }
        V3ertTrisUVComb slab(1);
        BuildSlab(b, F, slab);
        BuildWalls(F, slab);
        BuildRoofSlabs(b, F);
        BuildInfills(b, F);
        ShowWalls();
    }
}

void H3ouseCreator::BuildSlab(int b, FloorCls& F, V3ertTrisUVComb& slab) {
    FCr.emplace();
    P3osDirRot pose;
    // Storey b stands b wall heights above the insertion point: with a height of 3, storey 2
    // starts at 6. The direction points down, so the slab hangs below that level.
    pose.Position = InsPDR.Position + Vec3(0.0f, static_cast<float>(b) * DefaultWalHt, 0.0f);
    pose.Direction = InsPDR.Direction;
    pose.RotationAngle = InsPDR.RotationAngle;
    slab = FCr->CrFloor(F.EV.Edges, pose, F.EV.EdgeUV, F.EV.EdgeUV, std::nullopt, std::nullopt, -1.0f,
                        std::nullopt, 0.1f, 0.06f);
    const std::size_t n = F.EV.Edges.size();
    // One slot per plan vertex: BuildWalls fills them by the vertex its wall starts from, and
    // BuildInfills looks them up by the same number.
    F.FlLinkStartUV.assign(n, Vec2{});
    F.FlLinkStartUVPos.assign(n, Vec3::Zero());
    ShowMeshObject("Mesh3", slab.CrMesh(), MatFloor);
}

void H3ouseCreator::BuildWalls(FloorCls& F, const V3ertTrisUVComb& slab) {
    WCr.Reset();
    const auto n = static_cast<std::int32_t>(F.EV.Edges.size());
    P3osDirRot L[1];
    // Edges 0, n - 1, ..., 1, each walled from vertex g towards vertex g - 1; the slab's first n
    // vertices are the plan vertices on its top face.
    for (std::int32_t step = 0; step < n; ++step) {
        const std::int32_t g = step == 0 ? 0 : n - step;
        const std::int32_t m = g == 0 ? n - 1 : g - 1;
        const Vec3 P = slab.TVert.at(static_cast<std::size_t>(g));
        const Vec3 Q = slab.TVert.at(static_cast<std::size_t>(m));
        const float Dist = Vec3::Distance(P, Q);
        L[0] = P3osDirRot{};
        L[0].Position = P;
        L[0].Direction = (Q - P).normalized();

        const int t = UnitType();
        WCr.StichATemplate(t, false, false, std::span<const P3osDirRot>(L), std::nullopt, 0.0f);
        // Saved right after the first unit, so that they describe the start of this wall and not a
        // later unit.
        F.FlLinkStartUV[static_cast<std::size_t>(g)] = WCr.LatestInsertedStartUV;
        F.FlLinkStartUVPos[static_cast<std::size_t>(g)] = WCr.LatestInsertedStartPosition;

        // The first unit is never stretched; the last that fits is stretched to end at Q.
        float Len = WCr.Template(t).DefHorLength;
        // A unit is added while it fits in Dist, and it is the last if another of its length would
        // not. With units of 3 and Dist 10, Len goes 3, 6, 9; at 9 another would need 12, so that
        // unit is stretched by 1 and the next pass stops.
        for (int unit = 0; unit < MaxUnitsAfterFirst; ++unit) {
            const int t2 = UnitType();
            const W3allUnit& next = WCr.Template(t2);
            Len += next.DefHorLength;
            if (Len > Dist) {
                break;
            }
            std::optional<std::span<const std::int32_t>> stretch;
            float amount = 0.0f;
            if (Dist - (Len + next.DefHorLength) < 0.0f) {
                stretch = std::span<const std::int32_t>(next.MovableVerts.value().at(0));
                amount = std::fabs(Dist - Len);
            }
            WCr.StichATemplate(t2, false, true, std::nullopt, stretch, amount);
        }
    }
}

void H3ouseCreator::BuildRoofSlabs(int b, const FloorCls& F) {
    DefaultRoofThickness = RoofThickness;
    const Vec3 ins = InsPDR.Position;
    P3osDirRot R;
    // The slab is extruded down from RoofThickness above the wall tops, so before it is lifted its
    // underside is level with them: walls of 3 put storey 0's slab between 3.0 and 3.2.
    R.Position = ins + Vec3(0.0f, static_cast<float>(b + 1) * DefaultWalHt + RoofThickness, 0.0f);
    R.Direction = {0.0f, -1.0f, 0.0f};
    const Vec2 uv2[] = {{409.0f, 0.0f}};
    for (std::size_t j = 0; j < F.RoofEV.size(); ++j) {
        // A facet that the next storey covers completely has no roof of its own.
        if (!F.RoofEV[j]) {
            continue;
        }
        const E3dgeVertsWithSS& facet = *F.RoofEV[j];
        const V3ertTrisUVComb slab = M3eshCreationScripts::ExtrudePathForFloor(
            facet.Edges, R, RoofThickness, {0.1f, 0.1f}, {0.6f, 0.6f},
            std::span<const std::int32_t>(facet.SubGroupStarts), std::span<const Vec2>(uv2), 1.0f, 0.0f, 0.0f,
            true, true);
        Mesh M = slab.CrMesh();
        std::vector<Vec3> V = M.vertices();
        // Lifts each vertex by the height of its facet's plane and pushes it outwards along the
        // plan edges it lies on. A vertex on no plan edge has a zero sum, so its height is read
        // right where it stands.
        for (std::size_t v = 0; v < V.size(); ++v) {
            const Vec3 at = M.vertices()[v];
            const Vec3 rel{at.x - ins.x, 0.0f, at.z - ins.z};
            const Vec3 s = EdgeNormalSum(F, rel);
            // Height sampled at the raw sum, while the vertex moves by the normalised sum.
            const float h = HeightOnPlane(rel + DefaultRoofOffset * s, F.RoofNormPD[j]);
            V[v] = at + Vec3(0.0f, h, 0.0f) + DefaultRoofOffset * s.normalized();
        }
        // The UVs follow the shifted vertices, so they are computed before V is moved into the
        // mesh.
        M.SetUV(M3eshCreationScripts::CalculateUVs00(V, F.RoofNormPD[j].Direction, DefaultRoofUVScale, 0.0f,
                                                     0.0f, 0));
        M.SetVertices(std::move(V));
        ShowMeshObject("FloorGoTest", std::move(M), RoofMat);
    }
}

void H3ouseCreator::BuildInfills(int b, FloorCls& F) {
    const Vec3 ins = InsPDR.Position;
    const float H = DefaultWalHt;
    const float W = DefaultWallWidth;
    const std::vector<Vec3>& plan = F.EV.Edges;
    const std::size_t n = plan.size();
    for (std::size_t k = 0; k < F.RoofEV.size(); ++k) {
        if (!F.RoofEV[k] || !WCr.WU) {
            continue;
        }
        E3dgeVertsWithSS& facet = *F.RoofEV[k];
        facet.ResetBeforeIter();
        for (std::size_t l = 0; l < facet.Edges.size(); ++l) {
            const Vec3 A = facet.Edges[l];
            const Vec3 B =
                facet.Edges.at(static_cast<std::size_t>(facet.ForwV3No(static_cast<std::int32_t>(l))));
            // An infill stands over an outer wall, so the facet edge's midpoint is tested against
            // each plan edge; an inner edge such as a ridge matches none and is skipped. Edge e
            // runs from vertex e to the one before it, as in BuildWalls, which makes q a valid
            // index into FlLinkStartUV.
            const Vec3 mid = (A + B) * 0.5f;
            std::size_t q = n;
            for (std::size_t e = 0; e < n; ++e) {
                const std::size_t before = e == 0 ? n - 1 : e - 1;
                if (M3iscFunctions::PointLineCheck3dV2(mid, plan[e], plan[before], 0.00001, false)) {
                    q = e;
                    break;
                }
            }
            if (q == n) {
                continue;
            }
            const Vec3 a = WorldOfPlan(A);
            const Vec3 bw = WorldOfPlan(B);
            const float hA = HeightOnPlane({a.x, 0.0f, a.z}, F.RoofNormPD[k]);
            const float hB = HeightOnPlane({bw.x, 0.0f, bw.z}, F.RoofNormPD[k]);
            if (hA <= InfillMinHeight && hB <= InfillMinHeight) {
                continue;
            }
            P3osDirRot at;
            at.Position = ins + bw + Vec3(0.0f, static_cast<float>(b + 1) * H, 0.0f);
            at.Direction = (a - bw).normalized();
            P3assVarForWallVertAdj WVA(3);
            // The order follows the movable groups of DefineTemplates: far top, near top, far end;
            // the unit starts at B, so its far end is A's. The template is H high and W long, so
            // the moves are differences: H = 3 and hA = 1 give -2, and a 5 long edge with W = 2
            // gives +3.
            WVA.AdjDir[0] = {0.0f, hA - H, 0.0f};
            WVA.AdjDir[1] = {0.0f, hB - H, 0.0f};
            WVA.AdjDir[2] = {Vec3::Distance(A, B) - W, 0.0f, 0.0f};
            // The infill's texture continues the wall below it.
            const float r = wallturns::UVDensity(*WCr.WU->WallVTU);
            const Vec3 startPos = F.FlLinkStartUVPos.at(q);
            // Horizontal distance from the wall's start to B, which r turns into texture units: r
            // = 0.1 and d = 2 shift the start by 0.2.
            const float d = Vec3::Magnitude({startPos.x - (ins.x + B.x), 0.0f, startPos.z - (ins.z + B.y)});
            WVA.StartUV = F.FlLinkStartUV.at(q);
            WVA.StartUV.x += r * d;
            WCr.AddATemplate(RoofFollowingUnit, at, WVA);
        }
    }
}

void H3ouseCreator::ShowWalls() {
    if (!WCr.WU) {
        return;
    }
    const W3allUnit& wall = *WCr.WU;
    ShowMeshObject("Mesh3", wall.WallVTU->CrMesh(), MedMat);
    if (wall.DesignVTU) {
        ShowMeshObject("Mesh Design", wall.DesignVTU->CrMesh(), DesignMat);
        if (wall.GlassVTU) {
            ShowMeshObject("Mesh Design", wall.GlassVTU->CrMesh(), GlassMat);
        }
    }
}

} // namespace tw
