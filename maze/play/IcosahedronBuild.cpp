// The stasis field's build: the icosahedron, its cut points, the two panel outlines and the 32
// panels turned into place; also the breathing variant of the cut distance.

#include "maze/play/IcosahedronControlCls.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/polysolids/PolyFaceSolid.h"
#include "maze/play/PanelMovement.h"
#include "maze/play/RandomRotMovementIco.h"

#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

namespace tw {

namespace {

struct IcoEdge {
    int a;
    int b; // the stored direction is corner a minus corner b
};

// The 30 edges in the order of Dirs: edge n is Dirs(n / 2, n % 2).
constexpr std::array<IcoEdge, 30> EdgeList{{
    {4, 0},  {6, 0},  {6, 1},  {4, 1},  {7, 2}, {5, 2},  {5, 3}, {7, 3}, {8, 4},  {10, 4},
    {10, 5}, {8, 5},  {11, 6}, {9, 6},  {9, 7}, {11, 7}, {0, 8}, {2, 8}, {2, 9},  {0, 9},
    {3, 10}, {1, 10}, {1, 11}, {3, 11}, {2, 0}, {3, 1},  {6, 4}, {7, 5}, {10, 8}, {11, 9},
}};

// The 20 faces by their corners; face k carries hexagon k.
constexpr std::array<std::array<int, 3>, 20> Faces{{
    {0, 4, 6},  {1, 4, 6},  {0, 4, 8},  {1, 4, 10}, {0, 6, 9},  {1, 6, 11}, {4, 8, 10},
    {6, 9, 11}, {5, 8, 10}, {7, 9, 11}, {2, 5, 8},  {3, 5, 10}, {3, 7, 11}, {2, 7, 9},
    {0, 2, 8},  {0, 2, 9},  {1, 3, 10}, {1, 3, 11}, {2, 5, 7},  {3, 5, 7},
}};

// The cut points that the outlines read: MovingPts(corner, slot) lies towards corner `toward`.
struct CutSlot {
    int corner;
    int slot;
    int toward;
};
// The order walks once round face 0, whose corners are 0, 4 and 6. Entries 0 and 1 lie beside
// corner 0, entries 1 and 2 on the edge from 0 to 4, and so on. HexagonOutline copies them in this
// order, so swapping entries would make the outline cross itself.
constexpr std::array<CutSlot, 6> HexagonSlots{
    {{0, 1, 6}, {0, 0, 4}, {4, 4, 0}, {4, 3, 6}, {6, 3, 4}, {6, 2, 0}}};
// Goes round corner 0 through its neighbours 4, 6, 9, 2 and 8, each sharing an edge with the next.
// The first two entries must stay the ones that HexagonSlots also holds, because
// UpdateEssentialMovPt skips them here.
constexpr std::array<CutSlot, 5> PentagonSlots{{{0, 0, 4}, {0, 1, 6}, {0, 2, 9}, {0, 3, 2}, {0, 4, 8}}};

// The symmetry turns, stored in radians: 72, 144 and 216 degrees.
constexpr float Turn72 = 1.2566371f;
constexpr float Turn144 = 2.5132742f;
constexpr float Turn216 = 3.7699113f;
constexpr float DegreesPerRadian = 57.29578f;

// Five faces meet at every corner, so a turn by a multiple of 72 degrees about a corner axis maps
// the icosahedron onto itself and a panel lands exactly on another face or corner.
struct Turn {
    int corner; // the axis points from the centre to this corner
    float angle;
};
using Turns = std::span<const Turn>;

// A face that shares a corner with face 0 is reached by one turn about that corner. Here corner 6
// stays, 0 goes to 4 and 4 goes to 1, so face (0, 4, 6) becomes (1, 4, 6).
constexpr Turn H1[] = {{6, Turn72}};
constexpr Turn H2[] = {{4, Turn72}};
constexpr Turn H3[] = {{4, Turn216}};
constexpr Turn H4[] = {{0, Turn72}};
constexpr Turn H5[] = {{6, Turn144}};
constexpr Turn H6[] = {{4, Turn144}};
constexpr Turn H7[] = {{6, Turn216}};
// Face 8 shares no corner with face 0, so it takes two turns. The first carries (0, 4, 6) to (0,
// 2, 8), the second carries that to (5, 8, 10).
constexpr Turn H8[] = {{0, Turn216}, {8, Turn144}};
constexpr Turn H9[] = {{6, Turn216}, {9, Turn72}};
constexpr Turn H10[] = {{0, Turn216}, {8, Turn72}};
constexpr Turn H11[] = {{4, Turn144}, {10, Turn144}};
constexpr Turn H12[] = {{6, Turn144}, {11, Turn144}};
constexpr Turn H13[] = {{0, Turn72}, {9, Turn216}};
constexpr Turn H14[] = {{0, Turn216}};
constexpr Turn H15[] = {{0, Turn144}};
constexpr Turn H16[] = {{4, Turn216}, {1, Turn72}};
constexpr Turn H17[] = {{4, Turn216}, {1, Turn144}};
constexpr Turn H18[] = {{0, Turn144}, {2, Turn144}};
// Face 19 lies opposite face 0. The first two turns are those of H18 and reach face (2, 5, 7); the
// last, about corner 5, moves it to (3, 5, 7).
constexpr Turn H19[] = {{0, Turn144}, {2, Turn144}, {5, Turn72}};
// Hexagon k is drawn on face 0 and lands on face k after its turns, in order.
const std::array<Turns, 20> HexagonTurns{
    {{}, H1, H2, H3, H4, H5, H6, H7, H8, H9, H10, H11, H12, H13, H14, H15, H16, H17, H18, H19}};

// Turning about corner 6 takes corner 0 to 4 after 72 degrees, to 1 after 144 and to 11 after 216,
// which gives P4, P1 and P11.
constexpr Turn P1[] = {{6, Turn144}};
constexpr Turn P2[] = {{8, Turn72}};
// Corner 3 is opposite corner 0 and the two have no common neighbour, so a single turn cannot
// reach it: corner 0 goes to 10 first, then to 3.
constexpr Turn P3[] = {{4, Turn144}, {1, Turn72}};
constexpr Turn P4[] = {{6, Turn72}};
constexpr Turn P5[] = {{8, Turn144}};
constexpr Turn P6[] = {{9, Turn72}};
constexpr Turn P7[] = {{9, Turn216}};
constexpr Turn P8[] = {{4, Turn72}};
constexpr Turn P9[] = {{2, Turn72}};
constexpr Turn P10[] = {{4, Turn144}};
constexpr Turn P11[] = {{6, Turn216}};
// Pentagon k is drawn on corner 0 and lands on corner k.
const std::array<Turns, 12> PentagonTurns{{{}, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11}};

} // namespace

// ---------------------------------------------------------------------------------------------
// Panel outlines

void IcosahedronControlCls::Shapes::BuildMesh(Vec3 OriginPt, Vec3 NormalDir, float OutRad, float InRad,
                                              PosDi2r& OPD) {
    Edge3d2O solid;
    solid.CreateEdgeViaSphericalProjection(Pts, OutRad, InRad, OriginPt, NormalDir, OPD);
    // RetMesh is pointed at a new mesh instead of having its old one edited, so a mesh already
    // handed to a panel is not touched by a later drawing.
    RetMesh = std::make_shared<Mesh>(solid.CreateSingleMesh(1.0f));
}

Ref<SceneObject> IcosahedronControlCls::Shapes::DrawPanel(Vec3 OriginPt, Vec3 NormalDir, float OutRad,
                                                          float InRad, std::shared_ptr<Material> MatV,
                                                          PosDi2r& OPD) {
    BuildMesh(OriginPt, NormalDir, OutRad, InRad, OPD);
    return PanelOf(std::move(MatV));
}

Ref<SceneObject> IcosahedronControlCls::Shapes::CopyPanel(std::shared_ptr<Material> MatV) {
    // Needs an earlier drawing, since RetMesh is dereferenced unchecked. The copy gives the new
    // panel a mesh of its own, which lets Reshape edit panels separately; RetMesh then refers to
    // this newest copy.
    RetMesh = std::make_shared<Mesh>(*RetMesh);
    return PanelOf(std::move(MatV));
}

Ref<SceneObject> IcosahedronControlCls::Shapes::PanelOf(std::shared_ptr<Material> MatV) const {
    Ref<SceneObject> panel = SceneObject::Create("Shape");
    panel->AddComponent<MeshFilter>(RetMesh);
    panel->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(MatV));
    return panel;
}

