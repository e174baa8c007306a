#pragma once

#include "base/Service.h"
#include "base/Subscription.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wuxia {

/// The files that one panel asked for while it was built.
struct ResPerInitData {
    std::set<std::string> plistFiles;
    std::set<std::string> textureFiles;
    std::set<std::string> aniFiles;
};

/// Remembers, per user and across runs, what each panel loads, so that its next opening can load that beforehand.
class ResPerInitManager : public Service<ResPerInitManager> {
public:
    ResPerInitManager();

    /// Brackets nest; the innermost gets the files, and id 0 drops them. Screens use a RecordingScope.
    void StartLoadRes(int panelId) { m_brackets.push_back(panelId); }
    void EndLoadRes();
    void StartIgnoreRes() { StartLoadRes(0); }
    void EndIgnoreRes() { EndLoadRes(); }

    void AddPlistFile(std::string_view name) { add(&ResPerInitData::plistFiles, name); }
    void AddTextureFile(std::string_view name) { add(&ResPerInitData::textureFiles, name); }
    void AddAniFile(std::string_view name) { add(&ResPerInitData::aniFiles, name); }

    /// Writes a panel's record at most once in five minutes.
    void SaveRecord(int panelId);
    /// This run's record, or else the saved one without the files that are gone.
    ResPerInitData GetResPerInitData(int panelId) const;

private:
    struct Record {
        ResPerInitData data;
        std::optional<std::int64_t> savedAtMs;
    };

    void add(std::set<std::string> ResPerInitData::*list, std::string_view name);

    std::vector<int> m_brackets;
    std::map<int, Record> m_records;
    Subscription m_watching;
};

/// What is loaded during its life goes into the record with that id.
class RecordingScope {
public:
    template <class Id>
    explicit RecordingScope(Id panelId)
    {
        ResPerInitManager::instance()->StartLoadRes(static_cast<int>(panelId));
    }
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;
    ~RecordingScope() { ResPerInitManager::instance()->EndLoadRes(); }
};

} // namespace wuxia
