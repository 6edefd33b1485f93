#include "engine/core/CloneFixups.h"
#include "engine/core/Ref.h"

#include <algorithm>

namespace tw {

namespace {
std::uint64_t nextSequence = 1;
thread_local detail::CloneFixups* activeFixups = nullptr;
} // namespace

Object::Object() : sequence_(nextSequence++) {}

// A copy is a new object: it keeps nothing of the original's identity or life state.
// (enable_shared_from_this's copy starts unowned.)
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(other), sequence_(nextSequence++) {}

namespace detail {

CloneFixups* ActiveCloneFixups() {
    return activeFixups;
}

void RegisterCloneFixup(CloneFixups* fixups, RefBase* ref) {
    fixups->refs.push_back(ref);
}

void UnregisterCloneFixup(CloneFixups* fixups, RefBase* ref) {
    // Handles made and dropped during a copy (temporaries) are rare; the list stays short.
    auto it = std::find(fixups->refs.rbegin(), fixups->refs.rend(), ref);
    if (it != fixups->refs.rend()) {
        fixups->refs.erase(std::next(it).base());
    }
}

CloneScope::CloneScope(CloneFixups& fixups) : previous_(activeFixups) {
    activeFixups = &fixups;
}
CloneScope::~CloneScope() {
    activeFixups = previous_;
}

void CloneFixups::Apply() const {
    for (RefBase* ref : refs) {
        auto it = copies.find(ref->TargetObject());
        if (it != copies.end()) {
            ref->Retarget(it->second);
        }
    }
}

} // namespace detail
} // namespace tw
