/*
 * Keeps world-space vertices and per-material index buffers on the GPU in step with the scene's
 * renderers, so that drawing needs no transform per object. Each frame the caller passes its
 * renderers to Touch and then calls Finish once with the same frame number. Touch finds or makes a
 * slot, rewrites its vertices if something changed and marks the affected groups dirty; Finish
 * drops the slots that were not touched, then rebuilds the dirty index buffers. Indices hold
 * absolute positions in the shared arena, so a slot whose block moves needs its group rebuilt
 * before the next draw. Upload, Partition and ClusterBounds share scratchVertices_, which holds
 * the slot uploaded last.
 */
#include "engine/render/SceneCache.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tw::render {

namespace {
// Room for 65536 vertices of ten floats each, about 2.6 MB, before the first Grow.
constexpr std::uint32_t InitialVertices = 1u << 16;

// Bit for bit: a matrix rewritten with the same values is unmoved.
bool SameBits(const Mat4& a, const Mat4& b) {
    // Comparing bits differs from comparing floats in two cases: 0.0 and -0.0 count as a move,
    // while a not-a-number that stays the same does not, so such a matrix is not uploaded again
    // every frame.
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t r = 0; r < 4; ++r) {
            if (std::bit_cast<std::uint32_t>(a.m[c][r]) != std::bit_cast<std::uint32_t>(b.m[c][r])) {
                return false;
            }
        }
    }
    return true;
}
} // namespace

// ---- VertexArena ----

VertexArena::VertexArena() {
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(InitialVertices * sizeof(GpuVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    capacity_ = InitialVertices;
}

VertexArena::~VertexArena() {
    glDeleteBuffers(1, &buffer_);
}

// Takes the lowest free block that is large enough and gives back what is left of it: with 50 free
// at 100, a request for 30 returns 100 and leaves 20 free at 130. If no block fits, the vertices
// go at top_, the end of the used range, and the buffer grows when they would pass capacity_.
std::uint32_t VertexArena::Allocate(std::uint32_t count) {
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if (it->second >= count) {
            const std::uint32_t offset = it->first;
            const std::uint32_t rest = it->second - count;
            free_.erase(it);
            if (rest > 0) {
                free_[offset + count] = rest;
            }
            return offset;
        }
    }
    if (top_ + count > capacity_) {
        Grow(top_ + count);
    }
    const std::uint32_t offset = top_;
    top_ += count;
    return offset;
}

// The offset and count must be those of one earlier Allocate, since the arena keeps no record of
// blocks in use. A slot that has no vertices yet passes a count of 0, which does nothing.
void VertexArena::Free(std::uint32_t offset, std::uint32_t count) {
    if (count == 0) {
        return;
    }
    auto [it, inserted] = free_.emplace(offset, count);
    (void)inserted;
    // Merge with the following and the preceding free block.
    auto next = std::next(it);
    // Merging at once keeps the rule that no two free blocks touch. With free blocks of 10 at 0
    // and 5 at 30, freeing 20 at 10 first gives 25 at 10, then 35 at 0.
    if (next != free_.end() && it->first + it->second == next->first) {
        it->second += next->second;
        free_.erase(next);
    }
    if (it != free_.begin()) {
        auto prev = std::prev(it);
        if (prev->first + prev->second == it->first) {
            prev->second += it->second;
            free_.erase(it);
            it = prev;
        }
    }
    // A free block that reaches the end is not kept in the map; top_ moves down over it instead.
    // One step is enough, because the block before it was merged above and so the new end borders
    // vertices in use.
    if (it->first + it->second == top_) {
        top_ = it->first;
        free_.erase(it);
    }
}

void VertexArena::Grow(std::uint32_t minimum) {
    std::uint32_t capacity = capacity_;
    // Doubling keeps growth rare: at 65536, a need for 140000 goes through 131072 to 262144.
    while (capacity < minimum) {
        capacity *= 2;
    }
    GLuint bigger = 0;
    glGenBuffers(1, &bigger);
    glBindBuffer(GL_COPY_WRITE_BUFFER, bigger);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(GpuVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    // The copy targets leave the GL_ARRAY_BUFFER binding alone. Everything below top_ keeps its
    // offset, so index buffers already built stay valid after the move.
    glBindBuffer(GL_COPY_READ_BUFFER, buffer_);
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0,
                        static_cast<GLsizeiptr>(top_ * sizeof(GpuVertex)));
    glDeleteBuffers(1, &buffer_);
    buffer_ = bigger;
    capacity_ = capacity;
    // The vertex array still refers to the deleted buffer; the new generation makes
    // BindVertexArray point it at this one.
    ++generation_;
}

void VertexArena::Upload(std::uint32_t offset, const std::vector<GpuVertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset * sizeof(GpuVertex)),
                    static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data());
}

