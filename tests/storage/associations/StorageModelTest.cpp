// The storage model as a whole, walked as a client would.
#include "HostDriver.h"
#include "Mof.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace VkrTest {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using PathSet = std::set<std::string>;

// The prefix includes the VX, so VKR_ComputerSystem, from which the walks start, is not a storage
// class.
bool isStorageClass(const std::string& className) {
    return className.starts_with("VKR_VX");
}

// The view classes have a prefix of their own and are expected in root/cimv2, not in root/qnv.
bool isViewClass(const std::string& className) {
    return className.starts_with("QNVC_VX");
}

// Looks at the first property alone, which works because associations list their references first.
// An instance without properties makes at() throw.
bool isAssociation(const Instance& instance) {
    return instance.properties.at(0).type == "ref";
}

/// The paths of the storage instances in root/qnv that are not associations.
PathSet storageElements(const Instances& model) {
    PathSet elements;
    for (const Instance& instance : model) {
        if (isStorageClass(classOf(instance.path)) && !isAssociation(instance)) {
            elements.insert(instance.path);
        }
    }
    return elements;
}

/// The storage instances that ain leads to from the start, without passing through the barriers.
PathSet reachable(Host& host, const std::string& start, const PathSet& barriers = {}) {
    PathSet reached;
    // A worklist in place of recursion. The start is not entered as reached; it gets into the
    // result only if it is a storage instance and a neighbour leads back to it.
    for (Paths pending{start}; !pending.empty();) {
        const Paths next = host.ain(pending.back());
        pending.pop_back();
        for (const std::string& path : next) {
            // The insert stands last, so that it records only what the other two conditions let
            // through. It returns false for a path already seen, which ends the walk although
            // links can be followed from both ends.
            if (isStorageClass(classOf(path)) && !barriers.contains(path) && reached.insert(path).second) {
                pending.push_back(path);
            }
        }
    }
    return reached;
}

/// One way from a source to another instance, as the enumerated associations state it.
struct Step {
    std::string association;
    std::string role;
    std::string resultRole;
    std::string result;
};

// Turns each association into steps keyed by the instance they start from. One with two references
// gives two steps: if Antecedent is A and Dependent is B, A gets a step with the role Antecedent
// to B, and B one with the role Dependent to A.
std::map<std::string, std::vector<Step>> stepsBySource(const Instances& model) {
    std::map<std::string, std::vector<Step>> steps;
    for (const Instance& instance : model) {
        for (const Property& from : instance.properties) {
            for (const Property& to : instance.properties) {
                // Compares the names and not the values, so an association that links an instance
                // to itself would still give its two steps.
                if (from.type == "ref" && to.type == "ref" && from.name != to.name) {
                    steps[from.value.text()].push_back({instance.path, from.name, to.name, to.value.text()});
                }
            }
        }
    }
    return steps;
}

/// An empty member lets everything pass.
struct Filter {
    std::string assocClass{};
    std::string role{};
    std::string resultClass{};
    std::string resultRole{};

    bool passes(const Step& step) const {
        const auto allows = [](const std::string& wanted, const std::string& name) {
            return wanted.empty() || wanted == name;
        };
        // Classes must match exactly. A filter that names a superclass would pass nothing here, so
        // filters have to be made of the instances' own classes, as filtersFor does.
        return allows(assocClass, classOf(step.association)) && allows(role, step.role) &&
               allows(resultClass, classOf(step.result)) && allows(resultRole, step.resultRole);
    }

    // Orders filters member by member, which std::set needs; equal filters from different steps
    // thus fall together.
    auto tied() const { return std::tie(assocClass, role, resultClass, resultRole); }
    bool operator<(const Filter& other) const { return tied() < other.tied(); }
};

// Flattens the pairs into name, value, name, value and drops a pair whose value is empty, so an
// empty Filter member becomes an option that is not sent.
Words optionsOf(std::initializer_list<Key> options) {
    Words words;
    for (const auto& [name, value] : options) {
        if (!value.empty()) {
            words.insert(words.end(), {name, value});
        }
    }
    return words;
}

// Works out the expected answer from the enumerated steps and compares it with the four kinds of
// association request.
void expectAnswers(Host& host, const std::string& source, const std::vector<Step>& steps, const Filter& filter) {
    // Sets, because two associations may lead to the same result, which is expected once. A
    // repeated answer from the host fails, since the matcher counts elements.
    PathSet results;
    PathSet associations;
    for (const Step& step : steps) {
        if (filter.passes(step)) {
            results.insert(step.result);
            associations.insert(step.association);
        }
    }
    Words options = optionsOf({{"--assoc-class", filter.assocClass},
                               {"--role", filter.role},
                               {"--result-class", filter.resultClass},
                               {"--result-role", filter.resultRole}});
    SCOPED_TRACE(source + ' ' + testing::PrintToString(options));
    EXPECT_THAT(host.ain(source, options), UnorderedElementsAreArray(results));
    EXPECT_THAT(pathsOf(host.ai(source, options)), UnorderedElementsAreArray(results));

    // The reference requests return the associations themselves, so their --result-class takes the
    // association class. They have no option for the far end, hence the restriction to filters
    // that leave it open.
    if (filter.resultClass.empty() && filter.resultRole.empty()) {
        options = optionsOf({{"--result-class", filter.assocClass}, {"--role", filter.role}});
        EXPECT_THAT(host.rin(source, options), UnorderedElementsAreArray(associations));
        EXPECT_THAT(pathsOf(host.ri(source, options)), UnorderedElementsAreArray(associations));
    }
}

