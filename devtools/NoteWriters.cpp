/*
 * Dumps graphs, meshes and scene objects as source text that draws or rebuilds them. Helpers first
 * collect the whole output as lines in memory; WriteFile then puts them into a file of their own,
 * or AppendLines adds them to the continuous file, which must have been opened by StartWriting and
 * stays open until StopWriting. The two graph writers share one generator and differ in the layout
 * passed to it. Failures to open or write come back as false.
 */
#include "devtools/NoteWriters.h"

#include "engine/core/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace tw {

using notes::NoteFile;
using notes::Number;

namespace {

// What the two graph layouts differ in.
struct GraphLayout {
    bool MirroredXThenYZ;
    // The sizes are kept as text because they go into the output lines unchanged.
    const char* NodeRadius;
    const char* NodeTextHeight;
    const char* LinkTextHeight;
};
constexpr GraphLayout FirstVariantLayout{false, "0.001", "0.001", "0.002"};
constexpr GraphLayout SecondVariantLayout{true, "0.05", "0.05", "0.02"};

using Lines = std::vector<std::string>;

std::string Id(std::int64_t id) {
    return Number(id);
}

// X is the name of the array variable in the written text. For Q = (1, 2, 3) the mirrored layout
// writes -1 * 1, 2, 3 and the other one 1, 3, 2, with y and z swapped. The minus sign is written
// as a product, so a negative x needs no special case.
void Coordinates(Lines& out, const GraphLayout& layout, const std::string& X, Vec3 Q) {
    if (layout.MirroredXThenYZ) {
        out.push_back(X + "(0) = -1 * " + Number(Q.x));
        out.push_back(X + "(1) = " + Number(Q.y));
        out.push_back(X + "(2) = " + Number(Q.z));
    } else {
        out.push_back(X + "(0) = " + Number(Q.x));
        out.push_back(X + "(1) = " + Number(Q.z));
        out.push_back(X + "(2) = " + Number(Q.y));
    }
}

bool WriteFile(const std::string& name, const Lines& lines) {
    NoteFile file;
    if (!file.Open(name)) {
        return false;
    }
    bool ok = true;
    for (const std::string& line : lines) {
        // The loop ends at the first line that fails, as NoteFile refuses every line after a
        // failure anyway.
        ok = file.Line(line) && ok;
        if (!ok) {
            break;
        }
    }
    // Close stands first in the condition so that it runs after a failed line too; the other way
    // round, the short circuit would skip it.
    return file.Close() && ok;
}

// Leaves the file open for the next block. When a line fails, the lines before it have already
// been handed to the file.
bool AppendLines(std::optional<NoteFile>& file, const Lines& lines) {
    if (!file || !file->IsOpen()) {
        return false;
    }
    for (const std::string& line : lines) {
        if (!file->Line(line)) {
            return false;
        }
    }
    return true;
}

Lines TestFileLines() {
    return {"This is the ", "header for the file.", "-------------------",
            "The date is: ", notes::GameTime()};
}

std::string NodesFileName() {
    // Graph, mesh and edge dumps all take this name, and opening replaces the file, so of several
    // made at the same game time the last one remains.
    return "For Nodes " + notes::GameTime() + ".txt";
}

Lines GraphLines(const GraphLayout& layout, const ArrayLisst& NodeList, std::span<const GraphNode> Nodes,
                 const ArrayLisst& LinkList, std::span<const GraphLink> Links) {
    // The two lists hold ids, which are indices into the spans, and only their first NoOfItems
    // entries count. The spans do not check an index, so every listed id must lie inside them. The
    // ids also serve as the labels in the drawing.
    Lines out;
    for (std::int64_t i = 0; i < NodeList.NoOfItems; ++i) {
        const std::int64_t id = NodeList.ItemVal.at(static_cast<std::size_t>(i));
        Coordinates(out, layout, "CenterPt", Nodes[static_cast<std::size_t>(id)].pt);
        out.push_back(std::string("    Call acadDoc.ModelSpace.AddCircle(CenterPt, ") + layout.NodeRadius +
                      ")");
        out.push_back("    Call acadDoc.ModelSpace.AddText(" + Id(id) + ", CenterPt, " +
                      layout.NodeTextHeight + ")");
    }
    for (std::int64_t i = 0; i < LinkList.NoOfItems; ++i) {
        const std::int64_t id = LinkList.ItemVal.at(static_cast<std::size_t>(i));
        const GraphLink& link = Links[static_cast<std::size_t>(id)];
        // SNode and ENode index the full node span, not NodeList, so a link can be drawn although
        // its end nodes are not listed.
        const Vec3 S = Nodes[static_cast<std::size_t>(link.SNode)].pt;
        const Vec3 E = Nodes[static_cast<std::size_t>(link.ENode)].pt;
        Coordinates(out, layout, "SPt", S);
        Coordinates(out, layout, "EPt", E);
        out.push_back("    Call acadDoc.ModelSpace.AddLine(SPt, EPt)");
        // The link's label sits halfway between its ends.
        Coordinates(out, layout, "MidPt", (S + E) / 2.0f);
        out.push_back("    Call acadDoc.ModelSpace.AddText(" + Id(id) + ", MidPt, " + layout.LinkTextHeight +
                      ")");
    }
    return out;
}

// The mesh source text: declarations and spacer lines (unless continuous), then the arrays.
void MeshArrays(Lines& out, const Mesh& mesh, bool withDeclarations) {
    // The continuous file takes many dumps one after another, and declaring the same arrays in
    // each would repeat the declarations. Its dumps therefore only assign the arrays.
    if (withDeclarations) {
        out.push_back("Vec3[] MeshVertices; ");
        out.push_back("int[] MeshTriangles; ");
        out.push_back(" Vec2[] UVVar; ");
        for (int i = 0; i < 4; ++i) {
            out.push_back("  ");
        }
    }
    const auto& vertices = mesh.vertices();
    out.push_back("MeshVertices = new Vec3[" + Number(static_cast<std::int64_t>(vertices.size())) + "]; ");
    // The numbers get an f suffix to make them float literals: a first vertex (0.5, 0, -1) becomes
    // MeshVertices[0] = new Vec3(0.5f,0f,-1f);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        out.push_back("MeshVertices[" + Number(static_cast<std::int64_t>(i)) + "] = new Vec3(" +
                      Number(vertices[i].x) + "f," + Number(vertices[i].y) + "f," + Number(vertices[i].z) +
                      "f);");
    }
    const auto& triangles = mesh.triangles();
    out.push_back("MeshTriangles = new int[" + Number(static_cast<std::int64_t>(triangles.size())) + "]; ");
    for (std::size_t j = 0; j < triangles.size(); ++j) {
        out.push_back("MeshTriangles[" + Number(static_cast<std::int64_t>(j)) +
                      "] = " + Number(static_cast<std::int64_t>(triangles[j])) + ";");
    }
    const auto& uvs = mesh.uv();
    // Written even when the mesh has no texture coordinates: the array then has length 0, and the
    // later SetUV line still has a fresh array to name instead of one left from an earlier dump.
    out.push_back("UVVar = new Vec2[" + Number(static_cast<std::int64_t>(uvs.size())) + "]; ");
    for (std::size_t k = 0; k < uvs.size(); ++k) {
        out.push_back("UVVar[" + Number(static_cast<std::int64_t>(k)) + "] = new Vec2(" + Number(uvs[k].x) +
                      "f, " + Number(uvs[k].y) + "f);");
    }
}