// ---- SceneCache ----

SceneCache::SceneCache() {
    glGenVertexArrays(1, &vertexArray_);
}

SceneCache::~SceneCache() {
    for (auto& g : groups_) {
        glDeleteBuffers(1, &g->indexBuffer);
    }
    glDeleteVertexArrays(1, &vertexArray_);
}

void SceneCache::BindVertexArray() {
    glBindVertexArray(vertexArray_);
    // Attribute pointers are stored in the vertex array along with the buffer bound when they were
    // set, so they need setting again only after the arena replaced its buffer. The stored
    // generation starts at a value the arena does not have, so the first call sets them.
    if (vertexArrayGeneration_ == arena_.generation()) {
        return;
    }
    vertexArrayGeneration_ = arena_.generation();
    glBindBuffer(GL_ARRAY_BUFFER, arena_.buffer());
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    auto at = [](std::size_t offset) {
        return reinterpret_cast<const void*>(offset);
    };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, uv2)));
}

Group& SceneCache::GroupFor(const std::shared_ptr<Material>& material) {
    auto it = byMaterial_.find(material.get());
    // The map's key is a bare address. It stays unique because the group holds a shared reference
    // to the material for as long as the entry exists.
    if (it != byMaterial_.end()) {
        return *it->second;
    }
    auto group = std::make_unique<Group>();
    group->material = material;
    glGenBuffers(1, &group->indexBuffer);
    // Slots and the map keep this pointer. It survives growth of groups_, since the vector moves
    // only the owning pointers and not the groups.
    Group* raw = group.get();
    groups_.push_back(std::move(group));
    byMaterial_[material.get()] = raw;
    return *raw;
}

