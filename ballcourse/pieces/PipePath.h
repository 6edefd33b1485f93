#pragma once

// A clear tube that carries the ball from an entry pose to an exit pose along a turn, a straight
// and a second turn (the sweep's centre line, turning with radius TurningRadius + 0.075), with
// invisible force fields inside that push the ball along. PipePat2h is the maze generation's twin:
// the same tube, no force fields. The tube and its fields stay in the scene for its life.

#include "ballcourse/pieces/ObstaclePlaceHolde2r.h"
#include "ballcourse/pieces/SingleObsCls.h"
#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "geometry/mesh/MeshRecords.h"

#include <vector>

namespace tw {

// The pipe's wall rings (16 points each; the outer listed by decreasing angle), its 32-point end
// ring, and the closed tube mesh: outer wall, inner wall, start ring facing back, end ring facing
// forward. Radius is the inner radius.
struct PipeTube {
    static constexpr int RingPoints = 16;
    static constexpr float WallThickness = 0.01f;
    static constexpr float ShapeRadius = 0.075f;

    static std::vector<Vec3> OuterRing(float Radius, float Thickness);
    static std::vector<Vec3> InnerRing(float Radius);
    static std::vector<Vec3> EndRing(float Radius, float Thickness);
    // The triangles of the start ring; reversed, those of the end ring.
    static std::vector<std::uint32_t> EndRingTriangles(bool atEnd);
    // Builds the tube of the variant's builders; the first variant fills the sweep's record.
    template <class Scripts>
    static Mesh Build(const PosDirRotRef& InPDR, const PosDirRotRef& OutPDR, float Radius, float Thickness,
                      float TurningRadius, ReturnInfoESAP* record);
    // "ExtrudedAlongPath" with the tube, a mesh collider, "PipeMat" and "VerySmooth".
    static Ref<SceneObject> TubeObject(Mesh tube);
};

class PipePath : public PieceOf<PipePath> {
public:
    // Keeps the caller's poses; builds nothing.
    void PreDefine(const PosDirRotRef& InPDRV, const PosDirRotRef& OutPDRV, float PipeRadius,
                   float TurningRadiusV, bool HasEntryFFV);
    // Builds the tube and its force fields: one per run of samples along each turn, one along the
    // straight between them (from the entry or to the exit where a turn has no samples), and one
    // drawing the ball into the mouth when asked.
    void Define();

    Ref<SceneObject> PipePathGO;
    float PipeRad = 0.0f;
    float TurningRadius = 0.0f;
    float PipeTickness = 0.01f;
    std::vector<Ref<SceneObject>> C1FF;
    std::vector<Ref<SceneObject>> C2FF;
    Ref<SceneObject> LFF;
    Ref<SceneObject> EntryFF;
    bool HasEntryFF = false;
};

class PipePat2h : public ObstaclePlaceHolde2r {
public:
    void PreDefine(const PosDi2rRotRef& InPDRV, const PosDi2rRotRef& OutPDRV, float PipeRadius,
                   float TurningRadiusV, bool HasEntryFFV);
    void Define();

    Ref<SceneObject> PipePat2hGO;
    float PipeRad = 0.0f;
    float TurningRadius = 0.0f;
    float PipeTickness = 0.01f;
    // Never filled.
    std::vector<Ref<SceneObject>> C1FF;
    std::vector<Ref<SceneObject>> C2FF;
    Ref<SceneObject> LFF;
    Ref<SceneObject> EntryFF;
    bool HasEntryFF = false;
};

} // namespace tw
