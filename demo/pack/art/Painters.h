#pragma once

#include "demo/pack/art/Canvas.h"
#include "demo/pack/script/Sources.h"

namespace wuxia::demo {

/// A recipe that is written in C++.
struct Painter {
    std::string_view name;
    std::string_view signature;
    void (*paint)(const Canvas&);
};

std::vector<Painter> shapePainters();
std::vector<Painter> letteringPainters();
std::vector<Painter> effectPainters();
std::vector<Painter> landscapePainters();
std::vector<Painter> buildingPainters();
std::vector<Painter> figurePainters();

void addPainters(Cookbook& cookbook);

Bitmap paintPicture(const Picture& picture, int frame, Words& errors);

/// Adds the outlines of a line of text to the pen's path.
void traceText(Pen& pen, const std::string& text, Spot baseline, double size);

} // namespace wuxia::demo
