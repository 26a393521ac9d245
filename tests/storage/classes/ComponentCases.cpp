#include "ComponentCases.h"

#include <functional>

namespace VkrTest {
namespace {

using AddElement = std::function<void(Machine& machine, int number, Fields fields)>;

void expectCases(const std::string& className, Machine machine, Cases cases, const AddElement& add) {
    int number = 0;
    for (const Case& each : cases) {
        add(machine, ++number, each.given);
    }
    Host host(machine);
    const Instances instances = host.ei(className);
    ASSERT_EQ(instances.size(), cases.size()) << className;
    std::size_t position = 0;
    for (const Case& each : cases) {
        const Instance& instance = instances[position++];
        EXPECT_THAT(instance, HasValues(each.expected)) << "case " << position;
        EXPECT_EQ(host.gi(instance.path), instance) << "case " << position;
    }
}

Machine withController() {
    Machine machine = Machine::bare();
    machine.addController();
    return machine;
}

} // namespace

void expectOfControllers(const std::string& className, Cases cases) {
    expectCases(className, Machine::bare(), cases, [](Machine& machine, int, Fields fields) {
        machine.addController({{"VXPorts", {"1I"}}}).set(fields);
    });
}

void expectOfEnclosures(const std::string& className, Cases cases) {
    expectCases(className, withController(), cases,
                [](Machine& machine, int number, Fields fields) { machine.controller().addEnclosure(number, fields); });
}

void expectOfDrives(const std::string& className, Cases cases) {
    expectCases(className, withController(), cases,
                [](Machine& machine, int number, Fields fields) { machine.controller().addDrive(number - 1, fields); });
}

void expectOfLogicalDrives(const std::string& className, Cases cases) {
    Machine withDrives = withController();
    withDrives.controller().addDrive(10).addDrive(11).addDrive(12);
    expectCases(className, withDrives, cases, [](Machine& machine, int number, Fields fields) {
        machine.controller().addLogicalDrive(number - 1, {10}, {}, fields);
    });
}

void expectTable(const Instance& instance, const Words& keys, std::initializer_list<Rows> parts) {
    Rows rows;
    for (const Rows& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    EXPECT_THAT(instance, PropertiesAre(rows));

    std::string keyText;
    for (const std::string& key : keys) {
        keyText += (keyText.empty() ? "." : ",") + key + "=\"" + instance[key].text() + '"';
    }
    EXPECT_THAT(instance.path, testing::EndsWith(keyText));
}

Rows componentKeys(const char* className, const char* lastKey, const char* value) {
    return {{"CreationClassName", "string", className},
            {"SystemCreationClassName", "string", "VKR_VXArraySystem"},
            {"SystemName", "string", "VX0A1234"},
            {lastKey, "string", value}};
}

Words componentKeyNames(const char* lastKey) {
    return {"CreationClassName", "SystemCreationClassName", "SystemName", lastKey};
}

Rows workingRows(const char* description) {
    Rows rows = stateRows();
    rows.insert(rows.begin(), {{"HealthState", "uint16", 5},
                               {"OperationalStatus", "uint16[]", {2}},
                               {"StatusDescriptions", "string[]", {description}}});
    return rows;
}

Rows stateRows() {
    return {{"EnabledDefault", "uint16", 2}, {"EnabledState", "uint16", 5}, {"RequestedState", "uint16", 12}};
}

Rows packageRows(const char* description) {
    return {{"PartNumber", "string", "N/A"},
            {"Version", "string", "N/A"},
            {"Description", "string", description},
            {"RemovalConditions", "uint16", 2}};
}

Rows captionRows(const char* caption) {
    return {{"Caption", "string", caption}, {"Description", "string", caption}, {"ElementName", "string", caption}};
}

Value physloc(int kind, int slot) {
    return record({{"Kind", kind}, {"Slot", slot}});
}

} // namespace VkrTest