std::vector<Vec3> IcosahedronControlCls::Shapes::DrawPanelMeshVOnly(Vec3 OriginPt, Vec3 NormalDir,
                                                                    float OutRad, float InRad,
                                                                    const std::shared_ptr<Material>& /*MatV*/,
                                                                    PosDi2r& OPD) {
    BuildMesh(OriginPt, NormalDir, OutRad, InRad, OPD);
    return RetMesh->vertices();
}

// ---------------------------------------------------------------------------------------------
// The icosahedron and its cut points

void IcosahedronControlCls::Init() {
    FromMode = Off;
    Mode = Off;
    PanelsArePoped = false;
    ActivationTime = World::Current().time().time;
    TLengthActive = 5.0f;
    if (AS) {
        AS->SetVolume(0.0f);
    }
    GoldRa = 1.618034f;
    const float p = GoldRa;
    // The edge, face, slot and turn tables all refer to corners by their index here, so reordering
    // these rows would invalidate all of them. The edge and centre directions below are derived
    // from these values and must come after them.
    BaseVertices = {{{0, 1, p},
                     {0, 1, -p},
                     {0, -1, p},
                     {0, -1, -p},
                     {1, p, 0},
                     {1, -p, 0},
                     {-1, p, 0},
                     {-1, -p, 0},
                     {p, 0, 1},
                     {-p, 0, 1},
                     {p, 0, -1},
                     {-p, 0, -1}}};
    for (std::size_t n = 0; n < EdgeList.size(); ++n) {
        const IcoEdge e = EdgeList[n];
        Dirs[n / 2][n % 2] = Vec3::Normalize(BaseVertices.at(static_cast<std::size_t>(e.a)) -
                                             BaseVertices.at(static_cast<std::size_t>(e.b)));
    }
    MVDist = 0.5f;
    // The two outline tables fill only nine of these sixty entries, the points round face 0 and
    // corner 0. The rest stay zero, because the other panels are turned copies.
    MovingPts = {};
    for (std::size_t k = 0; k < Faces.size(); ++k) {
        const auto& f = Faces[k];
        const Vec3 sum = BaseVertices.at(static_cast<std::size_t>(f[0])) +
                         BaseVertices.at(static_cast<std::size_t>(f[1])) +
                         BaseVertices.at(static_cast<std::size_t>(f[2]));
        TriangleCenterDirs[k] = Vec3::Normalize(sum / 3.0f);
    }
    MainGO = SceneObject::Create("StasisField");
    MPIncr = 0.01f;
}

