// Roof planning of the house generator: the ridge and hip lines of each storey's roof plan, the
// facets they bound, each facet's plane and its cut by the next storey's plan.

#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/polysolids/PlaneLinkGraph.h"
#include "houses/HouseCreator.h"
#include "houses/PlanLayout.h"

#include <algorithm>
#include <cstddef>

namespace tw {

namespace {

constexpr int GraphRoomPerVertex = 10;
constexpr float HipAngleLimit = 0.7853982f;
constexpr float PitchPointTolerance = 0.0001f;
constexpr Vec2 FacetUV{0.1f, 0.1f};

E3dgeVertsWithSS OneLoop(std::vector<Vec3> points) {
    E3dgeVertsWithSS polygon;
    const std::int32_t starts[] = {0};
    polygon.InsertEdgeWithSubGroups(points, 1, starts, FacetUV);
    return polygon;
}

} // namespace

// Works entirely in plan coordinates and leaves ridge points at the height they came with;
// DetermineRoofs lifts them later. The outline goes into a link graph, ridge and hip links are
// added, and each facet is read off as a closed face. The early return for fewer than two pitch
// points also guarantees that link is set when its end node is read below.
std::vector<E3dgeVertsWithSS> H3ouseCreator::ModifyRoofForPitch(int FlNo) {
    FloorCls& F = Floor(FlNo);
    const auto n = static_cast<std::int64_t>(F.EV.Edges.size());
    const std::vector<Vec3>& pitch = F.RoofPitchV3s;
    std::vector<E3dgeVertsWithSS> facets;
    if (n == 0 || pitch.size() < 2) {
        return facets;
    }
    L3inkNodesInPlaneForFloor G(GraphRoomPerVertex * n);
    G.CopyEdge(F.EV.Edges, F.EV.NoOfSubGroups, F.EV.SubGroupStarts);
    std::vector<bool> visited(static_cast<std::size_t>(G.capacity()), false);
    G.ResetLinkWasModified();

    // The ridge; a ridge end inside an outline link splits it and marks its end nodes.
    std::vector<std::int64_t> ridge;
    std::int64_t link = -1;
    for (std::size_t i = 0; i + 1 < pitch.size(); ++i) {
        link = G.CreateLinkViaV3(pitch[i], pitch[i + 1]);
        ridge.push_back(G.link(link).SNode);
    }
    ridge.push_back(G.link(link).ENode);

    // Hip lines from every unmarked corner to the nearest ridge node within 45 degrees of its
    // bisector. A corner with none takes the node an earlier corner chose; with none chosen yet it
    // gets no hip line.
    const std::int64_t corners = std::min(n, G.NodeList.NoOfItems);
    std::int64_t choice = -1;
    // k is both a position in the node list and the plan vertex number given to MidAngDir, so the
    // outline nodes must stand first in that list, in plan order.
    for (std::int64_t k = 0; k < corners; ++k) {
        const std::int64_t N = G.NodeList.ItemVal[static_cast<std::size_t>(k)];
        if (G.NodeWasModified.at(static_cast<std::size_t>(N))) {
            continue;
        }
        const Vec3 at = G.node(N).pt;
        const Vec3 Q = at + F.EV.MidAngDir(static_cast<std::int32_t>(k));
        double best = 1e12;
        for (std::size_t j = 0; j < ridge.size(); ++j) {
            const Vec3 r = G.node(ridge[j]).pt;
            const double d = Vec3::Distance(at, r);
            // Distance decides only among ridge nodes inside the angle limit. For corner (20, 10)
            // of a 20 by 10 plan with the ridge (0, 5) to (15, 5), both ends qualify, and (15, 5)
            // wins at about 7.1 against 20.6.
            if (d < best && M3iscFunctions::FindAngle(at, Q, r, 0.0001f) < HipAngleLimit) {
                choice = static_cast<std::int64_t>(j);
                best = d;
            }
        }
        if (choice != -1) {
            G.CreateNewLink(N, ridge[static_cast<std::size_t>(choice)]);
        }
    }

    // Facets: the closed face forward from each corner not yet covered by a traced face.
    while (static_cast<int>(facets.size()) < MaxFacets) {
        std::int64_t S = -1;
        for (std::int64_t k = 0; k < corners; ++k) {
            const std::int64_t node = G.NodeList.ItemVal[static_cast<std::size_t>(k)];
            if (!visited[static_cast<std::size_t>(node)]) {
                S = node;
                break;
            }
        }
        if (S == -1) {
            break;
        }
        // Marking the start before tracing makes each pass use up one corner, so the loop ends
        // even when a corner has no forward node and yields no facet.
        visited[static_cast<std::size_t>(S)] = true;
        const std::int64_t T = G.FirstForwNode(S);
        if (T == -1) {
            continue;
        }
        const std::vector<std::int64_t> loop =
            G.GetClosedShapeWThisPtsForward(static_cast<int>(S), static_cast<int>(T));
        std::vector<Vec3> points;
        for (std::size_t s = 0; s < loop.size(); ++s) {
            const std::int64_t u = loop[s];
            const std::int64_t v = loop[(s + 1) % loop.size()];
            points.push_back(G.node(u).pt);
            const auto links = G.node(u).links();
            // Only the first two links of a node count. If the face leaves u along a later link,
            // such as a hip added after the outline, u stays unvisited and can still start the
            // facet on its other side.
            for (std::size_t c = 0; c < links.size() && c < 2; ++c) {
                if (G.LinksOtherNode(links[c], u) == v) {
                    visited[static_cast<std::size_t>(u)] = true;
                }
            }
        }
        facets.push_back(OneLoop(std::move(points)));
    }
    return facets;
}

// Needs all storeys added first, because the roof of storey a is cut by the plan of storey a + 1.
// RoofEV and RoofNormPD share the facet index; a covered facet keeps its plane while its RoofEV
// entry stays empty.
void H3ouseCreator::DetermineRoofs() {
    for (int a = 0; a < NoOfFloors; ++a) {
        FloorCls& F = Floor(a);
        std::vector<E3dgeVertsWithSS> facets = ModifyRoofForPitch(a);
        F.RoofEV.assign(facets.size(), std::nullopt);
        F.RoofNormPD.assign(facets.size(), P3osDir{});
        const std::vector<Vec3>& plan = F.EV.Edges;
        F.OffsetDirFromFlLinks.assign(plan.size(), Vec3::Zero());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const Vec3 step = plan[(i + 1) % plan.size()] - plan[i];
            // The plan's y becomes world z here. The edge (0, 0) to (0, 10) has step (0, 10) and
            // gives (-1, 0, 0), which points away from a house lying at positive x.
            F.OffsetDirFromFlLinks[i] = Vec3(-step.y, 0.0f, step.x).normalized();
        }
        const bool top = a + 1 >= NoOfFloors;

        for (std::size_t f = 0; f < facets.size(); ++f) {
            const std::vector<Vec3>& facet = facets[f].Edges;
            L3inkNodesInPlaneForFloor Gf(GraphRoomPerVertex * static_cast<std::int64_t>(facet.size()));
            const std::int32_t starts[] = {0};
            Gf.CopyEdge(facet, 1, starts);

            // The facet's plane through its first, second and last vertex, raised at the ridge and
            // moved out by the overhang.
            Vec3 planePoints[3] = {facet.front(), facet.at(1), facet.back()};
            for (Vec3& p : planePoints) {
                for (const Vec3& q : F.RoofPitchV3s) {
                    if (Vec3::Distance(p, q) < PitchPointTolerance) {
                        // Height is negative plan z, so subtracting raises the point: a pitch
                        // height of 2.7 gives z -2.7, which WorldOfPlan turns into y 2.7. The
                        // break keeps a repeated ridge point from raising it twice.
                        p.z -= F.RoofPitchHt;
                        break;
                    }
                }
                p = planlayout::WorldOfPlan(p);
                // A point on no plan edge stays put, while a corner moves along both of its edge
                // normals: with offset 1, corner (0, 0) goes to (-1, -1). Height is unchanged, so
                // the overhang flattens the slope: a rise of 2.7 over 5 becomes 2.7 over 6.
                p += DefaultRoofOffset * EdgeNormalSum(F, {p.x, 0.0f, p.z});
            }
            P3osDir plane = M3iscFunctions::GetNormalPDOfEdge(planePoints);
            plane.Direction = plane.Direction.normalized();
            F.RoofNormPD[f] = plane;

            // Cut by the next storey's plan: keep what lies outside it.
            BreakEdgeRetData groups;
            if (top) {
                groups = Gf.GetPolyGroups({});
            } else {
                const E3dgeVertsWithSS& next = Floor(a + 1).EV;
                for (std::int32_t loop = 0; loop < next.NoOfSubGroups; ++loop) {
                    const auto begin =
                        static_cast<std::size_t>(next.SubGroupStarts.at(static_cast<std::size_t>(loop)));
                    const std::size_t end = loop + 1 < next.NoOfSubGroups
                                                ? static_cast<std::size_t>(next.SubGroupStarts.at(
                                                      static_cast<std::size_t>(loop + 1)))
                                                : next.Edges.size();
                    const std::vector<Vec3> loopPoints(next.Edges.begin() +
                                                           static_cast<std::ptrdiff_t>(begin),
                                                       next.Edges.begin() + static_cast<std::ptrdiff_t>(end));
                    Gf.BreakByEdge(loopPoints, Vec3::Up(), false);
                }
                // The groups are taken once, after every loop of the next plan has cut the facet,
                // and are then sorted into inside and outside against the whole plan.
                groups = Gf.GetPolyGroups(next.Edges);
            }
            // A facet has a single RoofEV slot, so the first non-empty group outside the next plan
            // fills it and ends the search. If there is none, the slot stays empty.
            for (std::size_t g = 0; g < groups.TempV3s.size() && g < groups.IsIn.size(); ++g) {
                if (groups.IsIn[g] || groups.TempV3s[g].empty()) {
                    continue;
                }
                E3dgeVertsWithSS kept;
                kept.InsertEdgeWithSubGroups(groups.TempV3s[g], groups.NoOfSubGroup.at(g),
                                             groups.SGStarts.at(g), FacetUV);
                F.RoofEV[f] = std::move(kept);
                break;
            }
        }
    }
}

} // namespace tw
