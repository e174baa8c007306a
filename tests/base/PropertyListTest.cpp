#include "base/PropertyList.h"

#include "base/AnimationTimes.h"
#include "base/BuildSettings.h"
#include "base/Configuration.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using utilFile::createDictionaryWithContents;
using Array = PlistValue::Array;
using Dictionary = PlistValue::Dictionary;

TEST(PropertyList, EveryValueIsATextAnArrayOrADictionary)
{
    const auto list = createDictionaryWithContents(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist PUBLIC "-//Example//DTD PLIST 1.0//EN" "PropertyList-1.0.dtd">
        <plist version="1.0"><dict>
            <key>on</key><false/> <key>on</key><true/>
            <key>count</key><integer>012</integer>
            <key>words</key><string>  two   &lt;words&#x4FA0;
            </string>
            <key>skipped</key><data>AAAA</data>
            <key>rows</key><array><dict><key>x</key><real>1.5</real></dict><array><false/></array><string/></array>
        </dict></plist>)");
    EXPECT_EQ(list, PlistValue(Dictionary{{"on", "1"},
                                          {"count", "012"},
                                          {"words", "two <words侠"},
                                          {"rows", Array{Dictionary{{"x", "1.5"}}, Array{"0"}, ""}}}));
    EXPECT_EQ(list.value()["no"]["such"].asInt(7), 7);
}

TEST(PropertyList, ReferencesBlanksAndWhatFollowsTheLastTag)
{
    const auto list = createDictionaryWithContents(
        "<dict><key>a</key><string> &#20320;&#x597D; &amp;&nbsp;x & <!-- note --> y&#32;</string>"
        "<key>b</key><string>&#;<![CDATA[  & ]]></string></dict> left unread");
    EXPECT_EQ(list, PlistValue(Dictionary{{"a", "你好 &nbsp;x y "}, {"b", "  & "}}));
}

TEST(PropertyList, NeedsAWellFormedDictionary)
{
    for (const char* text : {"", "<array><true/></array>", "<dict><key>a</key>", "<dict></array>", "<dict><key>\xF0",
                             "<dict><key>a</key><string>&#x4G;</string></dict>"})
        EXPECT_EQ(createDictionaryWithContents(text), std::nullopt) << text;
}

TEST(PropertyList, AValueWithoutAKeyFailsACheckAndIsKept)
{
    const LogCapture log;
    EXPECT_EQ(createDictionaryWithContents("<dict><integer>3</integer></dict>"), PlistValue(Dictionary{{"", "3"}}));
    EXPECT_THAT(log.failedChecks(), ElementsAre("key not found : <integer/real>"));
}

TEST(PropertyList, PrintingKeepsBlanksAndMarkup)
{
    const PlistValue list = Dictionary{{"a<b", Array{" 侠  &amp;\nline ", "", " ", "\n", Dictionary{}}}};
    EXPECT_EQ(createDictionaryWithContents(printPropertyList(list)), list);
}

TEST(AnimationTimes, FramesStartWhenThoseBeforeThemHaveEnded)
{
    Sandbox sandbox;
    const auto frame = [](const char* units) { return Dictionary{{"delayUnits", units}}; };
    const Dictionary animations{
        {"kick", Dictionary{{"delayPerUnit", "0.1"}, {"frames", Array{frame("1"), frame("2"), frame("1")}}}},
        {"walk", Dictionary{{"delay", "0.25"}, {"frames", Array{"a.png", "b.png"}}}}};
    for (const char* file : {"hero/kick.ani", "walk.ani", "other.ani"})
        sandbox.resources.write(file, printPropertyList(Dictionary{{"animations", animations}}));

    using namespace utilZelo;
    EXPECT_THAT(readAnimationFrameTimes("hero/kick.ani"), ElementsAre(0, FloatEq(0.1f), FloatEq(0.3f), FloatEq(0.4f)));
    EXPECT_EQ(getAnimationSpriteFrameCount("hero/kick.ani"), 3);
    EXPECT_EQ(GetAnimationTotalTime("walk.ani"), 0.5f);
    EXPECT_EQ(GetAnimationFrameTime("walk.ani", 1), 0.25f);
    EXPECT_EQ(GetAnimationFrameTime("walk.ani", 3), 0);
    EXPECT_EQ(getAnimationSpriteFrameCount("other.ani"), 0);
    EXPECT_EQ(GetAnimationTotalTime("missing.ani"), 0);
}

TEST(Configuration, AMissingFileGivesTheBuildsFallbacks)
{
    Sandbox sandbox;
    const LogCapture log;
    const configuration settings;
    EXPECT_THAT(log.failedChecks(), ElementsAre("configuration.plist cannot open"));
    EXPECT_EQ(settings.updateVersionWeb, buildSettings::kServerListBase);
    EXPECT_EQ(settings.updateLogWeb, buildSettings::kLogUploadUrl);
    EXPECT_EQ(std::pair(settings.majorVersion, settings.minorVersion), std::pair(1, 1));
}

TEST(Configuration, OnlyTheNumberOneTurnsASwitchOn)
{
    for (const auto& [value, on] : {std::pair{"1", true}, {"2", false}, {"true", false}}) {
        Sandbox sandbox;
        sandbox.resources.write(
            "configuration.plist",
            printPropertyList(Dictionary{{"version", "3.7"}, {"showdravo", value}, {"cheatType", value}}));
        Cheat::instance()->loadCheatConfig();
        const auto* settings = configuration::instance();
        EXPECT_EQ(Cheat::instance()->isOn(), on) << value;
        EXPECT_EQ(settings->showsPortal(), on) << value;
        EXPECT_EQ(std::pair(settings->majorVersion, settings->minorVersion), std::pair(3, 7));
    }
}

} // namespace
} // namespace wuxia::test
