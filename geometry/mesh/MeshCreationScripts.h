#pragma once

// The mesh builders of the three kernel variants, gathered by topic into one class each:
// MeshCreationScripts (first variant; an object that each user makes and keeps, with its own maths
// object MF), MeshCreationScript2s (second) and M3eshCreationScripts (third), both static. Every
// operation belongs to one topic type below; an operation a variant lacks is absent there.
//
// MeshCreationScripts is also a scene component: placed in a scene, its start callback fills the
// channel section of the open-ended path mesh. The users in the game create it directly, so that
// callback does not run for them.

#include "engine/core/Component.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/graph/KernelVariants.h"
#include "geometry/graph/PlanarUVs.h"
#include "geometry/mesh/AngleOrderedList.h"
#include "geometry/mesh/BorderStrips.h"
#include "geometry/mesh/BumperPieces.h"
#include "geometry/mesh/ExtrudedOutlines.h"
#include "geometry/mesh/LayeredRings.h"
#include "geometry/mesh/MeshOfSceneObject.h"
#include "geometry/mesh/MeshSectionFaces.h"
#include "geometry/mesh/PathPoints.h"
#include "geometry/mesh/PolygonIntersections.h"
#include "geometry/mesh/PolygonMesher.h"
#include "geometry/mesh/Pyramids.h"
#include "geometry/mesh/SceneObjectForms.h"
#include "geometry/mesh/SectionPlacement.h"
#include "geometry/mesh/SimplePolygons.h"
#include "geometry/mesh/SlabExtrusions.h"
#include "geometry/mesh/StitchedWalls.h"
#include "geometry/mesh/Sweeps.h"
#include "geometry/mesh/TubeAlongPath.h"
#include "geometry/mesh/UniformShapePath.h"

#include <optional>

namespace tw {

// The planar UV routines as the builder classes offer them.
template <class V> struct BuilderUVs {
    static std::vector<Vec2> CalculateUVs(std::span<const Vec3> V3Var1, Vec3 NormalDir,
                                          float UVUnitLength) requires(V::Index != 3) {
        return PlanarUVs<V>::CalculateUVs(V3Var1, NormalDir, UVUnitLength);
    }
    static std::vector<Vec2> CalculateUVs(std::span<const Vec3> V3Var1, Vec3 NormalDir, float UVUnitLength,
                                          float XOffset, float YOffset) requires(V::Index == 3) {
        return PlanarUVs<V>::CalculateUVs(V3Var1, NormalDir, UVUnitLength, XOffset, YOffset);
    }
    static std::vector<Vec2> CalculateUVs00(std::span<const Vec3> V3Var1, Vec3 NormalDir, float UVUnitLength,
                                            float RotAlongNormalDeg, float XOffset,
                                            float YOffset) requires(V::Index == 2) {
        return PlanarUVs<V>::CalculateUVs00Rotated(V3Var1, NormalDir, UVUnitLength, RotAlongNormalDeg,
                                                   XOffset, YOffset);
    }
    static std::vector<Vec2> CalculateUVs00(std::span<const Vec3> V3Var1, Vec3 NormalDir, float UVUnitLength,
                                            float XOffset, float YOffset,
                                            std::int32_t UVRefVert) requires(V::Index == 3) {
        return PlanarUVs<V>::CalculateUVs00Anchored(V3Var1, NormalDir, UVUnitLength, XOffset, YOffset,
                                                    UVRefVert);
    }
};

template <class V>
class MeshBuilders : public BuilderUVs<V>,
                     public SimplePolygons<V>,
                     public ExtrudedOutlines<V>,
                     public LayeredRings<V>,
                     public BumperPieces<V>,
                     public Pyramids<V>,
                     public SectionPlacement<V>,
                     public UniformShapePath<V>,
                     public TubeAlongPath<V>,
                     public PathPoints<V>,
                     public PolygonIntersections<V>,
                     public SceneObjectForms<V> {};

// The second and third variants' extra topics.
template <class V>
class MeshBuildersWithHoles : public MeshBuilders<V>, public PolygonMesher<V>, public Sweeps<V> {
public:
    // The ordered angle list of the polygon mesher, as each of these builder classes names it.
    using PtAngClassForCrMPlV2Coll = tw::PtAngClassForCrMPlV2Coll;
    using PtAngClassForCrMPlV2 = tw::PtAngClassForCrMPlV2;
};

class MeshCreationScripts : public ComponentOf<MeshCreationScripts>, public MeshBuilders<KernelVariant1> {
public:
    // The arc step of the circle meshing; 0 until CrMCircle sets it to 0.1.
    float MaxCurveDimension = 0.0f;
    MiscFunctions MF;
    // The channel section of OpenEndedSinglePathMesh; absent unless the start callback ran.
    std::optional<MeshSectionFaces> SimplePathSection;

    MeshCreationScripts() = default;
    MeshCreationScripts(const MeshCreationScripts&) = default;

    void Start() override { SimplePathSection = MeshSectionFaces::Channel(); }

    Mesh CrMCircle(float Radius, float Ang1, float Ang2, const SceneObject* TestPF);
    // An open channel path from SPt to EPt: level, or rising or falling through a 45-degree bend,
    // an incline and a bend back; each face of SimplePathSection becomes a ring stack. Type other
    // than 1 gives an empty mesh.
    Mesh OpenEndedSinglePathMesh(std::int32_t Type, Vec3 SPt, Vec3 SDir, Vec3 EPt, Vec3 EDir) const;
};

class MeshCreationScript2s : public MeshBuildersWithHoles<KernelVariant2> {};

class M3eshCreationScripts : public MeshBuildersWithHoles<KernelVariant3>,
                             public MeshOfSceneObject,
                             public BorderStrips<KernelVariant3>,
                             public SlabExtrusions<KernelVariant3>,
                             public StitchedWalls<KernelVariant3> {};

} // namespace tw
