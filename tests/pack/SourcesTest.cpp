/*
 * Checks how pack sources are read: brace expansion, names shared between files, repeated
 * definitions and the reporting of mistakes. Most tests hand one or two texts to read and inspect
 * the resulting Sources; where reading alone does not settle the matter, they go on to paint a
 * picture or run the jobs.
 */
#include "demo/pack/art/Painters.h"
#include "demo/pack/output/Jobs.h"

#include <gmock/gmock.h>

namespace wuxia::demo {
namespace {

using namespace testing;

// The names a.pack and b.pack given here are the ones that the tests expect in front of errors and
// warnings.
Sources read(std::string first, std::string second = {})
{
    const SourceFile files[] = {{"a.pack", std::move(first)}, {"b.pack", std::move(second)}};
    return readSources(files, builtInRecipes());
}

TEST(Sources, BracesAdvanceTogether)
{
    // The longest list gives three results and the two shorter ones start again, so the third
    // takes a and 1,2. A semicolon parts entries that hold commas themselves, and 09 keeps its
    // leading zero.
    EXPECT_THAT(expandBraces("x{09..11} {a,b} {1,2;3,4}"), ElementsAre("x09 a 1,2", "x10 b 3,4", "x11 a 1,2"));
}

TEST(Sources, FilesShareAtlasesAndRecipesInAnyOrder)
{
    // The first file uses a recipe and a picture that only the second one defines.
    const Sources sources = read("atlas ui.plist\none.png 8x8 half color=#00ff00\nimg/loose.png 4x4 picture two.png",
                                 "atlas ui.plist\ntwo.png 8x8 half\n"
                                 "define half color=red : # A comment.\n  rect $color size=50%x100% at=100%-2,50%");
    ASSERT_THAT(sources.errors, IsEmpty());
    ASSERT_THAT(sources.atlases.at("ui.plist"), SizeIs(2));
    EXPECT_THAT(sources.images, ElementsAre(Field(&Picture::name, "img/loose.png")));

    Words errors;
    const Bitmap bitmap = paintPicture(sources.atlases.at("ui.plist")[0], 0, errors);
    // The recipe paints a 4x8 rect centred on x = 8 - 2 = 6, so columns 4 to 7 are green and
    // column 3 stays empty.
    EXPECT_EQ(bitmap.at(3, 4), 0u);
    EXPECT_EQ(bitmap.at(4, 4), 0xff00ff00u);
}

TEST(Sources, TheFirstDefinitionStandsAndOnlyADifferentOneIsRemarkedOn)
{
    // The repeated picture is identical and passes silently; the text differs and gives the only
    // warning.
    const Sources sources = read("x.png 4x4 rect red\ntext ok 好", "x.png 4x4 rect red\ntext ok 行");
    EXPECT_THAT(sources.errors, IsEmpty());
    EXPECT_THAT(sources.warnings, ElementsAre(AllOf(StartsWith("b.pack:2"), HasSubstr("a.pack:2"))));
    EXPECT_THAT(sources.images, SizeIs(1));
    EXPECT_EQ(sources.dictionaries.at("chineseText.plist").at("ok"), "好");
}

TEST(Sources, MistakesAreReportedWithTheirLine)
{
    for (std::string line :
         {"x.png 4x4 nothing", "x.png 4x4 rect colour=red", "x.png four rect", "x.png -4x4 rect",
          "x.png 4x4 rect mauve", "x.png 4x4 rect size=wide", "x.png 4x4 picture x.png", "x.png 4x4 figure @nobody",
          "x.png 4x4 figure hat=top", "x.png 4x4 emoji 字", "x.png 4x4 drum", "x.ani 4x4 frames=0 rect",
          "sound 1 x.wav rect", "text", "what is this", "outline s.plist 1 x.png", "define rect : ellipse"}) {
        const Sources sources = read("# A comment.\n" + line);
        Words errors = sources.errors;
        // Some mistakes pass the reading and show only when the output is made, so the costly jobs
        // are run then.
        if (errors.empty())
            for (const Job& job : jobsFor(sources, 0))
                if (job.costly)
                    job.make(errors);
        EXPECT_THAT(errors, Contains(StartsWith("a.pack:2: "))) << line;
    }
}

} // namespace
} // namespace wuxia::demo