// The written calls rely on the arrays from MeshArrays, so this text must follow it. Vertices are
// set before the triangles that index them, and normals are computed before the tangents, which
// are based on them.
void MeshBuild(Lines& out, const std::string& mesh) {
    out.push_back("Mesh " + mesh + " = new Mesh();");
    out.push_back(mesh + ".SetVertices(MeshVertices);");
    out.push_back(mesh + ".SetUV(UVVar); ");
    out.push_back(mesh + ".SetTriangles(MeshTriangles); ");
    out.push_back(mesh + ".RecalculateNormals(); ");
    out.push_back(mesh + ".RecalculateTangents(); ");
    out.push_back(mesh + ".RecalculateBounds(); ");
}

// N goes into the name of every variable made for the object: WallUniq3 gives WallUniq3Mesh,
// meshcWallUniq3 and colWallUniq3. It therefore has to be usable inside an identifier, and its
// number keeps objects of the same name apart within one file.
Lines SceneObjectLines(const SceneObject& GOV, const std::string& N, bool withDeclarations) {
    Lines out;
    const auto filter = GOV.GetComponent<MeshFilter>();
    // Stands in when the object has no mesh filter or the filter has no mesh; the dump then has
    // arrays of length 0 but keeps all its other lines.
    const Mesh empty;
    MeshArrays(out, filter && filter->mesh() ? *filter->mesh() : empty, withDeclarations);
    MeshBuild(out, N + "Mesh");
    out.push_back("SceneObject " + N + "; ");
    out.push_back(N + " = new SceneObject(\"" + N + "\", typeof(MeshFilter), typeof(MeshRenderer)); ");
    // A fixed scale of one. The object's own position, rotation and scale are not read.
    out.push_back(N + ".SetLocalScale(new Vec3(1f,1f,1f)); ");
    out.push_back(N + ".GetComponent<MeshFilter>().SetMesh(" + N + "Mesh); ");
    out.push_back("MeshCollider meshc" + N + " = " + N + ".AddComponent<MeshCollider>(); ");
    out.push_back("MeshRenderer MeshRend" + N + " = " + N + ".GetComponent<MeshRenderer>(); ");
    // Stays empty without a renderer or material. The path lookup then finds nothing, and the line
    // below is written with an empty path.
    std::string material;
    if (const auto renderer = GOV.GetComponent<MeshRenderer>()) {
        // The renderer's own material reads back as "<name> (Instance)".
        if (const auto own = renderer->material()) {
            material = own->name();
        }
    }
    out.push_back("MeshRend" + N + ".SetMaterial(Resources.Load<Material>(\"" +
                  NoteWriterDisabled::ReturnMatPath(material) + "\")); ");
    out.push_back("Collider col" + N + " = " + N + ".GetComponent<Collider>(); ");
    std::string physics;
    if (const auto collider = GOV.GetComponent<Collider>(); collider && collider->sharedMaterial()) {
        // A collider's material, like a renderer's, is read back as its instance.
        physics = collider->sharedMaterial()->name + " (Instance)";
    }
    // As with the material, an unknown or missing physics material leaves an empty path in the
    // line.
    out.push_back("col" + N + ".SetMaterial(Resources.Load<PhysicsMaterial>(\"" +
                  NoteWriterDisabled::ReturnPMatPath(physics) + "\")); ");
    return out;
}

} // namespace

