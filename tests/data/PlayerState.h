/*
 * Logs a user in over empty tables and records what the state layer does to the layers above it.
 * The recorder installs itself as request sender, prompter and state observer and turns their
 * calls into strings in one list, so a test can compare the order of calls across all three. A
 * test acts on the state, takes the list and compares it, or logs in again to see what came back
 * from the user's file.
 */
#pragma once

#include "config/ConfigTables.h"
#include "data/GameData.h"
#include "data/Outlets.h"
#include "data/UserInfo.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wire.h"

#include <gmock/gmock.h>

namespace wuxia::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down whatever the state does to the layers above it.
struct OutletRecorder : RequestSender, PlayerPrompter, StateObserver {
    void sendRequest(MessageId id, BodyView body) override
    {
        events.push_back(Strprintf("%d/%d %s", id.main, id.sub, toHex(body)));
        // Drops the separator after the last byte, or the format's own space when the body is
        // empty.
        events.back().pop_back();
    }
    void showText(const std::string& text, float) override { events.push_back("message " + text); }
    // The callback is dropped, so whatever a confirmation would start never runs in these tests.
    void confirm(const std::string& text, Color, std::function<void()>) override
    {
        events.push_back("confirm " + text);
    }
    void lockInput() override { events.push_back("lock"); }
    void unlockInput() override { events.push_back("unlock"); }
    void onLevelChanged(int level) override { events.push_back(Strprintf("level %d", level)); }
    void onStoneOrLumberSet() override { events.push_back("resources"); }
    void onActivitiesReady() override { events.push_back("activities"); }
    void onFightDetailReady(eDetailType type, std::int64_t id) override
    {
        events.push_back(Strprintf("detail %d %d", type, id));
    }
    void onVolumesChanged(float newMusic, float) override { music = newMusic; }

    // Empties the list, so the next comparison sees only what happened since this one.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    float music = -1;
    // Members are destroyed in reverse order, so the subscriptions end before the list that the
    // callbacks write to.
    Subscription sender = installRequestSender(*this);
    Subscription prompter = installPlayerPrompter(*this);
    Subscription observer = installStateObserver(*this);
};

/// User 7 logged in, over tables that hold only what the test adds.
class PlayerState : public testing::Test {
protected:
    PlayerState()
    {
        tables.useNoFiles();
        sandbox.setTexts({});
        logIn(7);
    }

    // The id has to be set before loading, because the user's file is named after it, as in
    // data/user_7.xml.
    static void logIn(int userId)
    {
        gameData().Reset();
        user().userId = userId;
        gameData().loadUserDatas();
    }

    /// Makes each of these keys its own text.
    void useKeysAsTexts(std::initializer_list<std::string> keys) const
    {
        std::map<std::string, std::string> texts;
        for (const std::string& key : keys)
            texts[key] = key;
        sandbox.setTexts(texts);
    }

    /// The lines that the user record's setters have logged.
    std::vector<std::string> changeLog() const
    {
        auto lines = log.debugLines();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("set"); });
        return lines;
    }

    // These are built before the constructor's body runs, so the first login already has its
    // recorder installed.
    Sandbox sandbox;
    LogCapture log;
    FakeClock clock;
    ConfigTables& tables = *ConfigTables::instance();
    OutletRecorder outlets;
};

/// One field of each element, for comparing orders.
auto column(const auto& elements, auto field)
{
    // The element is only named inside decltype and not read, so an empty range is fine. Stripping
    // the reference makes the values copies.
    std::vector<std::remove_cvref_t<decltype(std::invoke(field, *elements.begin()))>> values;
    for (const auto& element : elements)
        values.push_back(std::invoke(field, element));
    return values;
}

} // namespace wuxia::test