/// For each step each filter alone, all four together, and a pair that contradicts itself.
std::set<Filter> filtersFor(const std::vector<Step>& steps) {
    std::set<Filter> filters;
    for (const Step& step : steps) {
        const std::string assocClass = classOf(step.association);
        const std::string resultClass = classOf(step.result);
        // The last filter puts the far end's role at the near end. Its expected answer is computed
        // like the others and is empty unless the source also stands at that end of an association
        // of the class.
        filters.insert({{.assocClass = assocClass},
                        {.role = step.role},
                        {.resultClass = resultClass},
                        {.resultRole = step.resultRole},
                        {assocClass, step.role, resultClass, step.resultRole},
                        {.assocClass = assocClass, .role = step.resultRole}});
    }
    return filters;
}

// Holds a function and not a Machine, so the machine is made in the fixture when a test runs.
struct NamedMachine {
    const char* name;
    Machine (*make)();
};

class StorageModel : public testing::TestWithParam<NamedMachine> {
protected:
    Host host{GetParam().make()};
};

TEST_P(StorageModel, IsConsistentAndAllReachedFromTheComputerSystem) {
    const PathSet elements = storageElements(expectConsistentModel(host));
    // Keeps the comparison below from passing on two empty or nearly empty sets.
    ASSERT_GT(elements.size(), 50U);
    // Equality works both ways: an element that no association leads to fails, and so does a path
    // that is reached but not enumerated.
    EXPECT_EQ(reachable(host, host.ein("VKR_ComputerSystem").at(0)), elements);
}

TEST_P(StorageModel, AssociationRequestsAgreeWithTheEnumerationsUnderEveryFilter) {
    // Each filter is tried once for each class of source and not for each source, which limits the
    // requests; the request without a filter is made for every source that is not skipped.
    std::map<std::string, std::set<Filter>> triedByClass;
    for (const auto& [source, steps] : stepsBySource(expectConsistentModel(host))) {
        const std::string className = classOf(source);
        if (!isStorageClass(className) && className != "VKR_ComputerSystem") {
            continue;
        }
        expectAnswers(host, source, steps, {});
        for (const Filter& filter : filtersFor(steps)) {
            if (triedByClass[className].insert(filter).second) {
                expectAnswers(host, source, steps, filter);
            }
        }
    }
    // Makes sure the loop has really covered the model and has not skipped nearly all sources.
    EXPECT_GT(triedByClass.size(), 30U);
}

INSTANTIATE_TEST_SUITE_P(, StorageModel,
                         testing::Values(NamedMachine{"Example", Machine::example},
                                         NamedMachine{"Awkward", Machine::awkward}),
                         [](const auto& test) { return test.param.name; });

TEST(StorageModelScope, NothingIsLinkedAcrossControllers) {
    Host host(Machine::awkward());
    // The one collection has both array systems as members, so a walk through it would cross from
    // one controller to the other. The computer system, which also links them, needs no barrier
    // because its class is not a storage class.
    const PathSet barriers{host.ein("VKR_VXStorageSpecificCollection").at(0)};
    const Paths arraySystems = host.ein("VKR_VXArraySystem");
    const PathSet first = reachable(host, arraySystems.at(0), barriers);
    const PathSet second = reachable(host, arraySystems.at(1), barriers);

    Paths shared;
    // Needs both ranges sorted, which a std::set provides.
    std::ranges::set_intersection(first, second, std::back_inserter(shared));
    EXPECT_THAT(shared, IsEmpty());
    EXPECT_EQ(first.size(), second.size()) << "the two have the same hardware";
}

TEST(StorageModelScope, EachClassIsInItsOwnNameSpaceOnly) {
    // The CIM status code for an invalid class.
    constexpr int kInvalidClass = 5;
    Host host(Machine::awkward());
    const Mof mof(host.shareDirectory());
    for (const auto& [className, declaration] : mof.classes()) {
        if (isStorageClass(className) || isViewClass(className)) {
            const std::string qnv = "root/qnv:" + className;
            const std::string cimv2 = "root/cimv2:" + className;
            // Asking for instances, not just for success, needs a machine on which each of these
            // classes has at least one.
            EXPECT_FALSE(host.ein(isViewClass(className) ? cimv2 : qnv).empty()) << className;
            // The other namespace must answer with an error; an empty list would mean that the
            // class is known there.
            EXPECT_EQ(host.send({"ein", isViewClass(className) ? qnv : cimv2}).status, kInvalidClass) << className;
        }
    }
}

TEST(StorageModelScope, NothingIsPublishedWithoutAControllerOrWithoutTheLibrary) {
    for (const Value& controllers : {Value(), Value(kAbsent)}) {
        SCOPED_TRACE(controllers);
        Host host(Machine::example().set({{"Controllers", controllers}}));
        // Lets a pass run first, so that anything published late would be seen as well.
        host.work();
        for (const Instance& instance : expectConsistentModel(host)) {
            const std::string className = classOf(instance.path);
            EXPECT_FALSE(isStorageClass(className) || isViewClass(className)) << instance.path;
        }
        // The computer system itself is still there, but no association may lead from it to a
        // storage instance.
        EXPECT_THAT(reachable(host, host.ein("VKR_ComputerSystem").at(0)), IsEmpty());
    }
}

} // namespace
} // namespace VkrTest