bool NoteWriterDisabled::Main() {
    return WriteFile("TestFile" + notes::GameTime() + ".txt", TestFileLines());
}

bool NoteWriterDisabled::ForDrawInACADNodes(const ArrayLisst& NodeList, std::span<const V2Node> Nodes,
                                            const ArrayLisst& LinkList, std::span<const V2Link> Links) {
    return WriteFile(NodesFileName(), GraphLines(FirstVariantLayout, NodeList, Nodes, LinkList, Links));
}

bool NoteWriterDisabled::ForMesh(const Mesh& MV, std::string_view /*NameV*/) {
    Lines out;
    MeshArrays(out, MV, true);
    // The variable's name is fixed, so the caller's name has no effect on the dump.
    MeshBuild(out, "Retmesh");
    return WriteFile(NodesFileName(), out);
}

bool NoteWriterDisabled::ForSceneObject(const SceneObject& GOV, std::string_view NameV) {
    // The name becomes part of a file name: it must not lead out of the note folder. Dots alone
    // cannot, since the file name has a prefix and a number around it.
    if (NameV.find_first_of("/\\") != std::string_view::npos) {
        return false;
    }
    // Counted only after the name is accepted, so a refused name uses up no number. The continuous
    // dumps draw on the same counter. With the counter at 0, the name Wall gives WallUniq1 and the
    // file ForGameObj WallUniq1.txt.
    ++UniqueInt;
    const std::string N = std::string(NameV) + "Uniq" + Number(static_cast<std::int64_t>(UniqueInt));
    return WriteFile("ForGameObj " + N + ".txt", SceneObjectLines(GOV, N, true));
}

bool NoteWriterDisabled::StartWriting() {
    // Drops a file still held from an earlier start and begins with a fresh one. If opening fails,
    // the object stays but is not open: appending returns false, and so does StopWriting.
    NWSW.emplace();
    return NWSW->Open("NoteWriterContinuous.txt");
}

