#pragma once

// The wall template library of the house generator and the wall it stitches: templates (a slab
// with a door notch, a slab with a framed window of random glass panes, a plain slab whose top can
// follow a roof, and a rounded corner piece) are built once in local coordinates; copies are then
// placed along a storey's plan and stitched into one growing wall (W3allUnit). Also the random
// subdivision of a window into panes (RectColl, PaneSubdivision.h). World units.

#include "geometry/foundations/poses/PosDirRot.h"
#include "houses/StretchableMeshes.h"
#include "houses/WallUnit.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

class W3allCreator {
public:
    class RectCls;
    class RectColl;

    explicit W3allCreator(int NoOfTemplates);

    // IntForSwitch 0: a slab with PV's openings and their design; 1: a rounded corner; other
    // values build nothing (the slot must then hold a unit already). Then the slot's DefHorLength.
    void SeTemplate(int TemplateNo, const W3allCreatorPassVariables& PV,
                    std::optional<std::span<const std::int32_t>> TopCrSeV3s, int IntForSwitch);
    static W3allUnit CrMainWall(const W3allCreatorPassVariables& PV, float XOffset, float YOffset,
                                std::optional<std::span<const std::int32_t>> TopCrSeV3s);
    // Window frames with their panes and glass, and door frames, for PV's openings.
    static void AddDesignToRetWU(W3allUnit& RetWU, const W3allCreatorPassVariables& PV);
    static W3allUnit CrCurvedCorner(float WallHt, float WallThickness, float CornerRadius, float UnitLength,
                                    std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength,
                                    bool WithTopCover, float XOffset, float YOffset);
    // A LenV by HtV window cut at random into panes, each a stretched copy of DesTemp; one result
    // member per member of DesTemp, holding all its panes. DesTemp keeps the last pane placed.
    static D3esMeshTemplateCls SetWindowArrangementForTemplate(float HtV, float LenV,
                                                               const P3osDirRot& InsPDR,
                                                               D3esMeshTemplateCls& DesTemp);
    // Starts the wall with a copy of template TemType at InsPDRV[0] (the first call after
    // construction or Reset), or stitches one on (welded at the end with ConnAtE).
    void StichATemplate(int TemType, bool ConnAtS, bool ConnAtE,
                        std::optional<std::span<const P3osDirRot>> InsPDRV,
                        std::optional<std::span<const std::int32_t>> AdjVerts, float AdjX);
    // A free-standing, shifted copy of TemType in the started wall.
    void AddATemplate(int TemType, const P3osDirRot& InsPDRV,
                      const std::optional<P3assVarForWallVertAdj>& WVA);
    // Forgets the wall; the templates stay.
    void Reset();

    const W3allUnit& Template(int TemplateNo) const;

    std::vector<std::optional<W3allUnit>> TemWU;
    std::optional<W3allUnit> WU;
    Vec2 LatestInsertedStartUV;
    Vec3 LatestInsertedStartPosition;
};

} // namespace tw
