// The class that the hypervisor itself would provide, served from the machine file.
#pragma once

#include "Request.h"

namespace VkrHost::HypervisorClass {

inline constexpr std::string_view kNameSpace = "root/cimv2";
inline constexpr std::string_view kName = "VMware_HypervisorSoftwareIdentity";

/// False also when the machine has no hypervisor section: the class is unknown then.
bool isClassOf(const ObjectPath& path);

/// Any request but those for associations. Throws CimError for the ones that do not read.
void serve(const Request& request, const Results& results);

} // namespace VkrHost::HypervisorClass