bool NoteWriterDisabled::StopWriting() {
    if (!NWSW) {
        // Stopping without a start counts as success, so a second stop does no harm.
        return true;
    }
    const bool ok = NWSW->Close();
    NWSW.reset();
    return ok;
}

bool NoteWriterDisabled::ForSceneObjectContinuous(const SceneObject& GOV, std::string_view NameV) {
    // Tested before the counter moves, so a call without an open file uses up no number. Path
    // separators in the name are not looked for here, since the name goes only into the text and
    // not into a file name.
    if (!NWSW || !NWSW->IsOpen()) {
        return false;
    }
    ++UniqueInt;
    const std::string N = std::string(NameV) + "Uniq" + Number(static_cast<std::int64_t>(UniqueInt));
    return AppendLines(NWSW, SceneObjectLines(GOV, N, false));
}

bool NoteWriterDisabled::ForForcefield(Vec3 SPt, Vec3 EPt) {
    // One line per call: from (0, 1, 0) to (0, 1, 5) it reads FFC.FFCylindricalGo(new Vec3(0f, 1f,
    // 0f), new Vec3(0f, 1f, 5f)); and needs the continuous file to be open.
    return AppendLines(NWSW, {"FFC.FFCylindricalGo(new Vec3(" + Number(SPt.x) + "f, " + Number(SPt.y) +
                              "f, " + Number(SPt.z) + "f), new Vec3(" + Number(EPt.x) + "f, " +
                              Number(EPt.y) + "f, " + Number(EPt.z) + "f));"});
}

std::string NoteWriterDisabled::ReturnMatPath(std::string_view MatStr) {
    // The keys carry the suffix that a renderer's own material has in its name, and the match is
    // exact: "Black (Instance)" gives Materials/Black, while plain "Black" gives an empty path.
    // The size is written out, so a new entry needs a larger number or the table will not compile.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 26> table{{
        {"Floor_1 (Instance)", "Materials/Floor materials pack/Material/Floor_1"},
        {"BootStrapBluishMat (Instance)", "Materials/BootStrapBluishMat"},
        {"WindowMat1 (Instance)", "Materials/WindowMat1"},
        {"Bricks red rough Mat (Instance)",
         "Materials/Architecture textures pack/Bricks red rough/Bricks red rough Mat"},
        {"WindowMat4 (Instance)", "Materials/WindowMat4"},
        {"Black (Instance)", "Materials/Black"},
        {"Floor_7 (Instance)", "Materials/Floor materials pack/Material/Floor_7"},
        {"GriffinDorBuildingWindowMat (Instance)", "Materials/GriffinDorBuildingWindowMat"},
        {"Clear Plastic (Instance)", "Materials/Clear Plastic"},
        {"Sand (Instance)", "Materials/Sand"},
        {"BootStrapBuildingWindowMat (Instance)", "Materials/BootStrapBuildingWindowMat"},
        {"WindowMat2 (Instance)", "Materials/WindowMat2"},
        {"Mediterranian 2 (Instance)", "Materials/Mediterranian 2"},
        {"Concrete pattern 02 (Instance)", "Materials/Concrete textures pack/pattern 02/Concrete pattern 02"},
        {"Floor_3 (Instance)", "Materials/Floor materials pack/Material/Floor_3"},
        {"PipeMat (Instance)", "Materials/PipeMat"},
        {"Concrete1 (Instance)", "Materials/Concrete1"},
        {"BootStrapBuildingMat (Instance)", "Materials/BootStrapBuildingMat"},
        {"Beige (Instance)", "Materials/Beige"},
        {"Bricks grey Mat (Instance)", "Materials/Architecture textures pack/Bricks grey/Bricks grey Mat"},
        {"Indoor 06 PBS (Instance)", "Materials/20 Ground Material Sets MAN MADE/INDOOR/Indoor 06 PBS"},
        {"WindowMat3 (Instance)", "Materials/WindowMat3"},
        {"GriffinDorBuildingMat (Instance)", "Materials/GriffinDorBuildingMat"},
        {"Floor_5 (Instance)", "Materials/Floor_5"},
        {"Tiling patchwork Mat (Instance)",
         "Materials/Architecture textures pack/Tiling patchwork/Tiling patchwork Mat"},
        {"Round dot rubber Mat (Instance)",
         "Materials/Architecture textures pack/Round dot rubber/Round dot rubber Mat"},
    }};
    for (const auto& [name, path] : table) {
        if (name == MatStr) {
            return std::string(path);
        }
    }
    return {};
}

