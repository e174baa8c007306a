/*
 * Runs the director frame by frame on an off-screen context and lets a test touch, type and look
 * at what is shown. Input calls act and then step a frame, so their effect can be seen when they
 * return. What is on screen is found by walking the running scene anew for each question. Taps by
 * name wait until their target has come to rest, and failures describe the screen.
 */
#include "tests/driver/Driver.h"

#include "base/Strings.h"
#include "engine/draw/Renderer.h"
#include "engine/graph/TouchDispatcher.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/ScrollCore.h"

#include <fmt/format.h>

#include <ranges>

namespace wuxia::test {

namespace {

using Shown = std::string_view (Node::*)() const;

/// Something that sways for ever is tapped after this long.
constexpr float kSettleSeconds = 2;

// Visits children with negative z, then the node, then the other children, so that later sightings
// lie on top of earlier ones. The clip is passed by value, so a scroll view narrows it for its own
// subtree and not for its siblings. An invisible node hides its whole subtree.
void gather(Node& node, const Affine& parentToWorld, Rect clip, Shown shown, std::vector<Sighting>& found)
{
    if (!node.isVisible())
        return;
    const Affine toWorld = parentToWorld * node.toParentTransform();
    if (auto* view = dynamic_cast<ScrollCore*>(&node); view && view->isClipping())
        clip = clip.intersection(view->getViewRect());

    for (Node* child : node.getChildren())
        if (child->getZ() < 0)
            gather(*child, toWorld, clip, shown, found);
    const std::string_view name = (node.*shown)();
    // What is partly clipped keeps only its visible part. A node from x 0 to 100 in a view that
    // begins at 60 is seen from 60 to 100, and its centre for a tap is 80.
    const Rect bounds = toWorld.bounds({{}, node.getContentSize()}).intersection(clip);
    // Opacity 0 leaves out this node alone; its children are still visited.
    if (!name.empty() && !bounds.empty() && node.getDisplayedOpacity() > 0)
        found.push_back({std::string(name), bounds, &node});
    for (Node* child : node.getChildren())
        if (child->getZ() >= 0)
            gather(*child, toWorld, clip, shown, found);
}

std::vector<Sighting> onScreen(Shown shown)
{
    std::vector<Sighting> found;
    if (Scene* scene = runningScene())
        gather(*scene, {}, {{}, visibleSize()}, shown, found);
    return found;
}

std::vector<std::string> namesOf(const std::vector<Sighting>& sightings)
{
    std::vector<std::string> names;
    for (const Sighting& sighting : sightings)
        names.push_back(sighting.name);
    return names;
}

// Searches from the top down. An exact name wins over a partial one even from underneath: for
// "OK", a covered "OK" is chosen before "OK!" above it. Without an exact match it is the topmost
// name that contains the text.
std::optional<Sighting> bestMatch(const std::vector<Sighting>& sightings, std::string_view wanted)
{
    std::optional<Sighting> partial;
    for (const Sighting& sighting : sightings | std::views::reverse) {
        if (sighting.name == wanted)
            return sighting;
        if (!partial && sighting.name.find(wanted) != std::string::npos)
            partial = sighting;
    }
    return partial;
}

} // namespace

Driver::Driver(Size framePixels)
    : m_context(static_cast<int>(framePixels.width), static_cast<int>(framePixels.height)), m_director(framePixels)
{
    EXPECT_TRUE(m_context.isValid()) << "there is no off-screen OpenGL ES 2 context";
}

void Driver::showNode(Node* node)
{
    auto* scene = dynamic_cast<Scene*>(node);
    // A node that is no scene gets one around it, since the director runs only scenes.
    if (!scene) {
        scene = create<Scene>();
        scene->addChild(node);
    }
    m_director.replaceScene(scene);
    step();
}

void Driver::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (m_frameHook)
            m_frameHook();
        // Each frame finds the same pictures decoded, however fast the loader's workers were.
        m_director.getRenderer().waitForLoader();
        const float dt = m_director.getFrameInterval();
        // The clock moves by the same interval as the director, so code that reads the time agrees
        // with code that counts frames.
        m_clock.advance(std::chrono::duration<double>(dt));
        const auto stepDirector = [&] { m_director.step(dt, m_drawing); };
        // A wrapper has to call the function it is given, or the clock moves on without the
        // director.
        if (m_stepWrapper)
            m_stepWrapper(stepDirector);
        else
            stepDirector();
    }
}

void Driver::runFor(float seconds)
{
    for (RunningTime time; !time.hasReached(seconds); step())
        time.advance(m_director.getFrameInterval());
}

