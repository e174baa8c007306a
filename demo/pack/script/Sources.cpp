/*
 * Reads source texts into the pictures, reels, sounds, outlines, models and dictionaries of the
 * pack. It takes two passes: declare puts definitions, looks and recipes into the cookbook and
 * keeps the remaining lines, and finish then reads those, so a line may use what a later line or
 * file defines. Things with a name pass through claim, where the first line to name them wins.
 * Mistakes are gathered with their file and line number, and reading goes on.
 */
#include "demo/pack/script/Sources.h"

#include "demo/pack/script/Models.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace wuxia::demo {

namespace {

constexpr int kLargestSide = 4096;

const std::map<std::string, std::string> kDictionaryFiles = {
    {"text", "chineseText.plist"}, {"error", "NetworkError.plist"}, {"setting", "configuration.plist"}};

/// A soft fountain, for a particle line to change.
constexpr std::string_view kParticleDefaults =
    "maxParticles=60 duration=-1 emitterType=0 angle=90 angleVariance=180 speed=60 speedVariance=20 gravityx=0 "
    "gravityy=0 particleLifespan=0.8 particleLifespanVariance=0.2 startParticleSize=24 startParticleSizeVariance=8 "
    "finishParticleSize=4 finishParticleSizeVariance=0 sourcePositionx=0 sourcePositiony=0 sourcePositionVariancex=0 "
    "sourcePositionVariancey=0 startColorRed=1 startColorGreen=0.85 startColorBlue=0.4 startColorAlpha=1 "
    "finishColorRed=1 finishColorGreen=0.4 finishColorBlue=0.1 finishColorAlpha=0 blendFuncSource=770 "
    "blendFuncDestination=1";

// One statement after its braces are expanded, with the atlas or folder that was in force where it
// stood. At most one of the two is set.
struct Line {
    std::string origin;
    Words words;
    /// Where the pictures of this line go: an atlas, or else a folder.
    std::string atlas;
    std::string folder;

    // An index past the end gives an empty span, so callers need not check the length. The span
    // refers to `words` and lives no longer than this line.
    std::span<const std::string> from(size_t index) const
    {
        return std::span(words).subspan(std::min(index, words.size()));
    }
};

Arguments argumentsOf(std::span<const std::string> words)
{
    // Words without "=" are passed over. The first sign splits, so "a=b=c" gives a the value b=c,
    // and a key given twice keeps its last value.
    Arguments arguments;
    for (const std::string& word : words)
        if (const size_t sign = word.find('='); sign != std::string::npos)
            arguments[word.substr(0, sign)] = word.substr(sign + 1);
    return arguments;
}

/// The keyword, the key and the rest of the line as it stands, or between its quotes.
Words dictionaryWords(const std::string& text)
{
    // Finds the value by position instead of splitting it, which keeps its inner spaces: the line
    // text hello "Hi  there" gives text, hello and Hi  there, with both blanks. A key without a
    // value gets an empty third word.
    const size_t keyStart = text.find_first_not_of(' ', text.find(' '));
    const size_t valueStart = text.find_first_not_of(' ', text.find(' ', keyStart));
    Words words = splitWords(text.substr(0, valueStart));
    std::string value = valueStart == std::string::npos ? "" : text.substr(valueStart);
    // The size check keeps a single quote sign from counting as both the opening and the closing
    // one.
    if (value.size() > 1 && value.starts_with('"') && value.ends_with('"'))
        value = value.substr(1, value.size() - 2);
    for (size_t at; (at = value.find("\\n")) != std::string::npos;)
        value.replace(at, 2, "\n");
    words.push_back(value);
    return words;
}

/// The lines that count, by line number, each joined with the indented lines after it.
std::map<int, std::string> statementsOf(const std::string& text)
{
    std::map<int, std::string> statements;
    int number = 0;
    for (std::string& line : splitAt(text, '\n')) {
        ++number;
        // For a line of blanks the search finds nothing and the sum wraps to 0, so the whole line
        // is erased.
        line.erase(line.find_last_not_of(" \r") + 1);
        const size_t start = line.find_first_not_of(' ');
        // The emptiness test must come first, because `start` is no valid index in an empty line.
        if (line.empty() || line[start] == '#')
            continue;
        // An indented line with nothing before it starts a statement of its own.
        if (start == 0 || statements.empty()) {
            statements[number] = line.substr(start);
            continue;
        }
        std::string& statement = statements.rbegin()->second;
        // Cuts a trailing comment off the statement so far, or the joined words would end up
        // behind it. Starting one place before the text keeps one blank between the parts: "a.png
        // 9x9 # note" and "   rect" become "a.png 9x9 rect".
        statement = statement.substr(0, statement.find(" # ")) + line.substr(start - 1);
    }
    return statements;
}

// Carries the state of both passes. The declare for a file must be called for all files before
// finish, which hands over the gathered sources and so can be called just once.
class Reader {
public:
    explicit Reader(Cookbook cookbook) : m_cookbook(std::move(cookbook)) {}

