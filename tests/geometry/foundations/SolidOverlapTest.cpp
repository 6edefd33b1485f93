// The overlap test of two face-mesh solids and the box test solid, on a small stand-in for the
// face-mesh solid: its faces, their outlines and its welded edge graph, as the overlap test reads
// them.

#include "geometry/foundations/containers/ArrayLisst.h"
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {
namespace {

using First = MiscFunctions;
using Third = M3iscFunctions;

// Two rings of two points joined by two triangles facing (MA[1][0] - MA[0][0]) x (MA[0][1] - MA[0][0]).
// An object, as the first variant's mesh builder is.
struct QuadBuilder {
    Mesh CrMLayeredPolygonOpen(const std::vector<std::vector<Vec3>>& MA, int /*NoOfVInC*/,
                               const std::array<std::int32_t, 2>& /*NoOfVInR*/) {
        Mesh mesh;
        mesh.SetVertices({MA[0][0], MA[0][1], MA[1][0], MA[1][1]});
        mesh.SetTriangles({0, 2, 1, 1, 2, 3});
        mesh.RecalculateNormals();
        return mesh;
    }
};

// A face outline: a closed loop of the face's boundary points.
struct Outline {
    std::vector<Vec3> loop;
    std::vector<Vec3> GetV3InArray() const { return loop; }
    std::vector<Vec3> GetSPts() const { return loop; }
    std::vector<Vec3> GetEPts() const {
        std::vector<Vec3> ends(loop.begin() + 1, loop.end());
        ends.push_back(loop.front());
        return ends;
    }
    bool PtIsInsideThisEdge(Vec3 p) const {
        Vec3 closest;
        int closestNo = 0;
        float distance = 0;
        return First::PtIsInsidePolygonSamePlane(loop, GetEPts(), p, closest, closestNo, distance);
    }
};

struct Solid {
    struct Node {
        Vec3 pt;
    };
    struct Link {
        std::int64_t SNode = -1;
        std::int64_t ENode = -1;
    };
    struct Graph {
        std::vector<Node> Nodes;
        std::vector<Link> Links;
        ArrayLisst LinkList{100};
    };

    std::int64_t InsertMesh(std::shared_ptr<Mesh> MeshVar) {
        MeshArr.push_back(std::move(MeshVar));
        return ++NoOfMeshAdded;
    }

    // Each quad face's boundary v0 -> v2 -> v3 -> v1, with equal points welded into one node.
    void DefineEdges() {
        auto node = [this](Vec3 p) {
            for (std::size_t k = 0; k < Edges.Nodes.size(); ++k) {
                if (Vec3::Distance(Edges.Nodes[k].pt, p) < 1e-5f) {
                    return static_cast<std::int64_t>(k);
                }
            }
            Edges.Nodes.push_back({p});
            return static_cast<std::int64_t>(Edges.Nodes.size() - 1);
        };
        for (const auto& mesh : MeshArr) {
            const std::vector<Vec3>& v = mesh->vertices();
            auto outline = std::make_shared<Outline>();
            outline->loop = {v[0], v[2], v[3], v[1]};
            for (std::size_t k = 0; k < 4; ++k) {
                const std::int64_t id = Edges.LinkList.AddNewItem();
                Edges.Links.resize(static_cast<std::size_t>(
                    std::max<std::int64_t>(id + 1, static_cast<std::int64_t>(Edges.Links.size()))));
                Edges.Links[static_cast<std::size_t>(id)] = {node(outline->loop[k]),
                                                             node(outline->loop[(k + 1) % 4])};
            }
            MeshArrEdge.push_back(outline);
        }
    }

    std::int64_t NoOfMeshAdded = 0;
    std::vector<std::shared_ptr<Mesh>> MeshArr;
    Vec3 ModifiedLoc;
    Vec3 ModifiedRotation;
    std::vector<std::shared_ptr<Outline>> MeshArrEdge;
    Graph Edges;
};

template <class Lib> Solid Box(Vec3 at, Vec3 size) {
    Solid solid = Lib::template CreateSimple3dObj2<Solid, QuadBuilder>(at, size.x, size.y, size.z);
    solid.DefineEdges();
    return solid;
}

template <class Lib> void ExpectOverlaps() {
    const Solid cube = Box<Lib>({0, 0, 0}, {1, 1, 1});
    struct Case {
        Vec3 at;
        Vec3 size;
        bool overlaps;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f}, {1, 1, 1}, true},     // a corner inside
        {{1, 0, 0}, {1, 1, 1}, true},              // touching along coplanar faces of one facing
        {{3, 0, 0}, {1, 1, 1}, false},             // apart
        {{-1, 0.4f, 0.4f}, {3, 0.2f, 0.2f}, true}, // a thin bar through, no corner inside
    };
    for (const Case& c : cases) {
        const Solid other = Box<Lib>(c.at, c.size);
        EXPECT_EQ(Lib::O3dO3dCheck(cube, other), c.overlaps) << c.at.x << " " << c.at.y << " " << c.at.z;
        EXPECT_EQ(Lib::O3dO3dCheck(other, cube), c.overlaps) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
}

TEST(SolidOverlap, CornersInsideAndEdgesThroughFaces) {
    ExpectOverlaps<First>();
    ExpectOverlaps<Third>();
}

TEST(SolidOverlap, TheBoxTestSolidFacesOutward) {
    const Solid box = First::CreateSimple3dObj2<Solid, QuadBuilder>({1, 2, 3}, 2, 3, 4);
    ASSERT_EQ(box.NoOfMeshAdded, 6);
    const std::vector<Vec3> top = {{1, 2, 7}, {1, 5, 7}, {3, 2, 7}, {3, 5, 7}};
    EXPECT_EQ(box.MeshArr[0]->vertices(), top);
    const Vec3 centre{2, 3.5f, 5};
    for (const auto& face : box.MeshArr) {
        const std::vector<Vec3>& v = face->vertices();
        const std::vector<std::uint32_t>& t = face->triangles();
        for (std::size_t k = 0; k < t.size(); k += 3) {
            const Vec3 n = First::GetNormal(v[t[k]], v[t[k + 1]], v[t[k + 2]]);
            EXPECT_GT(Vec3::Dot(n, v[t[k]] - centre), 0.0f);
        }
    }
    for (const Vec3& p : box.MeshArr[4]->vertices()) {
        EXPECT_EQ(p.x, 3.0f);
    }
}

} // namespace
} // namespace tw
