/*
 * Finds registered factories by type and path, runs each on first use and keeps what it made. A
 * load tries the exact path, then the aliases in order; the object is stored in the entry found,
 * so a path and its alias share it. Null results and unknown paths both count as misses.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tw {

void Resources::RegisterAlias(std::string from, std::string to) {
    aliases_.emplace_back(std::move(from), std::move(to));
}

const Resources::Entry* Resources::Find(std::type_index type, std::string_view path) const {
    auto it = entries_.find(std::pair<std::type_index, std::string_view>(type, path));
    if (it != entries_.end()) {
        return &it->second;
    }
    for (const auto& [from, to] : aliases_) {
        if (path.starts_with(from)) {
            std::string aliased = to + std::string(path.substr(from.size()));
            auto found = entries_.find(std::pair<std::type_index, std::string_view>(type, aliased));
            if (found != entries_.end()) {
                return &found->second;
            }
        }
    }
    return nullptr;
}

Resources::Entry* Resources::Find(std::type_index type, std::string_view path) {
    return const_cast<Entry*>(std::as_const(*this).Find(type, path));
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    Entry* entry = Find(type, path);
    if (entry != nullptr && !entry->made) {
        entry->object = entry->factory();
        // Set only after the factory returns: one that throws is run again by the next load, while
        // one that gave null is not and stays a miss.
        entry->made = true;
    }
    if (entry != nullptr && entry->object) {
        return entry->object;
    }
    ++missingCount_;
    if (missingPaths_.insert(std::string(path)).second) {
        Log* log = log_ != nullptr ? log_ : (World::HasCurrent() ? &World::Current().log() : nullptr);
        if (log != nullptr) {
            log->Error("resource not found: " + std::string(path));
        }
    }
    return nullptr;
}

} // namespace tw
