#pragma once

// Developer dumps of geometry into text files of the note folder (NoteText.h): node-link graphs
// and polygon loops as CAD drawing macro statements, and meshes and scene objects as source text
// that rebuilds them. NoteWriterDisabled is the first variant's writer, with a running counter
// for unique names and a continuous file kept open between StartWriting and StopWriting;
// NoteWriter is the second variant's, static. Dumps at the same game time replace each other.
// Every operation that writes returns false when its file could not be written.

#include "devtools/NoteText.h"
#include "engine/core/Mesh.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/ArrayLisst.h"
#include "geometry/graph/NodeLinkGraph.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tw {

class NoteWriterDisabled {
public:
    NoteWriterDisabled() = default;

    void OpenStream() {}
    bool Main();
    bool ForDrawInACADNodes(const ArrayLisst& NodeList, std::span<const V2Node> Nodes,
                            const ArrayLisst& LinkList, std::span<const V2Link> Links);
    // NameV is not used.
    bool ForMesh(const Mesh& MV, std::string_view NameV);
    // Refuses (false, nothing written) a name holding a path separator.
    bool ForSceneObject(const SceneObject& GOV, std::string_view NameV);
    static std::string ReturnMatPath(std::string_view MatStr);
    static std::string ReturnPMatPath(std::string_view PMatStr);
    bool StartWriting();
    // Nothing happens before StartWriting.
    bool StopWriting();
    // Before StartWriting these report a write failure.
    bool ForSceneObjectContinuous(const SceneObject& GOV, std::string_view NameV);
    bool ForForcefield(Vec3 SPt, Vec3 EPt);

    int UniqueInt = 0;
    std::optional<notes::NoteFile> NWSW;
};

class NoteWriter {
public:
    static bool Main();
    static bool ForDrawInACADNodes(const ArrayLisst& NodeList, std::span<const V2Nod2e> Nodes,
                                   const ArrayLisst& LinkList, std::span<const V2Lin2k> Links);
    static bool DrawInACADEdge(std::span<const Vec3> EV, std::span<const int> SubStarts, int NoOfSS);
};

} // namespace tw
