// The EV filter: a boolean for each management processor, which the platform keeps across restarts.
#pragma once

#include <cstddef>
#include <vector>

/// A result is 0, or the errno value of the failure.
namespace VKR::VKREVFilters {

inline constexpr std::size_t kFilterSize = 8;

/// Fails when the filter cannot be reached.
int init();
void close();

/// Every entry is true until the filter is first written. A failure leaves `filter` alone.
int getMPEVFilter(std::vector<bool>& filter);
/// Takes exactly kFilterSize entries.
int setMPEVFilter(const std::vector<bool>& filter);

} // namespace VKR::VKREVFilters
