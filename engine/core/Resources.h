#pragma once

// Resources by path ("Materials/Wood1", "Sounds/Bumper10"). Content registers a factory per path
// and type; Load makes the resource on first use and keeps it, so every later load of that path
// shares one object. A path with nothing registered loads as null: the miss is counted and logged
// once per path. Aliases map one path prefix onto another, for resources known under two folders.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace tw {

class Log;

class Resources {
public:
    Resources() = default;
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // Where misses are reported; without one they are only counted. The log must outlive this.
    void SetLog(Log* log) { log_ = log; }

    // Registers (or replaces) the factory of type T under path; a kept object is dropped.
    template <class T> void Register(std::string path, std::function<std::shared_ptr<T>()> factory) {
        Entry entry;
        entry.factory = [f = std::move(factory)]() -> std::shared_ptr<void> {
            return f();
        };
        entries_[Key{std::type_index(typeid(T)), std::move(path)}] = std::move(entry);
    }

    // A path that starts with from and has no entry of its own is also looked up with from
    // replaced by to. Aliases are tried in the order they were added.
    void RegisterAlias(std::string from, std::string to);

    // The resource of type T under path, made on first use; null when none is registered.
    template <class T> std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
    }

    // Failed loads (every one is counted, also repeats of one path).
    int missingCount() const { return missingCount_; }
    // The distinct paths that failed to load.
    const std::set<std::string, std::less<>>& missingPaths() const { return missingPaths_; }

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> object;
        bool made = false;
    };
    using Key = std::pair<std::type_index, std::string>;
    struct KeyLess {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const { return a < b; }
        bool operator()(const Key& a, const std::pair<std::type_index, std::string_view>& b) const {
            return a.first < b.first || (a.first == b.first && std::string_view(a.second) < b.second);
        }
        bool operator()(const std::pair<std::type_index, std::string_view>& a, const Key& b) const {
            return a.first < b.first || (a.first == b.first && a.second < std::string_view(b.second));
        }
    };

    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    const Entry* Find(std::type_index type, std::string_view path) const;
    Entry* Find(std::type_index type, std::string_view path);

    std::map<Key, Entry, KeyLess> entries_;
    std::vector<std::pair<std::string, std::string>> aliases_;
    std::set<std::string, std::less<>> missingPaths_;
    int missingCount_ = 0;
    Log* log_ = nullptr;
};

} // namespace tw
