// The record that says where a controller sits in the server, and the texts made from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Any other kind is a place on the system board.
enum class PhyslocKind : std::uint8_t { External = 0, PCISlot = 5 };

struct physloc_t {
    static constexpr std::size_t kKindByte = 0;
    static constexpr std::size_t kSlotByte = 2;

    std::array<std::uint8_t, 8> bytes{};

    constexpr PhyslocKind kind() const { return static_cast<PhyslocKind>(bytes[kKindByte] & 0x0F); }
    /// Has a meaning for a PCI slot only.
    constexpr int slot() const { return bytes[kSlotByte]; }

    bool operator==(const physloc_t&) const = default;
};

/// No location.
inline constexpr physloc_t BMC_physloc_NULL{};

/// "Slot 3", "Embedded" or "No Slot".
std::string BMC_physloc_to_str(const physloc_t& location);

namespace VKR::VKRPhysloc {

/// These two bracket a provider's use of the rest. Where locations come from a platform's tables, they load and
/// free them; the texts here are made from the record alone.
inline void init(int /*locationKinds*/) {}
inline void close(int /*locationKinds*/) {}

/// The location as an administrator reads it: "Slot 3".
std::string physlocToHWLocation(const physloc_t& location);
/// The prefix, ":" and the PCI slot or, for any other location, the controller number.
std::string physlocToUniqueID(std::string_view prefix, const physloc_t& location, int controllerNumber);

/// Fills the parallel arrays LocationInformation and LocationInfoDesc; 0 = filled.
int createLocationInfoVectors(const physloc_t& location, std::vector<std::string>& texts,
                              std::vector<std::uint16_t>& codes);
/// The same from a text of BMC_physloc_to_str.
int createLocationInfoVectors(std::string_view location, std::vector<std::string>& texts,
                              std::vector<std::uint16_t>& codes);

} // namespace VKR::VKRPhysloc
