#pragma once

// The renderer's copy of the scene on the GPU. Every MeshRenderer has a slot: its vertices in one
// shared vertex buffer, already in world space (transformed on the CPU whenever the object moves or
// its mesh changes, which keeps the vertex shaders cheap on a software rasteriser), and its
// triangles in the index buffer of its material's group. A group
// keeps its members in the order they first appeared, which is mostly their order along the
// track, so neighbouring visible members merge into one draw call. A large mesh (a whole maze
// floor, say) is cut into clusters of nearby triangles, each with its own box, so that the parts
// out of view are culled too.
//
// Internal to the renderer; needs a current GL context.

#include "engine/core/Mat4.h"
#include "engine/core/Mesh.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tw {

class MeshRenderer;

namespace render {

struct GpuVertex {
    float position[3]; // world space
    // World space, unit length; twice that on surfaces that take no shadows (the lit shader tells
    // them apart by the length, which interpolation only shortens).
    float normal[3];
    float uv[2];
    float uv2[2];
};

// A growable GPU buffer of vertices with first-fit allocation of blocks.
class VertexArena {
public:
    VertexArena();
    ~VertexArena();
    VertexArena(const VertexArena&) = delete;
    VertexArena& operator=(const VertexArena&) = delete;

    std::uint32_t Allocate(std::uint32_t count);
    void Free(std::uint32_t offset, std::uint32_t count);
    void Upload(std::uint32_t offset, const std::vector<GpuVertex>& vertices);
    GLuint buffer() const { return buffer_; }
    // Counts buffer replacements, so that vertex arrays re-attach.
    std::uint64_t generation() const { return generation_; }

private:
    void Grow(std::uint32_t minimum);

    GLuint buffer_ = 0;
    std::uint32_t capacity_ = 0;
    std::uint32_t top_ = 0;
    std::map<std::uint32_t, std::uint32_t> free_; // offset -> count
    std::uint64_t generation_ = 0;
};

struct Group;

// Triangles of one slot that lie near each other, culled together.
struct Cluster {
    std::uint32_t firstTriangle = 0; // within the slot's triangles, in cluster order
    std::uint32_t triangleCount = 0;
    Vec3 worldMin, worldMax;
    bool visible = false;
    bool shadowVisible = false;
};

struct Slot {
    std::uint64_t sequence = 0;
    bool live = false;
    std::shared_ptr<Mesh> mesh;
    std::uint64_t meshVersion = 0;
    std::uint64_t triangleHash = 0;
    bool mirrored = false; // a transform of negative determinant: triangles are stored reversed
    std::uint32_t vertexOffset = 0;
    std::uint32_t vertexCount = 0;
    Group* group = nullptr;
    std::uint32_t firstIndex = 0; // within its group's index buffer
    std::uint32_t indexCount = 0;
    Mat4 world;
    Vec3 worldMin, worldMax;
    // At least one; more for meshes of many triangles, whose triangles the index buffer then
    // holds in cluster order (clusterOrder, the mesh's triangle numbers).
    std::vector<Cluster> clusters;
    std::vector<std::uint32_t> clusterOrder;
    bool castShadows = true;
    bool receiveShadows = true;
    // Frames since the transform last changed; a slot that stays put long enough counts as
    // static, and static casters are drawn into a shadow map that is kept between frames.
    int stillFrames = 0;
    bool still = false;
    bool castsInStillMap = false; // still, and casting with its renderer and material
    std::int64_t lastSeen = -1;
    bool visible = false;
    bool shadowVisible = false;
};

struct Group {
    std::shared_ptr<Material> material;
    std::vector<std::uint32_t> members; // slot numbers, in order of arrival
    bool dirty = true;
    GLuint indexBuffer = 0;
    std::size_t indexCapacity = 0;
    std::uint64_t lastUsed = 0;
};

class SceneCache {
public:
    SceneCache();
    ~SceneCache();
    SceneCache(const SceneCache&) = delete;
    SceneCache& operator=(const SceneCache&) = delete;

    // Brings the slot of a renderer up to date for this frame; returns its number, or none when it
    // shows nothing (no mesh or no triangles).
    std::int64_t Touch(const MeshRenderer& renderer, const std::shared_ptr<Mesh>& mesh,
                       const std::shared_ptr<Material>& material, const Mat4& world, std::int64_t frame);
    // Frees the slots not touched in this frame and rebuilds changed groups.
    void Finish(std::int64_t frame);

    std::vector<Slot>& slots() { return slots_; }
    std::vector<std::unique_ptr<Group>>& groups() { return groups_; }
    // Frames a slot must keep its transform to count as still.
    static constexpr int StillAfterFrames = 30;
    // True when the set of still shadow casters changed since the last ClearStillCastersChanged.
    // (The kept map is a picture of their geometry, so moves of their indices do not count.)
    bool stillCastersChanged() const { return stillCastersChanged_; }
    void ClearStillCastersChanged() { stillCastersChanged_ = false; }
    // Binds the vertex array of the scene's vertices.
    void BindVertexArray();
    // Triangles a mesh needs before it is cut into clusters, about how many each one holds, and
    // at most how many there are. Neighbouring clusters in view merge into one draw call.
    static constexpr std::uint32_t ClusterAbove = 2048;
    static constexpr std::uint32_t ClusterTriangles = 128;
    static constexpr std::uint32_t MaxClusters = 1024;
    // Draws the clusters of a group's members that pass `take(slot, cluster)`, merging neighbours
    // in its index buffer into one call; returns the number of draw calls.
    template <class Take> int DrawRuns(const Group& group, Take take) const {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, group.indexBuffer);
        int calls = 0;
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        auto flush = [&] {
            if (end > start) {
                DrawIndices(start, end - start);
                ++calls;
            }
        };
        for (std::uint32_t m : group.members) {
            const Slot& s = slots_[m];
            for (const Cluster& c : s.clusters) {
                if (!take(s, c)) {
                    continue;
                }
                const std::uint32_t first = s.firstIndex + c.firstTriangle * 3;
                if (end > start && first == end) {
                    end += c.triangleCount * 3;
                } else {
                    flush();
                    start = first;
                    end = first + c.triangleCount * 3;
                }
            }
        }
        flush();
        return calls;
    }
    // Draws count indices of the bound index buffer from first on.
    static void DrawIndices(std::uint32_t first, std::uint32_t count) {
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    }
    int uploadsLastFrame() const { return lastUploads_; }

private:
    void Upload(Slot& slot, const Mat4& world, bool receiveShadows);
    // Cuts the slot's triangles into clusters by where they lie (from the uploaded vertices).
    void Partition(Slot& slot);
    void ClusterBounds(Slot& slot);
    void Release(std::uint32_t slotNumber);
    Group& GroupFor(const std::shared_ptr<Material>& material);
    void Rebuild(Group& group);

    VertexArena arena_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::unordered_map<std::uint64_t, std::uint32_t> bySequence_;
    std::vector<std::unique_ptr<Group>> groups_;
    std::unordered_map<const Material*, Group*> byMaterial_;
    GLuint vertexArray_ = 0;
    std::uint64_t vertexArrayGeneration_ = ~0ull;
    int uploads_ = 0;
    int lastUploads_ = 0;
    bool stillCastersChanged_ = true;
    std::vector<GpuVertex> scratchVertices_;
    std::vector<std::uint32_t> scratchIndices_;
};

} // namespace render
} // namespace tw
