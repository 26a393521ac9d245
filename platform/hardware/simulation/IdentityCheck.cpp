/*
 * Goes through the controllers and stops at the first element whose identifying value is already
 * taken. Each kind of value has its own Claims object, and the place where that object is made
 * sets its scope: the whole machine in checkIdentities, one controller in checkEnclosures and
 * checkDisks. The order of the walk decides which of two equal elements counts as the earlier.
 */
#include "IdentityCheck.h"

#include <unordered_map>

namespace VKR::Simulation {
namespace {

/// Values of a field that only one element may have.
template <class Value>
class Claims {
public:
    explicit Claims(const char* field, const char* problem = "the same as in ") : _field(field), _problem(problem) {}

    void claim(const Value& value, const std::string& element) {
        // try_emplace leaves an existing entry alone, so `owner` holds the earlier element when
        // the value is taken.
        const auto [owner, isFirst] = _owners.try_emplace(value, element);
        if (!isFirst) {
            throw BadFile(memberPath(element, _field), _problem + owner->second);
        }
    }

private:
    const char* _field;
    const char* _problem;
    std::unordered_map<Value, std::string> _owners;
};

void checkEnclosures(const EnclosureList& enclosures, const std::string& list) {
    Claims<std::uint32_t> boxes("EnclosureBoxNumber");
    for (std::size_t i = 0; i < enclosures.size(); ++i) {
        boxes.claim(enclosures[i].getEnclosureBoxNumber(), elementPath(list, i));
    }
}

// `serialNumbers` comes from the caller because it spans controllers. The other two start empty on
// each call, so Id 3 may occur once under each controller.
void checkDisks(const PhysicalDiskList& disks, const std::string& list, Claims<std::string>& serialNumbers) {
    Claims<int> ids("Id");
    Claims<DiskIdentity> bays("Bay", "no serial number, and the same EnclosureBoxNumber and Bay as ");
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const std::string element = elementPath(list, i);
        ids.claim(disks[i].getId(), element);
        if (disks[i].hasSerialNumber()) {
            serialNumbers.claim(disks[i].getSerialNumber(), element);
        } else {
            bays.claim(disks[i].identity(), element);
        }
    }
}

} // namespace

void checkIdentities(const std::vector<Controller>& controllers) {
    Claims<std::string> controllerSerials("ControllerSerialNumber");
    Claims<std::string> diskSerials("SerialNumber");
    Claims<std::string> logicalDiskSerials("SerialNumber");

    for (std::size_t n = 0; n < controllers.size(); ++n) {
        const Controller& controller = controllers[n];
        const std::string path = elementPath("Controllers", n);

        std::string serial;
        // A controller without a readable serial number claims nothing, so several may lack one.
        // Logical drives have no such exception: two empty serial numbers clash.
        if (controller.data.getControllerSerialNumber(serial) == kMRAOk && !serial.empty()) {
            controllerSerials.claim(serial, path);
        }
        checkEnclosures(controller.enclosures, memberPath(path, "Enclosures"));
        checkDisks(controller.physicalDisks, memberPath(path, "PhysicalDisks"), diskSerials);
        for (std::size_t i = 0; i < controller.logicalDisks.size(); ++i) {
            logicalDiskSerials.claim(controller.logicalDisks[i].getSerialNumber(),
                                     elementPath(memberPath(path, "LogicalDisks"), i));
        }
    }
}

} // namespace VKR::Simulation
