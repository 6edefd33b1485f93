#include "engine/core/SettingsStore.h"

#include "engine/core/Log.h"

namespace tw {

SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::Open(std::string path, Log& log) {
    auto store = std::make_unique<SettingsStore>();
    store->path_ = std::move(path);
    store->log_ = &log;
    store->Load();
    return store;
}

std::string SettingsStore::DefaultPath() {
    return {};
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (!path_.empty()) {
        Write();
    }
}

std::string SettingsStore::Serialize(const std::map<std::string, int, std::less<>>&) {
    return {};
}

bool SettingsStore::Parse(std::string_view, std::map<std::string, int, std::less<>>&) {
    return true;
}

void SettingsStore::Load() {}

void SettingsStore::Write() {}

void SettingsStore::SetAside(const char*) {}

} // namespace tw
