// Mesh output, boundary extraction and the auxiliary operations of the pseudo-mesh triangulator.
// Included by Triangulator.cpp only.

namespace tw {

template <class V> Vec3 PseudoMeshTriangulator<V>::Centroid(std::int64_t TriangleNo) const {
    const std::array<Vec3, 3> c = Corners(this->triangle(TriangleNo).Nodes);
    return Vec3((c[0].x + c[1].x + c[2].x) / 3.0f, (c[0].y + c[1].y + c[2].y) / 3.0f,
                (c[0].z + c[1].z + c[2].z) / 3.0f);
}

template <class V>
Mesh PseudoMeshTriangulator<V>::CreateMeshFromData(bool ForSubtraction, float UVXDir, float UVYDir,
                                                   float UVZDir, float UVUnitLength) const {
    const std::size_t slots = this->Nodes.size();
    std::vector<std::int32_t> indexOfNode(slots, -1);
    std::vector<bool> used(slots, false);
    std::vector<bool> retained(this->Triangles.size(), false);
    const auto liveTriangle = [this](std::int64_t k) {
        return this->TriangleList.ItemVal[static_cast<std::size_t>(k)];
    };
    for (std::int64_t k = 0; k < this->TriangleList.NoOfItems; ++k) {
        const std::int64_t id = liveTriangle(k);
        const std::array<Vec3, 3> c = Corners(this->triangle(id).Nodes);
        const Vec3 centroid = V::Math::TriangleMidPt(c[0], c[1], c[2]);
        bool keep = true;
        if (ExcludeO3d != nullptr && !ForSubtraction &&
            ExcludeO3d->PtIsInside3dObjExcludeSurface(centroid, false)) {
            keep = false;
        }
        if (ExcludeO3d2 != nullptr && ExcludeO3d2->PtIsInside3dObjExcludeSurface(centroid, false)) {
            keep = false;
        }
        if (keep) {
            retained[static_cast<std::size_t>(id)] = true;
            for (const std::int64_t n : this->triangle(id).Nodes) {
                used.at(static_cast<std::size_t>(n)) = true;
            }
        }
    }
    std::vector<Vec3> vertices;
    for (std::int64_t k = 0; k < this->NodeList.NoOfItems; ++k) {
        const std::int64_t id = this->NodeList.ItemVal[static_cast<std::size_t>(k)];
        if (used[static_cast<std::size_t>(id)] && this->node(id).NoOfConnections >= 2) {
            indexOfNode[static_cast<std::size_t>(id)] = static_cast<std::int32_t>(vertices.size());
            vertices.push_back(this->node(id).pt);
        }
    }
    std::vector<std::uint32_t> indices;
    for (std::int64_t k = 0; k < this->TriangleList.NoOfItems; ++k) {
        const std::int64_t id = liveTriangle(k);
        if (!retained[static_cast<std::size_t>(id)]) {
            continue;
        }
        for (const std::int64_t n : this->triangle(id).Nodes) {
            indices.push_back(static_cast<std::uint32_t>(indexOfNode[static_cast<std::size_t>(n)]));
        }
    }
    Mesh mesh;
    std::vector<Vec2> uvs = PlanarUVs<V>::CalculateUVs(vertices, Vec3(UVXDir, UVYDir, UVZDir), UVUnitLength);
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(std::move(uvs));
    mesh.SetTriangles(std::move(indices));
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    mesh.RecalculateBounds();
    return mesh;
}

template <class V> void PseudoMeshTriangulator<V>::DefineEdge() {
    if (Edge != nullptr) {
        return;
    }
    std::vector<std::int64_t> boundary;
    for (std::int64_t k = 0; k < this->LinkList.NoOfItems; ++k) {
        const std::int64_t id = this->LinkList.ItemVal[static_cast<std::size_t>(k)];
        if (this->link(id).NoOfTrianglesConnected == 1) {
            boundary.push_back(id);
        }
    }
    if (boundary.empty()) {
        // A graph of links without triangles (a face outline's own graph) has no boundary to read.
        return;
    }
    Edge = std::make_shared<PseudoMeshTriangulator>(std::max<std::int64_t>(this->capacity(), 1));
    for (const std::int64_t id : boundary) {
        const GraphLink& l = this->link(id);
        const std::array<std::int64_t, 3>& t = this->triangle(l.TriangleNosConnected[0]).Nodes;
        bool forward = false;
        for (std::size_t i = 0; i < 3; ++i) {
            if (t[i] == l.SNode && t[(i + 1) % 3] == l.ENode) {
                forward = true;
            }
        }
        const std::int64_t s = Edge->CreateNewNodeWithV3(this->node(l.SNode).pt, 0.001f);
        const std::int64_t e = Edge->CreateNewNodeWithV3(this->node(l.ENode).pt, 0.001f);
        if (forward) {
            Edge->CreateNewLink(s, e);
        } else {
            Edge->CreateNewLink(e, s);
        }
    }
}

template <class V> std::vector<Vec3> PseudoMeshTriangulator<V>::OutlineLoop() const {
    std::vector<Vec3> loop;
    if (this->LinkList.NoOfItems == 0) {
        return loop;
    }
    std::int64_t arrivedBy = this->LinkList.ItemVal[0];
    const std::int64_t start = this->link(arrivedBy).SNode;
    loop.push_back(this->node(start).pt);
    std::int64_t current = this->link(arrivedBy).ENode;
    while (current != start && static_cast<std::int64_t>(loop.size()) < this->NodeList.NoOfItems) {
        loop.push_back(this->node(current).pt);
        std::int64_t leaving = -1;
        for (const std::int64_t candidate : this->node(current).links()) {
            if (candidate != arrivedBy) {
                leaving = candidate;
                break;
            }
        }
        if (leaving < 0) {
            break;
        }
        current = this->link(leaving).OppositeNode(current);
        arrivedBy = leaving;
    }
    return loop;
}

template <class V> void PseudoMeshTriangulator<V>::SetDontCrossLinesViaOwnEdge() {
    DefineEdge();
    if (Edge == nullptr) {
        return;
    }
    const std::vector<Vec3> loop = Edge->OutlineLoop();
    for (std::size_t i = 0; i < loop.size(); ++i) {
        DCL.InsertALine(loop[i], loop[(i + 1) % loop.size()]);
    }
}

template <class V>
std::int64_t PseudoMeshTriangulator<V>::CreateNewNodeO3d(Vec3 Loc, bool /*LocIsExisting*/) {
    for (std::int64_t k = 0; k < this->NodeList.NoOfItems; ++k) {
        const std::int64_t id = this->NodeList.ItemVal[static_cast<std::size_t>(k)];
        if (V::Math::PointPointCheck3d(this->node(id).pt, Loc, 0.00001f)) {
            return id;
        }
    }
    const std::int64_t id = this->CreateNewNode();
    this->node(id).pt = Loc;
    return id;
}

template <class V> void PseudoMeshTriangulator<V>::ResetNewLinesCreatedInThisConn() {
    NewLinesCreatedInThisConn.emplace(static_cast<std::int64_t>(this->Links.size()));
}

template <class V>
bool PseudoMeshTriangulator<V>::TriangleIsExisting(std::int64_t N1, std::int64_t N2, std::int64_t N3) const {
    for (std::int64_t k = 0; k < this->TriangleList.NoOfItems; ++k) {
        const std::int64_t id = this->TriangleList.ItemVal[static_cast<std::size_t>(k)];
        int matches = 0;
        for (const std::int64_t n : this->triangle(id).Nodes) {
            matches += (n == N1 ? 1 : 0) + (n == N2 ? 1 : 0) + (n == N3 ? 1 : 0);
        }
        if (matches == 3) {
            return true;
        }
    }
    return false;
}

template <class V>
bool PseudoMeshTriangulator<V>::IntersectionWithLinksCheck(std::int64_t NS, std::int64_t NE) const {
    const Vec3 s = this->node(NS).pt;
    const Vec3 e = this->node(NE).pt;
    for (std::int64_t k = 0; k < this->LinkList.NoOfItems; ++k) {
        const GraphLink& l = this->link(this->LinkList.ItemVal[static_cast<std::size_t>(k)]);
        const Vec3 ls = this->node(l.SNode).pt;
        const Vec3 le = this->node(l.ENode).pt;
        Vec3 meeting;
        if (!V::Math::LineLineCheckSamePlane(s, e, ls, le, meeting)) {
            continue;
        }
        const auto away = [meeting](Vec3 p) {
            return Vec3::Distance(meeting, p) > 0.00001f;
        };
        if (away(ls) && away(le) && away(s) && away(e)) {
            return true;
        }
    }
    return false;
}

template <class V>
std::int64_t PseudoMeshTriangulator<V>::NodeForShortestTriangle(std::int64_t NodeNo1,
                                                                std::int64_t NodeNo2) const {
    std::int64_t best = -1;
    float bestLength = 0.0f;
    const Vec3 a = this->node(NodeNo1).pt;
    const Vec3 b = this->node(NodeNo2).pt;
    for (std::int64_t k = 0; k < this->NodeList.NoOfItems; ++k) {
        const std::int64_t c = this->NodeList.ItemVal[static_cast<std::size_t>(k)];
        if (c == NodeNo1 || c == NodeNo2 || TriangleIsExisting(NodeNo1, NodeNo2, c) ||
            IntersectionWithLinksCheck(NodeNo1, c) || IntersectionWithLinksCheck(NodeNo2, c)) {
            continue;
        }
        const Vec3 cp = this->node(c).pt;
        const float length = Vec3::Distance(a, cp) + Vec3::Distance(b, cp);
        if (best == -1 || length < bestLength) {
            best = c;
            bestLength = length;
        }
    }
    return best;
}

} // namespace tw