// Finds the edge in either order and picks the sign that leads away from v. For v = 0, w = 4 and
// MVDist 0.5, edge 0 matches with b = v, and the point is about (0.25, 1.15, 1.21). Swapping v and
// w gives the other cut on that edge, about (0.75, 1.46, 0.40).
Vec3 IcosahedronControlCls::CutPoint(int v, int w) const {
    const Vec3 corner = BaseVertices.at(static_cast<std::size_t>(v));
    for (std::size_t n = 0; n < EdgeList.size(); ++n) {
        const Vec3 dir = Dirs[n / 2][n % 2];
        if (EdgeList[n].a == w && EdgeList[n].b == v) {
            return corner + dir * MVDist;
        }
        if (EdgeList[n].a == v && EdgeList[n].b == w) {
            return corner - dir * MVDist;
        }
    }
    // A mistyped pair in a slot table, such as 0 and 1, stops the build here instead of yielding a
    // misshapen outline.
    throw std::invalid_argument("IcosahedronControlCls: corners " + std::to_string(v) + " and " +
                                std::to_string(w) + " share no edge");
}

void IcosahedronControlCls::UpdateMovingPoins() {
    for (const auto& slots :
         {std::span<const CutSlot>(HexagonSlots), std::span<const CutSlot>(PentagonSlots)}) {
        for (const CutSlot& s : slots) {
            MovingPts.at(static_cast<std::size_t>(s.corner)).at(static_cast<std::size_t>(s.slot)) =
                CutPoint(s.corner, s.toward);
        }
    }
}

