#pragma once

#include "protocol/Fields.h"

/// A bug report or a suggestion: its title, and then its text. Neither is answered.
namespace wuxia::msg {

struct FeedbackTitle {
    static constexpr MessageId kId{253, 1};
    static constexpr int kBug = 1, kSuggestion = 2;
    int category = kBug;
    std::string title;

    void fields(auto& io) { io(as<std::int8_t>(category), title); }
};

struct FeedbackText {
    static constexpr MessageId kId{253, 2};
    std::string text;

    void fields(auto& io) { io(text); }
};

} // namespace wuxia::msg