std::string NoteWriterDisabled::ReturnPMatPath(std::string_view PMatStr) {
    return PMatStr == "VerySmooth (Instance)" ? "PhysicsMaterials/VerySmooth" : "";
}

bool NoteWriter::Main() {
    return WriteFile("TestFile" + notes::GameTime() + ".txt", TestFileLines());
}

bool NoteWriter::ForDrawInACADNodes(const ArrayLisst& NodeList, std::span<const V2Nod2e> Nodes,
                                    const ArrayLisst& LinkList, std::span<const V2Lin2k> Links) {
    return WriteFile(NodesFileName(), GraphLines(SecondVariantLayout, NodeList, Nodes, LinkList, Links));
}

// EV holds the points of one or more closed loops, one loop after the other, and SubStarts the
// index of each loop's first point in rising order. Every point is drawn with its index, then
// every edge with the index of the point it starts from. Without points an empty file is written.
bool NoteWriter::DrawInACADEdge(std::span<const Vec3> EV, std::span<const int> SubStarts, int NoOfSS) {
    Lines out;
    for (std::size_t i = 0; i < EV.size(); ++i) {
        // Written out here instead of through Coordinates because the spacing after the equals
        // sign differs, and sharing the helper would change the text.
        out.push_back("CenterPt(0) =  -1 * " + Number(EV[i].x));
        out.push_back("CenterPt(1) = " + Number(EV[i].y));
        out.push_back("CenterPt(2) = " + Number(EV[i].z));
        out.push_back("    Call acadDoc.ModelSpace.AddCircle(CenterPt, 0.05)");
        out.push_back("    Call acadDoc.ModelSpace.AddText(" + Number(static_cast<std::int64_t>(i)) +
                      ", CenterPt, 0.05)");
    }
    const auto loopStart = [&](int loop) -> std::int64_t {
        if (loop < 0 || loop >= NoOfSS || static_cast<std::size_t>(loop) >= SubStarts.size()) {
            // Means that there is no such loop. It can never equal next, which is at least 1, so a
            // missing start closes nothing early.
            return -1;
        }
        return SubStarts[static_cast<std::size_t>(loop)];
    };
    int current = 0;
    for (std::size_t j = 0; j < EV.size(); ++j) {
        const Vec3 S = EV[j];
        const auto next = static_cast<std::int64_t>(j + 1);
        Vec3 E;
        // The last point of a loop joins back to that loop's first point. With 7 points and starts
        // 0 and 4, edge 3 runs from point 3 to 0 and edge 6 from point 6 to 4.
        if (next == loopStart(current + 1) || j + 1 == EV.size()) {
            // Without any starts the -1 becomes 0, so all the points form a single loop that
            // closes at point 0.
            const std::int64_t first = std::max<std::int64_t>(loopStart(current), 0);
            E = EV[static_cast<std::size_t>(first)];
            ++current;
        } else {
            E = EV[j + 1];
        }
        const Vec3 M = (S + E) / 2.0f;
        out.push_back("SPt(0) =  -1 * " + Number(S.x));
        out.push_back("SPt(1) = " + Number(S.y));
        out.push_back("SPt(2) = " + Number(S.z));
        out.push_back("EPt(0) =  -1 * " + Number(E.x));
        out.push_back("EPt(1) = " + Number(E.y));
        out.push_back("EPt(2) = " + Number(E.z));
        out.push_back("    Call acadDoc.ModelSpace.AddLine(SPt, EPt)");
        out.push_back("MidPt(0) = -1 * " + Number(M.x));
        out.push_back("MidPt(1) = " + Number(M.y));
        out.push_back("MidPt(2) = " + Number(M.z));
        out.push_back("    Call acadDoc.ModelSpace.AddText(" + Number(static_cast<std::int64_t>(j)) +
                      ", MidPt, 0.02)");
    }
    return WriteFile(NodesFileName(), out);
}

} // namespace tw