void IcosahedronControlCls::HexagonOutline() {
    // Starting from a new Tri also clears RetMesh, so a panel has to be drawn before CopyPanel may
    // be called again.
    Tr = Tri();
    for (std::size_t i = 0; i < HexagonSlots.size(); ++i) {
        const CutSlot& s = HexagonSlots[i];
        Tr.Pts[i] = MovingPts.at(static_cast<std::size_t>(s.corner)).at(static_cast<std::size_t>(s.slot));
    }
}

void IcosahedronControlCls::PentagonOutline() {
    PentV = Pent();
    for (std::size_t i = 0; i < PentagonSlots.size(); ++i) {
        const CutSlot& s = PentagonSlots[i];
        PentV.Pts[i] = MovingPts.at(static_cast<std::size_t>(s.corner)).at(static_cast<std::size_t>(s.slot));
    }
}

// ---------------------------------------------------------------------------------------------
// The panels

namespace {

// Turns a panel drawn at the centre about corner axes through the centre, in order.
void TurnIntoPlace(SceneObject& panel, Turns turns, const std::array<Vec3, 12>& corners) {
    // The axes are the corners as stored and do not turn with the panel. Turns about different
    // axes do not commute, so the order within each list matters.
    for (const Turn& t : turns) {
        const Vec3 axis = Vec3::Normalize(corners.at(static_cast<std::size_t>(t.corner)));
        panel.RotateAround(Vec3::Zero(), axis, t.angle * DegreesPerRadian);
    }
}

} // namespace

void IcosahedronControlCls::CreateTriangles() {
    HexagonOutline();
    // The loop has to begin at 0: that pass draws the mesh which the other nineteen copy. Init and
    // UpdateMovingPoins must have run, for the root, the face directions and the cut points.
    for (std::size_t k = 0; k < HexagonCount; ++k) {
        PosDi2r outerPlane;
        // Every hexagon is drawn on face 0 and turned into place.
        Ref<SceneObject> panel = k == 0 ? Tr.DrawPanel(Vec3::Zero(), TriangleCenterDirs[0], OuterRadius,
                                                       InnerRadius, PanelMat, outerPlane)
                                        : Tr.CopyPanel(PanelMat);
        TurnIntoPlace(*panel, HexagonTurns[k], BaseVertices);
        panel->SetParent(MainGO.get(), true);
        Ref<PanelMovement> mover = panel->AddComponent<PanelMovement>();
        // Read after the turns and the parenting, so it holds the panel's rotation in its own slot
        // relative to the root.
        mover->OriginalRotation = panel->localEulerAngles();
        mover->Initialize();
        mover->Mode = PanelMovement::Spinning;
        // Every hexagon was drawn on face 0, so face 0's direction is its own axis in its frame.
        mover->MAxis = TriangleCenterDirs[0];
        // Unlike MAxis, this differs from panel to panel: it is the outward direction of the face
        // on which panel k landed.
        mover->MovementAxis = TriangleCenterDirs[k];
        mover->ASPanel = ASPanel;
        TRk[k] = panel;
        PMo[k] = mover;
    }
    MainRotRef = MainGO->AddComponent<RandomRotMovementIco>();
}

void IcosahedronControlCls::CreatePentagons() {
    PentagonOutline();
    // Pentagons get no PanelMovement, so they keep their place in the shell and move only with the
    // root.
    for (std::size_t k = 0; k < PentagonCount; ++k) {
        PosDi2r outerPlane;
        // Corner 0 as stored: the planes only need its direction.
        Ref<SceneObject> panel = k == 0 ? PentV.DrawPanel(Vec3::Zero(), BaseVertices[0], OuterRadius,
                                                          InnerRadius, PanelMat2, outerPlane)
                                        : PentV.CopyPanel(PanelMat2);
        TurnIntoPlace(*panel, PentagonTurns[k], BaseVertices);
        panel->SetParent(MainGO.get(), true);
        PentVk[k] = panel;
    }
}

