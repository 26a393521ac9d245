// Compares a small machine with a large one, and prints each figure beside its limit. Exits with 1 if one is missed.
#include "BareInstances.h"
#include "HostMemory.h"
#include "Rig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <list>
#include <map>

namespace VkrBench {
namespace {

using VkrHost::ObjectPath;
using VkrHost::Operation;
using VkrTest::Machine;

// Each benchmark runs this many times, and its fastest run is the one that counts.
constexpr int kRepetitions = 9;
constexpr int kSmallDrives = 64;
constexpr int kLargeControllers = 4;
constexpr int kLargeDrivesEach = 256;

ObjectPath drives() {
    return {"root/qnv", "VKR_VXDiskDrive"};
}

/// Keeps each benchmark's best time, for each item where it counts items. The time is the CPU time of the thread that
/// runs the benchmark, which is the one that does the work, so that another program that takes turns on the processors
/// hardly changes it; what it changes is only added.
class BestTimes final : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter(OO_None) {}

    // Throws std::out_of_range for a name without a result, for example when a filter on the
    // command line left that benchmark out; main then exits with 2.
    double operator[](const std::string& name) const { return _times.at(name); }

private:
    // The library hands over the single repetitions and also its own aggregates, such as the mean.
    // Those are dropped, and only the "best" statistic that add registers is stored and printed.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "best") {
                const auto items = run.counters.find("items");
                // The function name lacks the suffixes for repetitions and minimum time, so a
                // lookup uses just the name given to add. With 1,024 items, a best time of 2,048
                // microseconds is stored as 2.
                _times[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() / (items == run.counters.end() ? 1 : items->second.value);
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    std::map<std::string, double> _times;
};

// Only registers the benchmark. The body runs later, in RunSpecifiedBenchmarks, so whatever it
// refers to must still exist then.
benchmark::internal::Benchmark* add(const std::string& name, const std::function<void(benchmark::State&)>& body) {
    return benchmark::RegisterBenchmark(name.c_str(), body)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions)
        ->ComputeStatistics("best", [](const std::vector<double>& times) { return std::ranges::min(times); });
}

/// A benchmark of one call, which gives the number of items that it handled.
void addRepeated(const std::string& name, const std::function<std::size_t()>& call) {
    // The call is captured by value, because addRepeated has returned long before the benchmark
    // runs.
    add(name, [call](benchmark::State& state) {
        std::size_t items = 0;
        while (state.KeepRunning()) {
            items = call();
        }
        // This is the count of the last call alone, which is right as long as each call handles
        // the same number. BestTimes divides by it.
        state.counters["items"] = static_cast<double>(items);
    })->MinTime(0.1);
}

class Benchmarks {
public:
    /// Adds those that both machines have, and returns the rig that they share.
    Rig& addFor(const std::string& size, const Machine& machine) {
        // The body runs once for each repetition and makes a new rig each time, since a plug-in
        // that has started keeps its provider. Copying and loading the library happen before the
        // loop and are not timed; the single iteration times one true first start.
        add("start-up/" + size, [this, machine](benchmark::State& state) {
            Rig& fresh = _rigs.emplace_back(machine);
            while (state.KeepRunning()) {
                fresh.start();
            }
        })->Iterations(1);

        // The benchmarks keep a reference to this rig while the start-up bodies add more to the
        // list. A std::list never moves its elements, whereas a vector could leave the reference
        // dangling.
        Rig& rig = _rigs.emplace_back(machine);
        rig.start();
        rig.work();
        const auto enumerating = [&rig](const ObjectPath& path) {
            // The path is copied, as the parameter is gone when the benchmark runs.
            return [&rig, path] { return rig.count(Operation::EnumerateInstances, path); };
        };
        addRepeated("drives/" + size, enumerating(drives()));
        addRepeated("extent views/" + size, enumerating({"root/cimv2", "QNVC_VXStorageExtent"}));
        addRepeated("associations/" + size, enumerating({"root/qnv", "VKR_VXDiskDriveStorageExtent"}));

        // The last one, which a search through the class would find last.
        const ObjectPath drive = rig.enumerate(drives()).back().path;
        addRepeated("gi/" + size, [&rig, drive] { return rig.count(Operation::GetInstance, drive); });
        addRepeated("ai/" + size, [&rig, drive] { return rig.count(Operation::Associators, drive); });
        return rig;
    }

