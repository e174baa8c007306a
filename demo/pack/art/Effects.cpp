/*
 * Draws swarms of small motes, a burst of rays and lightning, and lists these painters by name for
 * the rest of the program. A swarm combines two tables: one draws a mote at the origin, the other
 * says where a mote of a given age is and which way it heads. Nothing is remembered between
 * frames; the dice start again from the seed argument, and the canvas time alone moves the picture
 * on.
 */
#include "demo/pack/art/Painters.h"

namespace wuxia::demo {

namespace {

/// Paints one mote of radius 1 at the origin, heading along the x axis.
using MotePainter = void (*)(Pen&, Ink);

void paintDot(Pen& pen, Ink ink)
{
    pen.circle({}, 1).fill(Paint::radial({}, {1, 1}, {ink.lighter(0.8), ink.faded(0.7), ink.faded(0)}));
}

const std::map<std::string_view, MotePainter> kMotes = {
    {"dot", paintDot},
    {"smoke",
     [](Pen& pen, Ink ink) {
         pen.circle({}, 1).fill(Paint::radial({}, {1, 1}, {ink, ink.faded(0.6), ink.faded(0)}));
     }},
    {"star",
     [](Pen& pen, Ink ink) {
         paintDot(pen, ink.faded(0.5));
         // The curves take the origin as their control point, which pulls the sides inwards and
         // leaves four thin points.
         pen.path("M1 0Q0 0 0 1Q0 0 -1 0Q0 0 0 -1Q0 0 1 0").fill(ink.lighter(0.7));
     }},
    {"streak",
     [](Pen& pen, Ink ink) {
         pen.leaf({-1, 0}, {0.6, 0}, {1, 0}, 0.13).ink(ink.lighter(0.7), ink, 0.03);
     }},
    {"petal",
     [](Pen& pen, Ink ink) {
         pen.path("M-1 0Q0.2 -1.1 1 -0.2L0.7 0L1 0.2Q0.2 1.1 -1 0").fill({{-1, 0}, {1, 0}, {ink, ink.lighter(0.6)}});
     }},
    {"leaf",
     [](Pen& pen, Ink ink) {
         pen.leaf({-1, 0}, {0, 0.3}, {1, 0}, 0.6).fill(ink);
     }},
    {"flame",
     [](Pen& pen, Ink ink) {
         pen.path("M1.5 0.25Q0.9 -0.45 0.45 -0.15Q0.3 -0.35 0.55 -0.65C-1.3 -1 -1.2 0.9 0 0.6Q0.4 0.55 0.7 0.6Q0.45 "
                  "0.35 0.6 0.2"
                  "Q1 -0.05 1.5 0.25")
             .fill(Paint::radial({-0.1, 0}, {1.7, 0.85},
                                 {rgb(0xfff3b0).faded(ink.a), ink.lighter(0.2), ink.faded(0.7), ink.faded(0.1)}));
     }},
    {"shard",
     [](Pen& pen, Ink ink) {
         pen.path("M1 0L-0.3 0.35L-1 0L-0.3 -0.35Z").fill(ink);
         // Covers the half on the negative y side again in a lighter ink, so that the shard seems
         // to have two facets.
         pen.path("M1 0L-1 0L-0.3 -0.35Z").fill(ink.lighter(0.6));
     }},
    {"bubble",
     [](Pen& pen, Ink ink) {
         // The ring's outer edge is at 0.9 + 0.16 / 2 = 0.98, just inside the radius of 1 that a
         // mote may fill.
         pen.circle({}, 0.9).ink(ink.faded(0.45), ink.lighter(0.4), 0.16);
         pen.circle({0.3, -0.3}, 0.2).fill(ink.lighter(0.9));
     }},
    {"sword", [](Pen& pen, Ink ink) {
         pen.path("M1 0L0.8 0.06L-0.55 0.06L-0.55 0.2L-0.63 0.2L-0.63 0.04L-1 0.04L-1 -0.04L-0.63 -0.04L-0.63 -0.2"
                  "L-0.55 -0.2L-0.55 -0.06L0.8 -0.06Z")
             .ink(ink.lighter(0.8), ink, 0.03);
     }}};

struct Flight {
    Spot at;
    double heading;
};

/// Where a mote is at this age, in a box that reaches from -1 to 1. `lane` is its own number from 0 to 1.
using Course = Flight (*)(double age, double lane, double vigour);

Flight circling(double degrees, double radius)
{
    // A quarter turn on from the radius is the tangent, so the mote faces along its circle.
    return {polar(degrees, radius), degrees + 90};
}

const std::map<std::string_view, Course> kCourses = {
    {"out",
     [](double age, double lane, double vigour) {
         // The square root makes a mote start fast and slow down: at age 0.25 it is already half
         // of its way out.
         return Flight{polar(lane * 360, std::sqrt(age) * vigour), lane * 360};
     }},
    {"in",
     [](double age, double lane, double vigour) {
         return Flight{polar(lane * 360, (1 - age) * vigour), lane * 360 + 180};
     }},
    {"rise",
     [](double age, double lane, double vigour) {
         // Starts at the bottom edge, y = 1, and climbs by twice the vigour. The lanes close in to
         // 55 per cent of their width by the end, while the sine adds a sway that differs from
         // lane to lane.
         return Flight{{(2 * lane - 1) * (1 - age * 0.45) + 0.08 * std::sin(age * 6 + lane * 40), 1 - 2 * age * vigour},
                       -90};
     }},
    {"fall",
     [](double age, double lane, double vigour) {
         return Flight{{2 * lane - 1, 2 * age * vigour - 1}, 90};
     }},
    {"rain",
     [](double age, double lane, double vigour) {
         return Flight{{1.4 * lane - 1 + 0.6 * age, 2 * age * vigour - 1}, 70};
     }},
    {"drift",
     [](double age, double lane, double vigour) {
         return Flight{{1 - 2 * age * vigour, (2 * lane - 1) * (1 - age / 2)}, 180};
     }},
    {"swirl", [](double age, double lane,
                 double vigour) { return circling(lane * 360 + age * 260, vigour * (0.3 + 0.7 * age)); }},
    {"orbit", [](double age, double lane, double) { return circling(lane * 360 + age * 120, 1); }},
    {"still", [](double, double lane, double vigour) {
         // Vigour serves here as a second random number for the height: 0.6 gives 58.2, which
         // leaves 0.2 after the division by 2 and so y = -0.8.
         return Flight{{2 * lane - 1, std::fmod(vigour * 97, 2) - 1}, lane * 900};
     }}};

/// A swarm of motes. In a loop each lives its own life, so that the last frame leads into the first.
void paintMotes(const Canvas& canvas)
{
    const MotePainter paintMote = canvas.choice("shape", kMotes);
    const Course course = canvas.choice("course", kCourses);
    const std::vector<Ink> inks = canvas.inks("color");
    const bool loops = canvas.number("loop") > 0;
    const int count = static_cast<int>(canvas.number("count"));
    const double radius = canvas.length("radius");
    // Taking the radius off keeps a mote inside the box when its course reaches -1 or 1.
    const Spot reach = canvas.centre() - Spot{radius, radius};
    Dice dice(canvas.number("seed"));
    for (int index = 0; index < count; ++index) {
        // One lane is drawn from each of count equal slots, which avoids clumps: mote 3 of 14 gets
        // a lane between 3/14 and 4/14. The four draws come before the age test, so that a hidden
        // mote uses up as many numbers as a visible one and the others keep theirs from frame to
        // frame.
        const double lane = (index + dice.between(0, 1)) / count;
        const double vigour = dice.between(0.55, 1);
        const double birth = dice.between(0, 1);
        const double scale = dice.between(0.55, 1);
        // In a loop, time 0 and time 1 give the same age. Otherwise births spread over the first
        // quarter and a life lasts 0.8, so the latest mote has reached age 0.75 / 0.8 = 0.94 when
        // time is 1.
        const double age = loops ? std::fmod(canvas.time + birth, 1) : (canvas.time - birth * 0.25) / 0.8;
        if (age <= 0 || age >= 1)
            continue;
        const Flight flight = course(age, lane, vigour);
        // Fades in over the first seventh of the life and out over the last 0.4; at age 0.9 this
        // is 0.25. It drives both the opacity and part of the size.
        const double life = std::min({1.0, age * 7, (1 - age) * 2.5});
        // Keeps the shift and turn of one mote from adding to those of the next.
        const auto saved = canvas.pen.save();
        canvas.pen.translate(canvas.centre() + Spot{flight.at.x * reach.x, flight.at.y * reach.y});
        canvas.pen.rotate(flight.heading + canvas.number("spin") * (age + birth))
            .scale(radius * scale * (0.6 + 0.4 * life));
        paintMote(canvas.pen, inks[index % inks.size()].faded(life));
    }
}

void paintRays(const Canvas& canvas)
{
    const int count = static_cast<int>(canvas.number("count"));
    const Ink ink = canvas.ink("color");
    Dice dice(canvas.number("seed"));
    // Maps the box to -1 to 1 on both axes, so the rays below are laid out in a unit circle and
    // stretch with the box.
    canvas.pen.translate(canvas.centre()).scale(canvas.size.x / 2, canvas.size.y / 2);
    for (int index = 0; index < count; ++index) {
        const double angle = 360.0 * index / count;
        // This is half the width of a ray. With 14 rays the pitch is 25.7 degrees and a ray covers
        // 7.1 to 14.3 of them, so gaps remain.
        const double spread = dice.between(50, 100) / count;
        const double reach = dice.between(0.75, 1);
        canvas.pen.polygon({{}, polar(angle - spread, reach), polar(angle + spread, reach)})
            .fill(Paint::radial({}, {reach, reach}, {ink.lighter(0.7), ink.faded(0.7), ink.faded(0)}));
    }
}

/// Lightning from the top of the box to its bottom, different in every frame.
void paintBolt(const Canvas& canvas)
{
    constexpr int kKinks = 9;
    // Time is part of the seed, so another moment gives another bolt, while the same moment gives
    // the same one again.
    Dice dice(canvas.number("seed") + canvas.time * 100);
    const Ink ink = canvas.ink("color");
    Spot from{canvas.size.x / 2, 0};
    for (int kink = 1; kink <= kKinks; ++kink) {
        // The last kink has no sideways offset, so the bolt ends in the middle of the bottom edge.
        const Spot to{canvas.size.x * (0.5 + (kink < kKinks ? dice.around(0.25) : 0)), canvas.size.y * kink / kKinks};
        const Spot fork = to + Spot{dice.around(canvas.size.x * 0.3), canvas.size.y / kKinks};
        canvas.pen.move(from).line(to).stroke(ink.lighter(0.8), canvas.length("width"));
        // The last kink gets no fork, since a fork ends one step lower and would leave the box.
        if (kink < kKinks && dice.chance(0.5))
            canvas.pen.move(to).line(fork).stroke(ink.lighter(0.4), canvas.length("width") / 3);
        from = to;
    }
}

} // namespace

std::vector<Painter> effectPainters()
{
    return {{"motes", "shape=dot course=out color=gold count=14 radius=8% loop=1 spin=0 seed=1", paintMotes},
            {"rays", "color=gold count=14 seed=1", paintRays},
            {"bolt", "color=sky width=5 seed=1", paintBolt}};
}

} // namespace wuxia::demo
