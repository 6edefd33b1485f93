/*
 * Keeps one reusable triangulator per thread and kernel variant, and lends it out through a scoped
 * object. A loan marks the kept instance as taken, renews it to the requested capacities and frees
 * the mark on destruction; an overlapping loan on the same thread owns a separate instance
 * instead.
 */
#include "geometry/graph/Triangulator.h"

#include "geometry/graph/KernelLog.h"
#include "geometry/graph/PlanarUVs.h"

#include <algorithm>
#include <cmath>

#include "geometry/graph/TriangulatorCrawl.ipp"
#include "geometry/graph/TriangulatorInsert.ipp"
#include "geometry/graph/TriangulatorOutput.ipp"

namespace tw {

namespace {
template <class V> struct KeptTriangulator {
    PseudoMeshTriangulator<V> triangulator{0};
    bool lent = false;
};
template <class V> KeptTriangulator<V>& ThisThreadsTriangulator() {
    thread_local KeptTriangulator<V> kept;
    return kept;
}
} // namespace

template <class V>
LentTriangulator<V>::LentTriangulator(std::int64_t MaxNoOfitems,
                                      std::optional<std::int64_t> OutlineCapacity) {
    KeptTriangulator<V>& kept = ThisThreadsTriangulator<V>();
    if (kept.lent) {
        own_ = std::make_unique<PseudoMeshTriangulator<V>>(0);
        lent_ = own_.get();
    } else {
        kept.lent = true;
        lent_ = &kept.triangulator;
    }
    try {
        // A constructor that throws never reaches its destructor, so the mark must be cleared
        // here. Otherwise every later loan on this thread would build its own triangulator.
        lent_->Renew(MaxNoOfitems, OutlineCapacity);
    } catch (...) {
        if (!own_) {
            kept.lent = false;
        }
        throw;
    }
}

template <class V> LentTriangulator<V>::~LentTriangulator() {
    // An empty own_ means the loan holds the kept instance.
    if (!own_) {
        ThisThreadsTriangulator<V>().lent = false;
    }
}

template class LentTriangulator<KernelVariant1>;
template class LentTriangulator<KernelVariant2>;
template class LentTriangulator<KernelVariant3>;

template class PseudoMeshTriangulator<KernelVariant1>;
template class PseudoMeshTriangulator<KernelVariant2>;
template class PseudoMeshTriangulator<KernelVariant3>;

} // namespace tw