    static void addLargeOnly(Rig& rig, const Machine& machine) {
        // The instances are fetched once, at registration, so that only handing them back is
        // timed.
        addRepeated("bare drives", [&rig, instances = rig.enumerate(drives())] {
            returnBare(rig.broker(), instances);
            return instances.size();
        });
        addRepeated("quiet pass", [&rig] {
            rig.work();
            // One item, so the time of the whole pass is kept undivided.
            return 1;
        });
        add("pulled enclosure", [&rig, machine](benchmark::State& state) {
            Machine pulled = machine;
            pulled.controller().removeEnclosure(1);
            // Saved before the loop, so that writing the file is not part of the time; the one
            // timed pass is the first to meet the smaller machine.
            rig.save(pulled);
            while (state.KeepRunning()) {
                rig.work();
            }
            rig.save(machine);
            // An untimed pass over the restored machine. Without it the next repetition would pull
            // an enclosure that the plug-in already holds as gone, and would time a pass without
            // changes.
            rig.work();
        })->Iterations(1);
    }

private:
    /// A provider never ends, so neither may its rig's broker.
    std::list<Rig> _rigs;
};

struct Figure {
    const char* name;
    double value;
    double limit;
};

// Goes on after a miss, so that one run shows every figure that is over. A value equal to its
// limit passes, and one that is not a number counts as missed.
bool print(const std::vector<Figure>& figures) {
    bool allReached = true;
    std::printf("\n%-62s %9s %9s\n", "Figure", "Measured", "Limit");
    for (const auto& [name, value, limit] : figures) {
        std::printf("%-62s %9.4f %9.2f%s\n", name, value, limit, value <= limit ? "" : "  MISSED");
        allReached = allReached && value <= limit;
    }
    return allReached;
}

bool run() {
    const Machine small = Machine::large(1, kSmallDrives);
    const Machine large = Machine::large(kLargeControllers, kLargeDrivesEach);
    Benchmarks benchmarks;
    benchmarks.addFor("small", small);
    Benchmarks::addLargeOnly(benchmarks.addFor("large", large), large);

    BestTimes time;
    // Has to come before the figures are put together, since they look up the times that this run
    // stores.
    benchmark::RunSpecifiedBenchmarks(&time);
    const Refusal refusal = worstFileRefusal(large);
    const auto scaling = [&time](const std::string& name) { return time[name + "/large"] / time[name + "/small"]; };
    // 4 * 256 / 64 = 16 times as many drives. Start-up counts no items, so its ratio is divided by
    // this: a large start-up that takes 24 times as long gives 1.5, within the limit of 2.
    constexpr double kDriveRatio = double{kLargeControllers} * kLargeDrivesEach / kSmallDrives;
    return print({
        {"start-up for each drive, large / small", scaling("start-up") / kDriveRatio, 2},
        {"enumeration for each drive, large / small", scaling("drives"), 1.5},
        {"enumeration for each extent view, large / small", scaling("extent views"), 1.5},
        {"enumeration for each association, large / small", scaling("associations"), 1.5},
        {"gi of one drive, large / small", scaling("gi"), 2},
        {"ai of one drive, large / small", scaling("ai"), 2},
        {"enumerating the drives / bare CMPI calls", time["drives/large"] / time["bare drives"], 3},
        {"a pass without changes / start-up, large", time["quiet pass"] / time["start-up/large"], 0.05},
        {"the pass after an enclosure was pulled / start-up, large", time["pulled enclosure"] / time["start-up/large"],
         1},
        {"peak memory of vkr-host, large (MB)", peakMemory(large), 64},
        {"growth of resident memory over 1,000 rounds, large (MB)", memoryGrowth(large), 1},
        {"CPU time of vkr-host to refuse the worst file, of 64 MiB (s)", refusal.cpuSeconds, 2.5},
        {"peak memory meanwhile, above the resident before (MB)", refusal.peakGrowth, 240},
        {"resident memory after it is read again, above before (MB)", refusal.residentGrowth, 8},
    });
}

} // namespace
} // namespace VkrBench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        return VkrBench::run() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vkr-bench: %s\n", error.what());
        // Differs from the 1 of a missed limit, so that a caller can tell a run that could not be
        // measured.
        return 2;
    }
}
