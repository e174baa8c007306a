/*
 * Stands in for the platform's host in tests: it carries nothing out, but logs the calls as text
 * and returns fixed answers, so a test can compare what the game asked for and in which order.
 */
#pragma once

#include "base/Format.h"
#include "shell/host/Host.h"

#include <vector>

namespace wuxia::test {

/// Writes down what the game asks of it, one line a call.
class RecordingHost : public Host {
public:
    // In the order of the calls, and never cleared here.
    std::vector<std::string> calls;
    /// Whether the payment kit takes an order.
    bool kitPays = true;

    // The device id and the cotype are fixed answers and the only calls that leave no line.
    std::string getDeviceID() override { return "test-device"; }
    std::string getCotype() override { return "7"; }
    void qzLogin() override { note("qzLogin"); }
    bool qzRecharge(int serverId, int amount, const std::string& orderId) override
    {
        // Noted before the answer, so a refused order is in the list as well.
        note("qzRecharge %d %d %s", serverId, amount, orderId);
        return kitPays;
    }
    void gotRoleInfo(const RoleReport& role) override { note("gotRoleInfo %s %s", role.name, role.level); }
    void updateFullApk() override { note("updateFullApk"); }
    void browserOpen(const std::string& url) override { note("browserOpen %s", url); }
    void showMessageBox(const std::string& title, const std::string& text) override
    {
        note("showMessageBox %s %s", title, text);
    }

    // The leading number is not part of the line, here and in the other web view calls.
    bool displayWebView(int, const Rect& at) override
    {
        return note("displayWebView %g %g %g %g", at.x, at.y, at.width, at.height);
    }
    bool updateURL(int, const std::string& url) override { return note("updateURL %s", url); }
    bool showWebView(int) override { return note("showWebView"); }
    bool hideWebView(int) override { return note("hideWebView"); }
    bool removeWebView(int) override { return note("removeWebView"); }

private:
    // A recharge of 60 on server 1 gives "qzRecharge 1 60 " and the order id. The constant true
    // lets the web view calls return the note directly.
    bool note(std::string_view pattern, const auto&... args)
    {
        calls.push_back(formatMessage(pattern, args...));
        return true;
    }
};

} // namespace wuxia::test
