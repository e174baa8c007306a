/*
 * Turns the sources into jobs, each a hash with a function that makes one group of files. jobsFor
 * gathers the jobs for pictures, sounds, the font and the tables; painting and synthesis wait
 * until a job is run. The hashes of picture and sound jobs start from toolHash and are chained
 * over their inputs, while finished texts go through fileJob, which hashes the text itself. The
 * functions hold references into the sources, which must outlive the jobs.
 */
#include "demo/pack/output/Jobs.h"

#include "demo/pack/art/Painters.h"
#include "demo/pack/output/Atlas.h"
#include "demo/pack/sound/Synthesiser.h"
#include "demo/pack/world/Markup.h"

#include <fmt/format.h>

#include <algorithm>

namespace wuxia::demo {

namespace {

constexpr std::string_view kFontPath = "font/DFYuanW7-GB2312.ttf";

// Each picture's hash seeds the next, so the order counts too. The origin is left out: moving a
// line within its source file remakes nothing. The calls say demo::hashOf because the plain name
// finds this overload first.
std::uint64_t hashOf(std::span<const Picture> pictures, std::uint64_t hash)
{
    for (const Picture& picture : pictures)
        hash = demo::hashOf(fmt::format("{} {}x{} {} {} {}", picture.name, picture.width, picture.height,
                                        picture.frames, picture.delay, picture.recipe.fingerprint()),
                            hash);
    return hash;
}

Files makeImage(const Picture& picture, Words& errors)
{
    const Bitmap bitmap = paintPicture(picture, 0, errors);
    // The ending alone picks the encoding; any name without .jpg becomes a PNG.
    return {{picture.name, picture.name.ends_with(".jpg") ? bitmap.jpeg() : bitmap.png()}};
}

Files makeAtlas(const std::string& path, const std::vector<Picture>& pictures, Words& errors)
{
    std::vector<AtlasFrame> frames;
    for (const Picture& picture : pictures)
        frames.push_back({picture.name, paintPicture(picture, 0, errors)});
    return packAtlas(path, frames, false, errors);
}

Files makeReel(const Reel& reel, Words& errors)
{
    using namespace markup;
    Files files;
    std::vector<AtlasFrame> frames;
    for (const Picture& animation : reel.animations) {
        // Frame names build on the stem: a/b_stand.ani has the frames b_stand_frame0.png,
        // b_stand_frame1.png and so on. They must match between the description and the atlas,
        // hence the use of frames.back() below.
        const std::string name = std::filesystem::path(animation.name).stem().string();
        Words steps;
        for (int frame = 0; frame < animation.frames; ++frame) {
            frames.push_back({fmt::format("{}_frame{}.png", name, frame), paintPicture(animation, frame, errors)});
            steps.push_back(dict({{"spriteframe", string(frames.back().name)}, {"delayUnits", "<real>1</real>"}}));
        }
        // Each step lasts one unit, so delayPerUnit is the time of one frame.
        const std::string description = dict({{"delayPerUnit", fmt::format("<real>{}</real>", animation.delay)},
                                              {"loops", "<integer>1</integer>"},
                                              {"restoreOriginalFrame", "<false/>"},
                                              {"frames", array(steps)}});
        files[animation.name] =
            plist({{"animations", dict({{name, description}})},
                   {"properties",
                    dict({{"format", "<integer>2</integer>"}, {"spritesheets", array({string(reel.atlas)})}})}});
    }
    // merge keeps what is already in the map, so a description would win over an atlas file of the
    // same path.
    files.merge(packAtlas(reel.atlas, frames, true, errors));
    return files;
}

/// Covers the solid pixels with a stack of rectangles, each wound counter-clockwise.
Words polygonsOf(const Outline& outline, const Bitmap& bitmap)
{
    constexpr int kBands = 10;
    constexpr int kSolid = 128;
    // Turns pixels counted from the top left, with y downwards, into distances from the anchor,
    // with y upwards. In a 100x80 picture with its anchor at 0.5,0.5 the top left corner becomes
    // -50,40.
    const auto corner = [&](int x, int y) {
        return markup::string(fmt::format("{{ {},{} }}", x - outline.anchorX * bitmap.width(),
                                          (1 - outline.anchorY) * bitmap.height() - y));
    };
    Words polygons;
    for (int band = 0; band < kBands; ++band) {
        // The bottom of a band is worked out just like the top of the next, so the bands leave no
        // gap whatever the rounding: a height of 45 gives 0 to 4, 4 to 9, 9 to 13 and so on.
        const int top = bitmap.height() * band / kBands;
        const int bottom = bitmap.height() * (band + 1) / kBands;
        const PixelBox box = bitmap.inkedBox({0, top, bitmap.width(), bottom - top}, kSolid);
        // The sides come from the pixels but top and bottom from the band, so the rectangles of
        // neighbouring bands share an edge line.
        const int right = box.x + box.width;
        // Bands with no solid pixels, or just one column of them, add no polygon.
        if (box.width > 1)
            polygons.push_back(
                markup::array({corner(box.x, bottom), corner(right, bottom), corner(right, top), corner(box.x, top)}));
    }
    return polygons;
}

Files makeOutlines(const std::string& path, const std::vector<Outline>& outlines, Words& errors)
{
    using namespace markup;
    Pairs bodies;
    for (const Outline& outline : outlines) {
        const Words polygons = polygonsOf(outline, paintPicture(outline.picture, 0, errors));
        const std::string fixture = dict({{"fixture_type", string("POLYGON")}, {"polygons", array(polygons)}});
        // This must be the same anchor that polygonsOf measured the corners from.
        const std::string anchor = fmt::format("{{ {},{} }}", outline.anchorX, outline.anchorY);
        bodies.emplace_back(outline.name, dict({{"anchorpoint", string(anchor)}, {"fixtures", array({fixture})}}));
    }
    const std::string metadata = dict({{"format", "<integer>1</integer>"}, {"ptm_ratio", "<real>1</real>"}});
    return {{path, plist({{"metadata", metadata}, {"bodies", dict(bodies)}})}};
}

void addPictureJobs(const Sources& sources, std::uint64_t toolHash, std::vector<Job>& jobs)
{
    // The atlas path goes into the hash because the pictures do not carry it. `path` and
    // `pictures` refer to the map's own elements, so the function can still use them after the
    // loop.
    for (const auto& [path, pictures] : sources.atlases)
        jobs.push_back({hashOf(pictures, demo::hashOf(path, toolHash)),
                        [&](Words& errors) { return makeAtlas(path, pictures, errors); }});
    for (const Reel& reel : sources.reels)
        jobs.push_back({hashOf(reel.animations, toolHash), [&](Words& errors) { return makeReel(reel, errors); }});
    for (const Picture& image : sources.images)
        jobs.push_back({hashOf({&image, 1}, toolHash), [&](Words& errors) { return makeImage(image, errors); }});
    for (const auto& [path, outlines] : sources.outlines) {
        std::uint64_t hash = demo::hashOf(path, toolHash);
        // Name and anchor are hashed beside the picture, since a new anchor shifts the polygons
        // while the picture stays the same.
        for (const Outline& outline : outlines)
            hash = hashOf({&outline.picture, 1},
                          demo::hashOf(fmt::format("{} {} {}", outline.name, outline.anchorX, outline.anchorY), hash));
        jobs.push_back({hash, [&](Words& errors) { return makeOutlines(path, outlines, errors); }});
    }
}

void addSoundJobs(const Sources& sources, std::uint64_t toolHash, std::vector<Job>& jobs)
{
    // The rows are gathered while the jobs are added. The id goes into the table but not into a
    // sound's hash, so renumbering a sound rewrites the table without synthesising it again.
    std::string rows;
    for (const auto& [id, sound] : sources.sounds) {
        rows += markup::item(markup::Pairs{
            {"MusicID", fmt::to_string(id)}, {"MusicName", sound.file}, {"Loop", sound.loops ? "1" : "0"}});
        jobs.push_back(
            {demo::hashOf(fmt::format("{} {} {}", sound.file, sound.loops, sound.recipe.fingerprint()), toolHash),
             [&](Words& errors) {
                 return Files{{"sound/" + sound.file, synthesise(sound, errors)}};
             }});
    }
    jobs.push_back(fileJob("config/Music.xml", markup::table(rows)));
}

Files copyFont(Words& errors)
{
    // A failed read still yields the path, with no content. The error makes updateStore mark the
    // job as failed, so the next run tries again.
    std::optional<std::string> font = readWholeFile(WUXIA_TEXT_FONT);
    if (!font)
        errors.push_back("cannot read " WUXIA_TEXT_FONT);
    return {{std::string(kFontPath), std::move(font).value_or("")}};
}

} // namespace

Cookbook builtInRecipes()
{
    Cookbook cookbook;
    addPainters(cookbook);
    addVoices(cookbook);
    return cookbook;
}

std::vector<Job> jobsFor(const Sources& sources, std::uint64_t toolHash)
{
    std::vector<Job> jobs;
    addPictureJobs(sources, toolHash, jobs);
    addSoundJobs(sources, toolHash, jobs);
    // The false keeps the font out of the shared cache.
    jobs.push_back({demo::hashOf(WUXIA_TEXT_FONT), copyFont, false});

    // These texts are built at once, not when the job runs. They need no toolHash: if the markup
    // code changes its output, the content and thus the hash change with it.
    for (const auto& [path, values] : sources.dictionaries) {
        markup::Pairs entries;
        for (const auto& [key, value] : values)
            entries.emplace_back(key, markup::string(value));
        jobs.push_back(fileJob(path, markup::plist(entries)));
    }
    std::string models;
    for (const Arguments& row : sources.models)
        models += markup::item(row);
    jobs.push_back(fileJob("config/characterModel.xml", markup::table(models)));
    return jobs;
}

} // namespace wuxia::demo
