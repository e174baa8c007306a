/*
 * Turns the colour notation of recipes into an Ink. parseInk peels shade suffixes off the right
 * end by calling itself on the rest, until baseInk looks up a bare name or hex value. Bad input
 * gives nothing, and reporting it is left to the caller.
 */
#include "demo/pack/art/Paint.h"

#include <charconv>
#include <map>

namespace wuxia::demo {

namespace {

// A name must not contain a shade sign, or parseInk would cut it there.
const std::map<std::string_view, Ink> kPalette = {
    {"none", {0, 0, 0, 0}},    {"white", kWhite},         {"black", rgb(0)},         {"ink", kSoot},
    {"gold", kGold},           {"red", kVermilion},       {"paper", rgb(0xf0e2bd)},  {"cream", rgb(0xfff6dc)},
    {"tan", rgb(0xc9a66e)},    {"wood", rgb(0x7d5230)},   {"brown", rgb(0x54331f)},  {"lacquer", rgb(0x471a17)},
    {"bronze", rgb(0xa57c3e)}, {"silver", rgb(0xc5ced6)}, {"grey", rgb(0x8b8983)},   {"slate", rgb(0x46535e)},
    {"night", rgb(0x1c2438)},  {"orange", rgb(0xe8822a)}, {"yellow", rgb(0xffdc4f)}, {"green", rgb(0x4e9440)},
    {"jade", rgb(0x3a9c7e)},   {"teal", rgb(0x26737c)},   {"blue", rgb(0x3570b4)},   {"sky", rgb(0x8fd3f4)},
    {"purple", rgb(0x7d45a5)}, {"pink", rgb(0xee8fa8)},   {"fire", rgb(0xff5a1e)},   {"lime", rgb(0x9be24a)},
    {"skin", rgb(0xfbd9b8)},   {"q1", rgb(0x9a978c)},     {"q2", rgb(0x43ad52)},     {"q3", rgb(0x349bdc)},
    {"q4", rgb(0xb24fd0)},     {"q5", rgb(0xf39c1c)}};

constexpr std::string_view kShadeSigns = "+-/";

std::optional<Ink> baseInk(std::string_view name)
{
    std::uint32_t hex = 0;
    // The length check demands six digits and the end check rejects anything that is not hex.
    if (name.size() == 7 && name[0] == '#' && std::from_chars(&name[1], name.end(), hex, 16).ptr == name.end())
        return rgb(hex);
    const auto found = kPalette.find(name);
    return found == kPalette.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

std::optional<Ink> parseInk(std::string_view text)
{
    const size_t sign = text.find_last_of(kShadeSigns);
    if (sign == std::string_view::npos)
        return baseInk(text);
    // The left part is resolved first, so suffixes apply in reading order: "gold+20/50" is gold,
    // lightened by 0.2, then at half opacity.
    const std::optional<Ink> ink = parseInk(text.substr(0, sign));
    int percent = 0;
    if (!ink || std::from_chars(text.begin() + sign + 1, text.end(), percent).ptr != text.end())
        return std::nullopt;
    const double share = percent / 100.0;
    return text[sign] == '+' ? ink->lighter(share) : text[sign] == '-' ? ink->darker(share) : ink->faded(share);
}

} // namespace wuxia::demo
