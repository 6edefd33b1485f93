/*
 * Builds a flat band along the edges of one or more closed loops. BorderForEntireEdge first works
 * out each vertex's neighbours within its own loop, then asks EdgeBorderM for one quad per edge
 * that is not excluded and appends it to a single vertex and triangle list. EdgeBorderM slants the
 * quad's ends along the corner bisectors, so that the bands of adjoining edges meet there.
 */
#include "geometry/mesh/BorderStrips.h"

#include "geometry/graph/KernelVariants.h"

#include <cmath>

namespace tw {

template <class V>
R3etClVertTris BorderStrips<V>::EdgeBorderM(Vec3 SPt, Vec3 EPt, Vec3 ConnSPt, Vec3 ConnEPt, Vec3 Norm,
                                            float Thickness, float UVX, float UVY) requires(V::Index == 3) {
    // Perpendicular to the edge within the plane. Reversing the edge flips it, so the loop's
    // winding decides on which side the band lies.
    const Vec3 inward = Vec3::Normalize(Vec3::Cross(Norm, EPt - SPt));
    Vec3 startDir = inward;
    float startWidth = Thickness;
    // Two unit vectors summed point along the corner's bisector. On a straight continuation they
    // cancel and leave no direction, so the plain perpendicular and Thickness stay in use.
    const Vec3 startMitre = SPt + (Vec3::Normalize(ConnSPt - SPt) + Vec3::Normalize(EPt - SPt)) * 0.5f;
    if (!(Vec3::Distance(SPt, startMitre) < 0.001f)) {
        startDir = Vec3::Normalize(startMitre - SPt);
        // The bisector may point away from the band's side, as at a reflex corner, and is then
        // reversed.
        if (!V::Math::VectWithinSameDir(startDir, inward)) {
            startDir = -startDir;
        }
        const auto t = static_cast<float>(V::Math::FindAngleCW(SPt, EPt, SPt + startDir, Norm, 1e-4f));
        // Lengthened so that the slanted corner still lies Thickness away from the edge: at an
        // angle of 45 degrees, 0.1 becomes about 0.141.
        startWidth = Thickness / std::sin(t);
    }
    Vec3 endDir = inward;
    float endWidth = Thickness;
    const Vec3 endMitre = EPt + (Vec3::Normalize(ConnEPt - EPt) + Vec3::Normalize(SPt - EPt)) * 0.5f;
    // The end tests its straight continuation with 1e-4 where the start uses 0.001.
    if (!(Vec3::Distance(EPt, endMitre) < 1e-4f)) {
        endDir = Vec3::Normalize(endMitre - EPt);
        if (!V::Math::VectWithinSameDir(endDir, inward)) {
            endDir = -endDir;
        }
        // The last two points swap places compared with the start, because the turn from edge to
        // bisector runs the other way at this end.
        const auto t = static_cast<float>(V::Math::FindAngleCW(EPt, EPt + endDir, SPt, Norm, 1e-4f));
        endWidth = Thickness / std::sin(t);
    }
    R3etClVertTris strip;
    // The order runs round the quad, edge first and then back along the inner side, so both
    // triangles share the diagonal 0-2 and the same winding.
    strip.TVert = {SPt, EPt, EPt + endDir * endWidth, SPt + startDir * startWidth};
    strip.TTris = {0, 1, 2, 0, 2, 3};
    strip.UVs.assign(4, Vec2(UVX, UVY));
    strip.UV2s.assign(4, BorderUV2);
    return strip;
}

template <class V>
R3etClVertTris BorderStrips<V>::BorderForEntireEdge(std::span<const Vec3> EV3s, Vec3 NormVar,
                                                    std::optional<std::span<const bool>> ExcludeTheseLinks,
                                                    std::optional<std::span<const std::int32_t>> SGS,
                                                    float UVX, float UVY) requires(V::Index == 3) {
    const auto n = static_cast<std::int32_t>(EV3s.size());
    std::vector<std::int32_t> succ(EV3s.size());
    std::vector<std::int32_t> pred(EV3s.size());
    // One loop from vertex 0 unless SGS lists several starts, which must ascend from 0. Starts 0
    // and 4 with seven points give loops 0 to 3 and 4 to 6, so the successor of 3 is 0 and the
    // predecessor of 4 is 6.
    std::vector<std::int32_t> starts{0};
    if (SGS.has_value() && SGS->size() > 1) {
        starts.assign(SGS->begin(), SGS->end());
    }
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::int32_t first = starts[k];
        const std::int32_t last = (k + 1 < starts.size() ? starts[k + 1] : n) - 1;
        for (std::int32_t v = first; v <= last; ++v) {
            succ[static_cast<std::size_t>(v)] = v == last ? first : v + 1;
            pred[static_cast<std::size_t>(v)] = v == first ? last : v - 1;
        }
    }
    // Raises the band slightly off the outline's plane; the offset scales with the length of
    // NormVar.
    const Vec3 lift = NormVar * 1e-4f;
    R3etClVertTris result;
    for (std::int32_t j = 0; j < n; ++j) {
        // The flag belongs to the edge leaving vertex j. A skipped edge still shapes the slanted
        // ends of its neighbours.
        if (ExcludeTheseLinks.has_value() && (*ExcludeTheseLinks)[static_cast<std::size_t>(j)]) {
            continue;
        }
        const auto at = [&EV3s, &lift](std::int32_t v) {
            return EV3s[static_cast<std::size_t>(v)] + lift;
        };
        const std::int32_t next = succ[static_cast<std::size_t>(j)];
        const R3etClVertTris strip =
            EdgeBorderM(at(j), at(next), at(pred[static_cast<std::size_t>(j)]),
                        at(succ[static_cast<std::size_t>(next)]), NormVar, BorderWidth, UVX, UVY);
        // Taken before the append, as each strip counts its vertices from 0: the second strip's
        // triangles become 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::int32_t>(result.TVert.size());
        result.TVert.insert(result.TVert.end(), strip.TVert.begin(), strip.TVert.end());
        result.UVs.insert(result.UVs.end(), strip.UVs.begin(), strip.UVs.end());
        result.UV2s.insert(result.UV2s.end(), strip.UV2s.begin(), strip.UV2s.end());
        for (const std::int32_t t : strip.TTris) {
            result.TTris.push_back(t + base);
        }
    }
    return result;
}

template struct BorderStrips<KernelVariant3>;

} // namespace tw
