#pragma once

#include "base/Strings.h"
#include "tests/driver/Driver.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/LineSpacingLabel.h"

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace wuxia::test {

/// What reads wrong where a text wraps, among the pieces that the driver sees: a number that goes on at the start of
/// the next line ("×20" over "00"), and a line that begins with a mark that closes what stands before it ("、70级").
/// The pieces of one text are the children of one node, and those at one height make a line.
inline std::vector<std::string> brokenLines(const std::vector<Sighting>& texts)
{
    // Top to bottom, and left to right on a line.
    std::map<const Node*, std::map<float, std::map<float, std::string>, std::greater<>>> wrapped;
    for (const Sighting& seen : texts)
        wrapped[seen.node->getParent()][std::round(seen.bounds.maxY())][seen.bounds.x] += seen.name;
    const auto endsInNumber = [](const std::string& line) {
        return !line.empty() && (std::isdigit(static_cast<unsigned char>(line.back())) || line.ends_with("×"));
    };
    const std::vector<std::string> neverFirst = utilString::Utf8StringSplit("，。、；：！？）》」』】”’");
    std::vector<std::string> faults;
    for (const auto& [parent, lines] : wrapped) {
        std::string before;
        for (const auto& [top, pieces] : lines) {
            std::string line;
            for (const auto& [x, piece] : pieces)
                line += piece;
            if (line.empty())
                continue;
            const bool numberGoesOn = endsInNumber(before) && std::isdigit(static_cast<unsigned char>(line.front()));
            const bool closes = std::ranges::any_of(
                neverFirst, [&](const std::string& mark) { return !before.empty() && line.starts_with(mark); });
            if (numberGoesOn || closes)
                faults.push_back(before + " / " + line);
            before = line;
        }
    }
    return faults;
}

/// Of what the driver sees, the pieces of the texts that the toolkit wraps itself, each as a child of its text.
inline std::vector<Sighting> wrappedPieces(const std::vector<Sighting>& texts)
{
    std::vector<Sighting> pieces;
    for (const Sighting& seen : texts) {
        const Node* text = seen.node->getParent();
        if (dynamic_cast<const ColorMultiLabel*>(text) || dynamic_cast<const CColorLabel*>(text) ||
            dynamic_cast<const LineSpacingLabel*>(text))
            pieces.push_back(seen);
    }
    return pieces;
}

} // namespace wuxia::test