// Must be called with a material that is not null. It decides separately whether the vertices, the
// indices and the kept shadow map are out of date, so that each is redone only when needed.
std::int64_t SceneCache::Touch(const MeshRenderer& renderer, const std::shared_ptr<Mesh>& mesh,
                               const std::shared_ptr<Material>& material, const Mat4& world,
                               std::int64_t frame) {
    // An existing slot is left untouched here, so Finish releases it in the same frame.
    if (!mesh || mesh->triangles().empty() || mesh->vertexCount() == 0) {
        return -1;
    }
    std::uint32_t number = 0;
    auto found = bySequence_.find(renderer.sequence());
    if (found == bySequence_.end()) {
        if (!freeSlots_.empty()) {
            number = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            number = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        bySequence_[renderer.sequence()] = number;
        Slot& fresh = slots_[number];
        // A reused number must not inherit anything from its last owner. The empty slot has a
        // vertexCount of 0, which makes it count as reshaped below and forces the first upload.
        fresh = Slot{};
        fresh.sequence = renderer.sequence();
        fresh.live = true;
    } else {
        number = found->second;
    }
    // Taken only now, because emplace_back above may move the slots in memory.
    Slot& slot = slots_[number];
    const bool moved = !SameBits(slot.world, world);
    const bool reshaped = slot.mesh != mesh || slot.meshVersion != mesh->version() || slot.vertexCount == 0;
    // Moving or rewritten geometry is not still; the kept shadow map must not hold it.
    if (moved || reshaped) {
        slot.stillFrames = 0;
    } else if (slot.stillFrames < StillAfterFrames) {
        ++slot.stillFrames;
    }
    const bool still = slot.stillFrames >= StillAfterFrames;
    const bool castsNow = renderer.castShadows() && material->castsShadows();
    // Compared with last frame's values, so these must be read before they are overwritten below.
    // A slot first seen in frame 100 and left alone becomes still in frame 130 and sets the flag
    // then; moving it later sets the flag again, so its old shadow does not stay in the map.
    if (still != slot.still || (still && castsNow != slot.castsInStillMap)) {
        stillCastersChanged_ = true;
    }
    slot.still = still;
    slot.castsInStillMap = still && castsNow;
    // Whether shadows are received is written into the length of the normals, so a change of that
    // flag alone also needs new vertices.
    if (reshaped || moved || slot.receiveShadows != renderer.receiveShadows()) {
        const std::uint32_t oldOffset = slot.vertexOffset;
        const std::uint64_t oldHash = slot.triangleHash;
        const bool oldMirrored = slot.mirrored;
        slot.mesh = mesh;
        Upload(slot, world, renderer.receiveShadows());
        // Rewritten vertices alone need no new indices; moved vertices, new triangles or a turn
        // into a mirror image do.
        if (slot.group != nullptr && (slot.vertexOffset != oldOffset || slot.triangleHash != oldHash ||
                                      slot.mirrored != oldMirrored)) {
            slot.group->dirty = true;
        }
    }
    // On a change of material the old group is only marked dirty; its Rebuild drops this number on
    // seeing that the slot's group is now another one.
    if (slot.group == nullptr || slot.group->material != material) {
        if (slot.group != nullptr) {
            slot.group->dirty = true;
        }
        Group& group = GroupFor(material);
        group.members.push_back(number);
        group.dirty = true;
        slot.group = &group;
    }
    slot.world = world;
    slot.castShadows = renderer.castShadows();
    slot.receiveShadows = renderer.receiveShadows();
    slot.lastSeen = frame;
    return number;
}

void SceneCache::Upload(Slot& slot, const Mat4& world, bool receiveShadows) {
    const Mesh& mesh = *slot.mesh;
    const std::size_t n = mesh.vertexCount();
    // The old block goes back first so that the new one may reuse its space. With an unchanged
    // count the block stays where it is, and a plain move costs no index rebuild.
    if (slot.vertexCount != n) {
        arena_.Free(slot.vertexOffset, slot.vertexCount);
        slot.vertexOffset = arena_.Allocate(static_cast<std::uint32_t>(n));
        slot.vertexCount = static_cast<std::uint32_t>(n);
    }
    // A mesh whose normals were never computed gets them here, on a copy.
    std::vector<Vec3> computedNormals;
    const std::vector<Vec3>* normals = &mesh.normals();
    if (normals->size() != n) {
        Mesh copy = mesh;
        copy.RecalculateNormals();
        computedNormals = copy.normals();
        normals = &computedNormals;
    }
    const auto& v = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& uv2 = mesh.uv2();
    // Normals go through the inverse transpose of the upper 3 by 3 part: its columns are the
    // cross products of the matrix's columns (over the determinant, which only scales; its sign
    // keeps the direction for mirrored objects).
    const auto& m = world.m;
    const Vec3 c0{m[0][0], m[0][1], m[0][2]};
    const Vec3 c1{m[1][0], m[1][1], m[1][2]};
    const Vec3 c2{m[2][0], m[2][1], m[2][2]};
    slot.mirrored = Vec3::Dot(c0, Vec3::Cross(c1, c2)) < 0.0f;
    const float sign = slot.mirrored ? -1.0f : 1.0f;
    // For a scale of 2 along x, n0, n1 and n2 are (1,0,0), (0,2,0) and (0,0,2). The normal (0.71,
    // 0.71, 0) becomes about (0.45, 0.89, 0), leaning away from the stretched axis as the surface
    // does; the matrix itself would lean it the wrong way.
    const Vec3 n0 = Vec3::Cross(c1, c2) * sign;
    const Vec3 n1 = Vec3::Cross(c2, c0) * sign;
    const Vec3 n2 = Vec3::Cross(c0, c1) * sign;
    const float normalLength = receiveShadows ? 1.0f : 2.0f;
    scratchVertices_.resize(n);
    // The box for culling comes from the vertices themselves, so a mesh whose bounds were not
    // recalculated after a rewrite is still culled right.
    Vec3 lo{INFINITY, INFINITY, INFINITY};
    Vec3 hi{-INFINITY, -INFINITY, -INFINITY};
    for (std::size_t i = 0; i < n; ++i) {
        GpuVertex& g = scratchVertices_[i];
        const Vec3 p = world.MultiplyPoint(v[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        g.position[0] = p.x;
        g.position[1] = p.y;
        g.position[2] = p.z;
        Vec3 nn = (*normals)[i];
        if (!std::isfinite(nn.x) || !std::isfinite(nn.y) || !std::isfinite(nn.z)) {
            nn = Vec3::Up();
        }
        Vec3 w = Vec3::Normalize(n0 * nn.x + n1 * nn.y + n2 * nn.z);
        if (w == Vec3::Zero()) {
            w = Vec3::Up(); // a degenerate normal or transform still shades
        }
        w *= normalLength;
        g.normal[0] = w.x;
        g.normal[1] = w.y;
        g.normal[2] = w.z;
        const Vec2 t = i < uv.size() ? uv[i] : Vec2{};
        const Vec2 t2 = i < uv2.size() ? uv2[i] : Vec2{};
        g.uv[0] = t.x;
        g.uv[1] = t.y;
        g.uv2[0] = t2.x;
        g.uv2[1] = t2.y;
    }
    // The box and scratchVertices_ must both be complete before Partition or ClusterBounds run
    // below, as they read them.
    slot.worldMin = lo;
    slot.worldMax = hi;
    arena_.Upload(slot.vertexOffset, scratchVertices_);
    slot.meshVersion = mesh.version();
    // The hash takes in the number of indices and each index in order, so a mesh whose version
    // rose only because its vertices moved keeps its hash, and with it its clusters and index
    // buffer.
    std::uint64_t hash = 1469598103934665603ull ^ mesh.triangles().size();
    for (std::uint32_t i : mesh.triangles()) {
        hash = (hash ^ i) * 1099511628211ull;
    }
    // New triangles are cut anew (and their group rebuilt); a move or rewrite keeps the cut and
    // only refreshes the boxes.
    if (hash != slot.triangleHash || slot.clusters.empty()) {
        slot.triangleHash = hash;
        Partition(slot);
    } else {
        ClusterBounds(slot);
    }
    ++uploads_;
}

void SceneCache::Partition(Slot& slot) {
    const auto& t = slot.mesh->triangles();
    const auto triangles = static_cast<std::uint32_t>(t.size() / 3);
    slot.clusters.clear();
    slot.clusterOrder.clear();
    // A small mesh is one cluster with the slot's own box. Its empty clusterOrder tells Rebuild
    // and ClusterBounds that the triangles are in the mesh's own order.
    if (triangles < ClusterAbove) {
        slot.clusters.push_back({.firstTriangle = 0,
                                 .triangleCount = triangles,
                                 .worldMin = slot.worldMin,
                                 .worldMax = slot.worldMax});
        return;
    }
    // A grid over the box's two longest sides, with cells in proportion to them.
    const Vec3 extent = slot.worldMax - slot.worldMin;
    // The z axis replaces the shorter of x and y if it is longer than that one, and the swap then
    // makes a the longer of the two. Extents of (10, 2, 40) give a = z and b = x.
    int a = 0;
    int b = 1;
    if (extent[2] > extent[a] || extent[2] > extent[b]) {
        (extent[a] < extent[b] ? a : b) = 2;
    }
    if (extent[a] < extent[b]) {
        std::swap(a, b);
    }
    const std::uint32_t cells = std::min(triangles / ClusterTriangles, MaxClusters);
    // A box made of non-finite vertices gets a square grid (its triangles all land in one cell).
    float ratio = extent[a] / std::max(extent[b], extent[a] * 1e-3f + 1e-9f);
    if (!std::isfinite(ratio)) {
        ratio = 1.0f;
    }
    // 20480 triangles give 160 cells; with a ratio of 4 that is round(sqrt(640)) = 25 along a and
    // 160 / 25 = 6 along b, or 150 in all. Rounding down along b keeps the grid within the number
    // of cells allowed.
    const auto alongA = static_cast<std::uint32_t>(std::clamp(
        std::round(std::sqrt(static_cast<float>(cells) * ratio)), 1.0f, static_cast<float>(cells)));
    const std::uint32_t alongB = std::max(1u, cells / alongA);
    auto cellOf = [&](std::uint32_t k) {
        auto coordinate = [&](int axis, std::uint32_t n) {
            float sum = 0.0f;
            for (std::uint32_t j = 0; j < 3; ++j) {
                sum += scratchVertices_[t[k * 3 + j]].position[axis];
            }
            // A triangle belongs to the cell of its centre, so it lands in exactly one cluster
            // even if it reaches into others; ClusterBounds makes the boxes cover such overhang.
            const float f = (sum / 3.0f - slot.worldMin[axis]) / std::max(extent[axis], 1e-9f);
            // Not-a-number and the far edge land in the last cell.
            const float cell = std::clamp(f * static_cast<float>(n), 0.0f, static_cast<float>(n - 1));
            return std::isnan(cell) ? n - 1 : static_cast<std::uint32_t>(cell);
        };
        // Cells next to each other along b get consecutive numbers and so lie side by side in the
        // index buffer, where DrawRuns can merge them.
        return coordinate(a, alongA) * alongB + coordinate(b, alongB);
    };
    // A counting sort by cell keeps each cell's triangles in the mesh's order.
    std::vector<std::uint32_t> cellOfTriangle(triangles);
    std::vector<std::uint32_t> starts(alongA * alongB + 1, 0);
    for (std::uint32_t k = 0; k < triangles; ++k) {
        cellOfTriangle[k] = cellOf(k);
        // Counting one place further on lets the running sum turn counts into starts: cells of 2,
        // 0 and 3 triangles give 0, 2, 0, 3 and then 0, 2, 2, 5.
        ++starts[cellOfTriangle[k] + 1];
    }
    for (std::size_t c = 1; c < starts.size(); ++c) {
        starts[c] += starts[c - 1];
    }
    slot.clusterOrder.resize(triangles);
    // A copy to advance while placing triangles; starts itself is still needed for the cluster
    // ranges.
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::uint32_t k = 0; k < triangles; ++k) {
        slot.clusterOrder[next[cellOfTriangle[k]]++] = k;
    }
    for (std::size_t c = 0; c + 1 < starts.size(); ++c) {
        // Empty cells make no cluster. The others cover the slot's triangles in order and without
        // gaps, which DrawRuns relies on to join neighbours.
        if (starts[c + 1] > starts[c]) {
            slot.clusters.push_back({.firstTriangle = starts[c], .triangleCount = starts[c + 1] - starts[c]});
        }
    }
    ClusterBounds(slot);
}

// Works from scratchVertices_, so it is valid only straight after this slot's vertices were
// written there. The mesh's indices apply to it directly, without the slot's vertexOffset.
void SceneCache::ClusterBounds(Slot& slot) {
    if (slot.clusterOrder.empty()) {
        for (Cluster& c : slot.clusters) {
            c.worldMin = slot.worldMin;
            c.worldMax = slot.worldMax;
        }
        return;
    }
    const auto& t = slot.mesh->triangles();
    for (Cluster& c : slot.clusters) {
        Vec3 lo{INFINITY, INFINITY, INFINITY};
        Vec3 hi{-INFINITY, -INFINITY, -INFINITY};
        for (std::uint32_t k = c.firstTriangle; k < c.firstTriangle + c.triangleCount; ++k) {
            const std::uint32_t triangle = slot.clusterOrder[k];
            for (std::uint32_t j = 0; j < 3; ++j) {
                const float* p = scratchVertices_[t[triangle * 3 + j]].position;
                lo = {std::min(lo.x, p[0]), std::min(lo.y, p[1]), std::min(lo.z, p[2])};
                hi = {std::max(hi.x, p[0]), std::max(hi.y, p[1]), std::max(hi.z, p[2])};
            }
        }
        c.worldMin = lo;
        c.worldMax = hi;
    }
}

void SceneCache::Release(std::uint32_t number) {
    Slot& slot = slots_[number];
    if (slot.group != nullptr) {
        // The group still lists this number; its Rebuild removes it once the slot is no longer
        // live. All uses of the old fields must come before the slot is reset.
        slot.group->dirty = true;
    }
    if (slot.castsInStillMap) {
        stillCastersChanged_ = true;
    }
    arena_.Free(slot.vertexOffset, slot.vertexCount);
    bySequence_.erase(slot.sequence);
    slot = Slot{};
    freeSlots_.push_back(number);
}

// Writes the group's whole index buffer anew, giving each member one unbroken range. Other groups
// are not affected, as firstIndex counts within this buffer.
void SceneCache::Rebuild(Group& group) {
    Group* self = &group;
    std::erase_if(group.members, [&](std::uint32_t s) { return !slots_[s].live || slots_[s].group != self; });
    // A slot that left and came back to the group appears twice: keep the first.
    std::vector<std::uint32_t> unique;
    unique.reserve(group.members.size());
    for (std::uint32_t s : group.members) {
        // indexCount serves as a mark for numbers already taken; the loop below replaces the mark
        // with the real count.
        if (slots_[s].indexCount != 0xffffffffu) {
            unique.push_back(s);
            slots_[s].indexCount = 0xffffffffu;
        }
    }
    group.members = std::move(unique);
    scratchIndices_.clear();
    for (std::uint32_t s : group.members) {
        Slot& slot = slots_[s];
        slot.firstIndex = static_cast<std::uint32_t>(scratchIndices_.size());
        const auto& t = slot.mesh->triangles();
        // A mirrored transform turns the winding over; reversing each triangle keeps its front.
        const std::size_t second = slot.mirrored ? 2 : 1;
        const std::size_t third = slot.mirrored ? 1 : 2;
        const std::size_t triangles = t.size() / 3;
        for (std::size_t n = 0; n < triangles; ++n) {
            const std::size_t k = 3 * (slot.clusterOrder.empty() ? n : slot.clusterOrder[n]);
            scratchIndices_.push_back(slot.vertexOffset + t[k]);
            scratchIndices_.push_back(slot.vertexOffset + t[k + second]);
            scratchIndices_.push_back(slot.vertexOffset + t[k + third]);
        }
        slot.indexCount = static_cast<std::uint32_t>(scratchIndices_.size()) - slot.firstIndex;
    }
    // The index buffer binding belongs to the bound vertex array, so the scene's array is unbound
    // first to keep its state unchanged. BindVertexArray must be called again before drawing.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, group.indexBuffer);
    const std::size_t bytes = scratchIndices_.size() * sizeof(std::uint32_t);
    // Half as much again is reserved so that small additions fit: 12000 bytes reserve 18000, which
    // is replaced above 18000 or below 4500. The old contents may be lost, since all indices are
    // written next.
    if (bytes > group.indexCapacity || bytes < group.indexCapacity / 4) {
        group.indexCapacity = std::max<std::size_t>(bytes + bytes / 2, 1024);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(group.indexCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), scratchIndices_.data());
    group.dirty = false;
}

void SceneCache::Finish(std::int64_t frame) {
    // Releasing comes before rebuilding, because it marks groups dirty and their buffers must lose
    // the freed slots' triangles before their vertex blocks are reused.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live && slots_[i].lastSeen != frame) {
            Release(i);
        }
    }
    for (auto& group : groups_) {
        if (group->dirty) {
            Rebuild(*group);
        }
        if (!group->members.empty()) {
            group->lastUsed = static_cast<std::uint64_t>(frame);
        }
    }
    // Groups unused for a while let go of their material.
    std::erase_if(groups_, [&](std::unique_ptr<Group>& g) {
        // A group last in use in frame 500 goes in frame 621. With no members left no slot points
        // to it, and its map entry must go too, or a later material at the same address would find
        // a deleted group.
        if (g->members.empty() && static_cast<std::uint64_t>(frame) > g->lastUsed + 120) {
            byMaterial_.erase(g->material.get());
            glDeleteBuffers(1, &g->indexBuffer);
            return true;
        }
        return false;
    });
    // Uploads are counted during Touch, so the figure for a frame is complete only here.
    lastUploads_ = uploads_;
    uploads_ = 0;
}

} // namespace tw::render
