/*
 * Takes the input through HandelData, then tries the result both as a property list and as XML,
 * walking and printing whatever parses. It has no expectations of its own: the point is that each
 * reader comes back from any bytes. The samples are one list and one XML table, plain, compressed
 * or passed through saveString, plus one very deep document.
 */
#include "base/FileWrapping.h"
#include "base/PropertyList.h"
#include "base/Xml.h"
#include "tests/fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

// Recurses once for each level of nesting, so its use of the stack depends on the depth that the
// parser lets through.
void readAll(XmlNode node)
{
    std::vector<XmlAttribute> attributes;
    node.listAttributes(attributes);
    for (const XmlAttribute& attribute : attributes) {
        // Both conversions run on each attribute whatever its text, so they also meet text that is
        // no number, such as "on" or an empty value.
        node.GetIntProperty(attribute.name);
        node.GetFloatProperty(attribute.name);
    }
    for (const XmlNode child : node.children())
        readAll(child);
}

void run(BodyView input)
{
    const auto contents = utilFile::HandelData(std::string(asText(input)));
    if (!contents)
        return;
    if (const auto list = utilFile::createDictionaryWithContents(*contents))
        printPropertyList(*list);
    // Runs even if the dictionary was refused, since the two readers accept different documents.
    if (CRapidxmlDoc document; document.parse(*contents)) {
        readAll(document.root());
        document.print();
    }
}

std::vector<Body> samples()
{
    const std::string list =
        printPropertyList(PlistValue::Dictionary{{"name", " 侠 <&> "}, {"frames", PlistValue::Array{"1", " "}}});
    const std::string table = R"(<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE a [<!ENTITY b "c">]><!-- d -->
        <dict><row id="-12" rate='1.5e3' name="&#x4fa0;&amp;"/><key>on</key><true/><![CDATA[e]]></dict>)";
    const std::string compressed = *utilZip::compressContents(list);
    // 100,000 opening tags with none closed make 300,000 bytes; compressing them keeps the sample
    // small.
    std::string bottomless;
    for (int level = 0; level < 100'000; ++level)
        bottomless += "<a>";
    return {asBytes(*utilZip::compressContents(bottomless)),
            asBytes(list),
            asBytes(table),
            asBytes(compressed),
            asBytes(*FileDecrypt::saveString(table)),
            asBytes(*FileDecrypt::saveString(compressed))};
}

} // namespace

const FuzzTarget kDataFiles{run, samples};

} // namespace wuxia::test