// ---------------------------------------------------------------------------------------------
// Breathing variant and the plane test

namespace {

// Gives a panel the vertices of a freshly drawn outline: each panel's mesh is in its own frame,
// before its turns, so one array serves every panel of a kind.
void Reshape(const Ref<SceneObject>& panel, const std::vector<Vec3>& vertices, const Mesh& drawn) {
    if (!panel) {
        return;
    }
    Ref<MeshFilter> holder = panel->GetComponent<MeshFilter>();
    if (!holder || !holder->mesh()) {
        return;
    }
    Mesh& mesh = *holder->mesh();
    // An equal vertex count is taken to mean unchanged triangles, so only positions are replaced
    // and the values derived from them recomputed.
    if (mesh.vertices().size() == vertices.size()) {
        mesh.SetVertices(vertices);
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
    } else {
        // A side that shrank to nothing drops its face; the triangles must change with it.
        holder->SetMesh(std::make_shared<Mesh>(drawn));
    }
}

} // namespace

void IcosahedronControlCls::UpdateEssentialMovPt() {
    // MVDist swings between the two limits by a fixed step per call, independent of frame time.
    // The first rise from 0.5 uses 0.01, the falls use 0.03 and later rises 0.06. The limits are
    // tested before the step, so 0.96 turns back to 0.93.
    if (MVDist < 0.1f) {
        MPIncr = 0.06f;
    } else if (MVDist > 0.95f) {
        MPIncr = -0.03f;
    }
    MVDist += MPIncr;
    PosDi2r outerPlane;
    for (const CutSlot& s : HexagonSlots) {
        MovingPts.at(static_cast<std::size_t>(s.corner)).at(static_cast<std::size_t>(s.slot)) =
            CutPoint(s.corner, s.toward);
    }
    // The outline copies the cut points, so it must be rebuilt after they move and before the
    // drawing that reads it.
    HexagonOutline();
    const std::vector<Vec3> hexagon = Tr.DrawPanelMeshVOnly(Vec3::Zero(), TriangleCenterDirs[0], OuterRadius,
                                                            InnerRadius, PanelMat, outerPlane);
    for (const Ref<SceneObject>& panel : TRk) {
        Reshape(panel, hexagon, *Tr.RetMesh);
    }
    // (0, 0) and (0, 1) were refreshed with the hexagon.
    for (const CutSlot& s : std::span(PentagonSlots).subspan(2)) {
        MovingPts.at(static_cast<std::size_t>(s.corner)).at(static_cast<std::size_t>(s.slot)) =
            CutPoint(s.corner, s.toward);
    }
    PentagonOutline();
    const std::vector<Vec3> pentagon = PentV.DrawPanelMeshVOnly(Vec3::Zero(), BaseVertices[0], OuterRadius,
                                                                InnerRadius, PanelMat, outerPlane);
    for (const Ref<SceneObject>& panel : PentVk) {
        Reshape(panel, pentagon, *PentV.RetMesh);
    }
}

bool IcosahedronControlCls::LineSegmentPlaneInt(Vec3 P1, Vec3 P2, const PosDi2r& NormalPD, Vec3& IntPt) {
    AxisCl2s frame;
    frame.Define(NormalPD.Direction);
    IntPt = Vec3::Zero();
    const float b = Vec3::Dot(P2 - P1, frame.XX);
    // Guards the division below. Because b also shrinks with the segment's length, a segment with
    // equal ends returns here too.
    if (std::fabs(b) < 0.000001f) {
        IntPt = P1;
        return true;
    }
    // t is the crossing's position as a fraction of the segment. If the segment spans 4 along the
    // normal and the plane lies 1 beyond P1, t is 0.25 and the result is true; at 6 beyond, t is
    // 1.5 and the result is false, though IntPt is still set. Touching either end counts as
    // crossing.
    const float t = Vec3::Dot(NormalPD.Position - P1, frame.XX) / b;
    IntPt = P1 + (P2 - P1) * t;
    return t >= 0.0f && t <= 1.0f;
}

} // namespace tw
