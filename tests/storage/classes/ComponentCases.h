// What the tests of the controller, enclosure, port and view classes share: tables of cases and common rows.
#pragma once

#include "HostDriver.h"

namespace VkrTest {

/// The fields of one element of a machine, and what its instance must show.
struct Case {
    Fields given;
    Fields expected;
};
using Cases = std::initializer_list<Case>;

/// Each builds one machine with an element for every case, numbered from 1, and checks the class's instances in turn.
void expectOfControllers(const std::string& className, Cases cases);
void expectOfEnclosures(const std::string& className, Cases cases);
void expectOfDrives(const std::string& className, Cases cases);
void expectOfLogicalDrives(const std::string& className, Cases cases);

using Rows = std::vector<Property>;

/// The parts one after the other are the instance's whole table, and its keys are those named, in that order.
void expectTable(const Instance& instance, const Words& keys, std::initializer_list<Rows> parts);

/// The keys of a port, endpoint or controller in the example server's array system.
Rows componentKeys(const char* className, const char* lastKey, const char* value);
Words componentKeyNames(const char* lastKey);
/// The status rows for OK, then the state rows.
Rows workingRows(const char* description);
Rows stateRows();
Rows packageRows(const char* description);
Rows captionRows(const char* caption);

Value physloc(int kind, int slot);

} // namespace VkrTest
