// Loads tables of 2,000 rows, and sets that against reading the same files and parsing them with rapidxml alone.

#include "base/Files.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <rapidxml/rapidxml.hpp>
#include <unistd.h>

#include <chrono>

namespace wuxia {
namespace {

constexpr int kRows = 2000;
constexpr int kRuns = 60;

double fastestMilliseconds(auto run)
{
    auto fastest = std::chrono::steady_clock::duration::max();
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
    }
    return std::chrono::duration<double, std::milli>(fastest).count();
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
void measure(const std::filesystem::path& folder, std::string_view name, std::string_view attributes)
{
    const std::string path = folder / T::kPath;
    saveFile(path, tableText<T>(attributes));

    const double parse = fastestMilliseconds([&] {
        std::string text = readFile(path).value();
        rapidxml::xml_document<> document;
        document.parse<0>(text.data());
        benchmark::DoNotOptimize(document.first_node());
    });
    const double load = fastestMilliseconds([&] {
        ConfigTables tables(folder);
        if constexpr (std::is_same_v<T, GateConfig>) {
            tables.add<MonsterConfig>({.ID = 1});
            tables.add<CharacterManager>({});
        }
        benchmark::DoNotOptimize(tables.get<T>().size());
    });
    fmt::print("table_{0}_parse_ms {1:.2f}\ntable_{0}_load_ms {2:.2f}\ntable_{0}_load_per_parse {3:.2f}\n", name, parse,
               load, load / parse);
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
    measure<GoodConfig>(
        folder, "goods",
        R"(ID="{0}" N="精铁长剑" D="百炼精铁所铸，剑身轻灵，最宜初入江湖之人。" I="item_{0}.png" Tip="null" AH="0")");
    measure<HeroConfig>(
        folder, "heroes",
        R"(Hero_ID="{0}" Hero_Name="沈听澜" Hero_SkillID="101,102,103" Hero_Type="2" Desc="少年时孤身渡江，一剑成名，从此浪迹天涯。")");
    measure<MonsterConfig>(folder, "monsters", R"(ID="{0}" N="黑风寨喽啰" F="1" Q="1")");
    measure<GateConfig>(folder, "gates", R"(ID="{0}" GN="黑风寨前山" GI="1" S="mountain.jpg" DI="101,50;102,25")");
    std::filesystem::remove_all(folder);
}
