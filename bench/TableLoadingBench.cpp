// Loads all tables of the demo pack, then four of 2,000 rows, and sets each against reading the same files and
// parsing them with rapidxml alone.

#include "base/FileWrapping.h"
#include "base/Files.h"
#include "bench/ProcessMeasures.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LoadingSteps.h"
#include "tests/support/DemoPack.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <rapidxml/rapidxml.hpp>
#include <unistd.h>

#include <ranges>

namespace wuxia {
namespace {

constexpr int kRows = 2000;
constexpr int kRuns = 60;

/// The best and the median of a ratio over several runs.
struct Ratio {
    double best = 0;
    double median = 0;
};

double medianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Parses and loads in turns, and compares the best times of either, and their medians.
Ratio loadRatio(std::string_view name, const std::vector<std::string>& paths, const std::function<void()>& load)
{
    const auto parse = [&] {
        for (const std::string& path : paths) {
            std::string text = utilFile::HandelData(readFile(path).value()).value();
            rapidxml::xml_document<> document;
            document.parse<0>(text.data());
            benchmark::DoNotOptimize(document.first_node());
        }
    };
    std::vector<double> parseMs;
    std::vector<double> loadMs;
    for (int run = 0; run < kRuns; ++run) {
        parseMs.push_back(bench::cpuMilliseconds(parse));
        loadMs.push_back(bench::cpuMilliseconds(load));
    }
    const Ratio ratio{std::ranges::min(loadMs) / std::ranges::min(parseMs), medianOf(loadMs) / medianOf(parseMs)};
    fmt::print(stderr,
               "{:<10} parse {:.2f} ms, load {:.2f} ms, ratio {:.2f}; medians {:.2f} and {:.2f} ms, ratio {:.2f}\n",
               name, std::ranges::min(parseMs), std::ranges::min(loadMs), ratio.best, medianOf(parseMs),
               medianOf(loadMs), ratio.median);
    return ratio;
}

Ratio demoPackRatio()
{
    const std::filesystem::path pack = test::demoPackFolder();
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(pack / "config"))
        if (file.path().extension() == ".xml")
            paths.push_back(file.path());

    // The table of models takes its timings from their animation files.
    const ConfigTables tables(pack);
    for (const CharacterData& model : std::views::values(tables.get<CharacterManager>().rows())) {
        std::set<std::string> timed{model.beatFile, model.attackFile, model.skillFile};
        if (model.appearTime > 0)
            timed.insert(model.bornFile);
        for (const std::string& file : timed)
            paths.push_back(pack / file);
    }
    return loadRatio("demo pack", paths, [&] { loadAllTables(ConfigTables(pack)); });
}

/// Rows with the given attributes, in which {0} is the row's id, and a number in every other column of the table.
template <class T>
std::string tableText(std::string_view attributes)
{
    ConfigTables probe{ConfigTables::NoFiles{}};
    probe.add<MonsterConfig>({.ID = 1});
    probe.setRows<T>("<Item " + fmt::format(fmt::runtime(attributes), 1) + "/>");
    probe.get<T>();

    std::string text = "<Root>\n";
    for (int id = 1; id <= kRows; ++id) {
        text += "<Item " + fmt::format(fmt::runtime(attributes), id);
        for (const std::string& column : probe.columnsNeverFound())
            text += fmt::format(R"( {}="{}")", column.substr(column.rfind(' ') + 1), (id * 37 + text.size()) % 1500);
        text += "/>\n";
    }
    return text + "</Root>\n";
}

template <class T>
Ratio largeTableRatio(const std::filesystem::path& folder, std::string_view name, std::string_view attributes)
{
    const std::string path = folder / T::kPath;
    saveFile(path, tableText<T>(attributes));

    return loadRatio(name, {path}, [&] {
        ConfigTables tables(folder);
        if constexpr (std::is_same_v<T, GateConfig>) {
            tables.add<MonsterConfig>({.ID = 1});
            tables.add<CharacterManager>({});
        }
        benchmark::DoNotOptimize(tables.get<T>().size());
    });
}

} // namespace
} // namespace wuxia

int main()
{
    using namespace wuxia;
    // Otherwise page faults decide the figures, by whether a run happens to hand its memory back.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 24);
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("wuxia-tables-{}", getpid());
    const Ratio demoPack = demoPackRatio();
    fmt::print("table_load_ratio {:.2f}\n", demoPack.best);
    fmt::print("table_load_ratio_median {:.2f}\n", demoPack.median);
    const std::array large{
        largeTableRatio<GoodConfig>(
            folder, "goods",
            R"(ID="{0}" N="精铁长剑" D="百炼精铁所铸，剑身轻灵，最宜初入江湖之人。" I="item_{0}.png" Tip="null" AH="0")"),
        largeTableRatio<HeroConfig>(
            folder, "heroes",
            R"(Hero_ID="{0}" Hero_Name="沈听澜" Hero_SkillID="101,102,103" Hero_Type="2" Desc="少年时孤身渡江，一剑成名，从此浪迹天涯。")"),
        largeTableRatio<MonsterConfig>(folder, "monsters", R"(ID="{0}" N="黑风寨喽啰" F="1" Q="1")"),
        largeTableRatio<GateConfig>(folder, "gates",
                                    R"(ID="{0}" GN="黑风寨前山" GI="1" S="mountain.jpg" DI="101,50;102,25")"),
    };
    fmt::print("large_table_load_ratio_worst {:.2f}\n", std::ranges::max(large, {}, &Ratio::best).best);
    fmt::print("large_table_load_ratio_worst_median {:.2f}\n", std::ranges::max(large, {}, &Ratio::median).median);
    std::filesystem::remove_all(folder);
}