    void declare(const SourceFile& file);
    Sources finish();

private:
    void declare(Line line);
    void read(const Line& line);
    void readPicture(const Line& line);
    void readStrip(const Line& line);
    void readAnimation(const Line& line);
    void readOutline(const Line& line);
    void readParticle(const Line& line);
    void readSound(const Line& line);
    void readModel(const Line& line);

    Picture blankPicture(const Line& line, size_t nameIndex);
    void place(const Line& line, Picture picture);
    Layer parse(const Line& line, std::span<const std::string> words, const Arguments& variables = {});
    bool claim(const Line& line, const std::string& name, const std::string& content);
    void fail(const Line& line, std::string_view why) { m_sources.errors.push_back(line.origin + ": " += why); }

    struct Claim {
        std::string origin;
        std::string content;
    };

    Cookbook m_cookbook;
    std::vector<Line> m_lines;
    // Who first named a thing, and what it said. Most names carry a word for their kind, such as
    // "sound 7" or "model hero", to keep kinds apart.
    std::map<std::string, Claim> m_claims;
    // Pictures placed so far, by full name, for readOutline to look up.
    std::map<std::string, Picture> m_pictures;
    Sources m_sources;
};

void Reader::declare(const SourceFile& file)
{
    // Both hold until the next "atlas" or "files" line and start empty in each file, so nothing
    // carries over from one file to another.
    std::string atlas;
    std::string folder;
    for (const auto& [number, text] : statementsOf(file.text)) {
        const std::string origin = fmt::format("{}:{}", file.name, number);
        const std::string keyword = text.substr(0, text.find(' '));
        // Dictionary lines leave here, before braces are expanded and blanks split, since their
        // texts may contain both.
        if (kDictionaryFiles.contains(keyword)) {
            m_lines.push_back({origin, dictionaryWords(text)});
            continue;
        }
        for (const std::string& expanded : expandBraces(text)) {
            Words words = splitWords(expanded);
            if (keyword == "atlas" && words.size() == 2) {
                // Touching the map creates the atlas even if no picture follows. Setting one of
                // atlas and folder clears the other.
                m_sources.atlases[atlas = words[1]];
                folder.clear();
            } else if (keyword == "files") {
                atlas.clear();
                // The folder is put straight before a name, so it needs its own slash: "files
                // head/" turns boy.png into head/boy.png.
                folder = words.size() > 1 ? words[1] : "";
            } else if (!words.empty()) {
                declare({origin, std::move(words), atlas, folder});
            }
        }
    }
}

void Reader::declare(Line line)
{
    const std::string& keyword = line.words.front();
    // Three words are the least that the readers in the second pass rely on when they use words 1
    // and 2 unchecked.
    if (line.words.size() < 3)
        return fail(line, "the line is too short");
    if (keyword == "define") {
        // A definition has done its work once it is in the cookbook, and is not kept for the
        // second pass.
        if (!m_cookbook.define(line.from(1)))
            fail(line, "a definition needs a new name, a colon and layers");
        return;
    }
    // Skips the first two words, which for a picture are its name and size, and for a look or
    // model the keyword and its name.
    const Words rest(line.words.begin() + 2, line.words.end());
    // A model is a look as well, so that the recipes of its animations can say "@id". Unlike a
    // look, it is also kept for the second pass.
    if (keyword == "look" || keyword == "model")
        m_cookbook.addLook(line.words[1], rest);
    else
        m_cookbook.addPicture(line.folder + keyword, rest);
    if (keyword != "look")
        m_lines.push_back(std::move(line));
}

Sources Reader::finish()
{
    // Outlines come last because they refer to pictures.
    std::ranges::stable_partition(m_lines, [](const Line& line) { return line.words.front() != "outline"; });
    // The partition is stable, so lines keep their order and claim can let the first one win.
    for (const Line& line : m_lines)
        read(line);
    return std::move(m_sources);
}

void Reader::read(const Line& line)
{
    static const std::map<std::string, void (Reader::*)(const Line&)> kReaders = {
        {".png", &Reader::readPicture}, {".jpg", &Reader::readPicture},    {".ani", &Reader::readAnimation},
        {"strip", &Reader::readStrip},  {"outline", &Reader::readOutline}, {"particle", &Reader::readParticle},
        {"sound", &Reader::readSound},  {"music", &Reader::readSound},     {"model", &Reader::readModel}};

    const std::string& first = line.words.front();
    // The ending from the last dot picks the reader, as in head/boy.png, and a word without a dot
    // is looked up whole, as in sound. Dictionary lines fall through to the branches below and
    // must have exactly the three words that dictionaryWords makes.
    const size_t dot = first.rfind('.');
    if (const auto reader = kReaders.find(first.substr(dot == std::string::npos ? 0 : dot)); reader != kReaders.end())
        (this->*reader->second)(line);
    else if (!kDictionaryFiles.contains(first) || line.words.size() != 3)
        fail(line, fmt::format("cannot make sense of \"{}\"", first));
    else if (claim(line, first + " " + line.words[1], line.words[2]))
        m_sources.dictionaries[kDictionaryFiles.at(first)][line.words[1]] = line.words[2];
}

void Reader::readPicture(const Line& line)
{
    Picture picture = blankPicture(line, 0);
    picture.recipe = parse(line, line.from(2));
    place(line, std::move(picture));
}

void Reader::readStrip(const Line& line)
{
    if (line.words.size() < 5)
        return fail(line, "a strip needs a name, a cell size, characters and a recipe");
    Picture strip = blankPicture(line, 1);
    // Takes the cell's width out and lets the strip start at 0, to grow by one cell for each
    // character.
    const int cell = std::exchange(strip.width, 0);
    for (const std::string& character : splitCharacters(line.words[3])) {
        // The recipe is parsed anew for each character, with "$char" standing for it. The group
        // that comes back has no arguments of its own, so setting them loses nothing. With cells
        // 20 wide the third is centred at 50, and the strip is then 60 wide.
        Layer& layer = strip.recipe.layers.emplace_back(parse(line, line.from(4), {{"char", character}}));
        layer.arguments = {{"at", fmt::format("{},50%", strip.width + cell / 2.0)},
                           {"size", fmt::format("{}x100%", cell)}};
        strip.width += cell;
    }
    // A line with nothing but an origin has no atlas, so a strip becomes an image of its own even
    // below an "atlas" line.
    place({.origin = line.origin}, std::move(strip));
}

void Reader::readAnimation(const Line& line)
{
    Picture animation = blankPicture(line, 0);
    animation.frames = 8;
    animation.delay = 0.08;
    size_t next = 2;
    // The two options count only directly after the size; the first other word starts the recipe.
    // A sscanf that does not match leaves the default as it is.
    while (next < line.words.size() && (std::sscanf(line.words[next].c_str(), "frames=%d", &animation.frames) == 1 ||
                                        std::sscanf(line.words[next].c_str(), "delay=%lf", &animation.delay) == 1))
        ++next;
    animation.recipe = parse(line, line.from(next));
    if (animation.frames < 1 || animation.delay <= 0)
        return fail(line, "an animation needs frames and a delay above zero");
    // Cutting 4 characters removes ".ani", the one ending that leads here: a/fire.ani gets the
    // atlas a/fire_frames.plist.
    if (claim(line, animation.name, fmt::format("{}", fmt::join(line.from(1), " "))))
        m_sources.reels.push_back({animation.name.substr(0, animation.name.size() - 4) + "_frames.plist", {animation}});
}

void Reader::readOutline(const Line& line)
{
    // The name must include the folder, and the picture must already be placed, which is why
    // finish moves outlines to the end.
    const auto picture = line.words.size() > 3 ? m_pictures.find(line.words[3]) : m_pictures.end();
    if (picture == m_pictures.end())
        return fail(line, "an outline needs a file, a name and the full name of a picture");
    Outline outline{line.words[2], picture->second};
    // What cannot be read keeps its default: without an anchor both values stay, and "anchor=0.2"
    // changes just the first.
    std::sscanf(argumentsOf(line.from(4))["anchor"].c_str(), "%lf,%lf", &outline.anchorX, &outline.anchorY);
    if (claim(line, line.words[1] + " " + outline.name, line.words[3]))
        m_sources.outlines[line.words[1]].push_back(std::move(outline));
}

void Reader::readParticle(const Line& line)
{
    Arguments values = argumentsOf(line.from(2));
    // merge adds only the keys that are still missing, so the line's own values win: speed=90
    // stays 90 against the default of 60.
    values.merge(argumentsOf(splitWords(kParticleDefaults)));
    // A nameless layer serves to turn the values into one text that claim can compare.
    if (claim(line, line.words[1], Layer{.arguments = values}.fingerprint()))
        m_sources.dictionaries[line.words[1]] = std::move(values);
}

void Reader::readSound(const Line& line)
{
    Sound sound{line.words[2], line.origin, line.words[0] == "music", parse(line, line.from(3))};
    // Sound and music share the prefix, so the two cannot use the same id.
    if (claim(line, "sound " + line.words[1], sound.recipe.fingerprint()))
        m_sources.sounds[std::atoi(line.words[1].c_str())] = std::move(sound);
}

void Reader::readModel(const Line& line)
{
    const std::string& id = line.words[1];
    // Claimed before anything is made, so a repeated model adds no second row or reel.
    if (!claim(line, "model " + id, fmt::format("{}", fmt::join(line.from(2), " "))))
        return;
    // The recipes are parsed on behalf of this line, so their problems are reported with its
    // origin.
    Model model = describeModel(id, argumentsOf(line.from(2)), line.origin,
                                [&](const std::string& recipe) { return parse(line, splitWords(recipe)); });
    m_sources.models.push_back(std::move(model.row));
    m_sources.reels.push_back(std::move(model.reel));
    place({.origin = line.origin}, std::move(model.head));
}

Picture Reader::blankPicture(const Line& line, size_t nameIndex)
{
    Picture picture{line.folder + line.words[nameIndex], line.origin};
    // The sides are compared only if both numbers were read. A bad size is reported, and the
    // picture is returned all the same for the caller to go on with.
    if (std::sscanf(line.words[nameIndex + 1].c_str(), "%dx%d", &picture.width, &picture.height) != 2 ||
        std::min(picture.width, picture.height) < 1 || std::max(picture.width, picture.height) > kLargestSide)
        fail(line, "a size such as 120x40 must follow the name");
    return picture;
}

void Reader::place(const Line& line, Picture picture)
{
    // A name with a slash is a file path, so the picture stays out of the atlas.
    const bool loose = line.atlas.empty() || picture.name.find('/') != std::string::npos;
    const std::string content = fmt::format("{}x{}{}", picture.width, picture.height, picture.recipe.fingerprint());
    // Within an atlas the claim names the atlas too, so two atlases may each have a frame of the
    // same name.
    if (!claim(line, loose ? picture.name : picture.name + " in " + line.atlas, content))
        return;
    // Copies the picture for readOutline before the next line moves it away. If several atlases
    // have the name, the first one stays.
    m_pictures.emplace(picture.name, picture);
    (loose ? m_sources.images : m_sources.atlases[line.atlas]).push_back(std::move(picture));
}

Layer Reader::parse(const Line& line, std::span<const std::string> words, const Arguments& variables)
{
    Words problems;
    Layer recipe = m_cookbook.parse(words, problems, variables);
    for (const std::string& problem : problems)
        fail(line, problem);
    return recipe;
}

/// True for the first line that names a thing. A later one is dropped, with a warning when it says something else.
bool Reader::claim(const Line& line, const std::string& name, const std::string& content)
{
    // emplace leaves an older claim untouched. For a new name the stored content is this very one,
    // so no warning follows, and a repeat that says the same is dropped in silence.
    const auto [first, added] = m_claims.emplace(name, Claim{line.origin, content});
    if (first->second.content != content)
        m_sources.warnings.push_back(
            fmt::format("{}: {} is ignored: {} defines it otherwise", line.origin, name, first->second.origin));
    return added;
}

} // namespace

Sources readSources(std::span<const SourceFile> files, Cookbook cookbook)
{
    Reader reader(std::move(cookbook));
    // The order of the files decides which of two conflicting lines is the first.
    for (const SourceFile& file : files)
        reader.declare(file);
    return reader.finish();
}

} // namespace wuxia::demo