testing::AssertionResult Driver::runUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before the first step, so one that holds already costs no frame. It
    // is also checked before the time limit, so one that comes true in the last frame still
    // passes.
    for (RunningTime time; !condition(); step()) {
        if (time.hasReached(seconds))
            return testing::AssertionFailure() << "gave up after " << seconds << " s\n" << describeScreen();
        time.advance(m_director.getFrameInterval());
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Driver::waitForText(std::string_view text, float seconds)
{
    return runUntil([&] { return findText(text).has_value(); }, seconds) << "\nwanted the text \"" << text << '"';
}

testing::AssertionResult Driver::waitForPicture(std::string_view name, float seconds)
{
    return runUntil([&] { return findPicture(name).has_value(); }, seconds) << "\nwanted the picture " << name;
}

void Driver::touchDown(Point at, int finger)
{
    // Stepping after each touch gives the press and the release frames of their own, so a tap
    // takes two.
    touchDispatcher().begin(finger, at);
    step();
}

void Driver::touchMove(Point to, int finger)
{
    touchDispatcher().move(finger, to);
    step();
}

void Driver::touchUp(Point at, int finger)
{
    touchDispatcher().end(finger, at);
    step();
}

void Driver::tap(Point at)
{
    touchDown(at);
    touchUp(at);
}

void Driver::tap(const Node* node)
{
    if (node)
        tap(node->getWorldBounds().center());
    else
        ADD_FAILURE() << "there is no node to tap\n" << describeScreen();
}

bool Driver::tapText(std::string_view text)
{
    return tapWhenStill([&] { return findText(text); }, text);
}

bool Driver::tapPicture(std::string_view name)
{
    return tapWhenStill([&] { return findPicture(name); }, name);
}

// Taps once the target has had the same bounds in two successive frames. One that keeps moving is
// tapped where it is after being in sight for more than kSettleSeconds without a break.
bool Driver::tapWhenStill(const std::function<std::optional<Sighting>()>& find, std::string_view what)
{
    std::optional<Rect> place;
    float secondsSeen = 0;
    const auto isStill = [&] {
        const auto sighting = find();
        // At the first sighting there is no earlier place to compare with, so at least one more
        // frame passes before a tap.
        const auto before = std::exchange(place, sighting ? std::optional(sighting->bounds) : std::nullopt);
        // Runs once a frame. Losing sight of the target sets the time back to zero.
        secondsSeen = place ? secondsSeen + m_director.getFrameInterval() : 0;
        return place && (place == before || secondsSeen > kSettleSeconds);
    };
    if (const auto found = runUntil(isStill); !found) {
        ADD_FAILURE() << "cannot tap \"" << what << "\": " << found.message();
        return false;
    }
    // The wait succeeded, so place holds a value from the frame just checked.
    tap(place->center());
    return true;
}

void Driver::drag(Point from, Point to, int frames)
{
    touchDown(from);
    for (int frame = 1; frame <= frames; ++frame)
        touchMove(from + (to - from) * frame / frames);
    touchUp(to);
}

void Driver::type(std::string_view text)
{
    EXPECT_TRUE(keyboard().getFocus()) << "no field has the keyboard\n" << describeScreen();
    // Splitting by UTF-8 characters passes a character of several bytes on whole. They all go in
    // before a single frame is stepped.
    for (const std::string& character : utilString::Utf8StringSplit(text))
        keyboard().insertText(character);
    step();
}

void Driver::backspace(int times)
{
    EXPECT_TRUE(keyboard().getFocus()) << "no field has the keyboard\n" << describeScreen();
    for (int i = 0; i < times; ++i)
        keyboard().deleteBackward();
    step();
}

void Driver::pressBack()
{
    m_director.pressBackKey();
    step();
}

std::vector<Sighting> Driver::texts() const
{
    return onScreen(&Node::shownText);
}

std::vector<Sighting> Driver::pictures() const
{
    return onScreen(&Node::shownPicture);
}

std::vector<std::string> Driver::visibleTexts() const
{
    return namesOf(texts());
}

std::vector<std::string> Driver::visiblePictures() const
{
    return namesOf(pictures());
}

std::optional<Sighting> Driver::findText(std::string_view text) const
{
    return bestMatch(texts(), text);
}

std::optional<Sighting> Driver::findPicture(std::string_view name) const
{
    return bestMatch(pictures(), name);
}

testing::AssertionResult Driver::showsText(std::string_view text) const
{
    // The description is attached on success too, so a test that expects the text to be absent
    // prints the screen when it fails.
    return testing::AssertionResult(findText(text).has_value()) << describeScreen();
}

testing::AssertionResult Driver::showsPicture(std::string_view name) const
{
    return testing::AssertionResult(findPicture(name).has_value()) << describeScreen();
}

std::string Driver::describeScreen() const
{
    const auto pictureNames = visiblePictures();
    // The set sorts the pictures and names each once, since many nodes may share one. Texts keep
    // their drawing order and their repeats.
    return fmt::format("texts on screen: [{}]\npictures on screen: [{}]", fmt::join(visibleTexts(), " | "),
                       fmt::join(std::set(pictureNames.begin(), pictureNames.end()), " | "));
}

Image Driver::capture()
{
    return m_director.capture();
}

std::filesystem::path Driver::screenshot(std::string_view name)
{
    // Test programs lie in the build folder's bin/.
    const auto buildFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const auto file = buildFolder / "screenshots" / fmt::format("{}.png", name);
    // The picture is taken even if it will not be kept, so capturing is exercised either way; the
    // returned path then need not exist.
    const Image image = capture();
    if (!kKeepsScreenshots)
        return file;
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(savePng(image, file)) << "cannot write " << file;
    return file;
}

} // namespace wuxia::test
