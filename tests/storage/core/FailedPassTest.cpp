// Passes that an exception interrupts. No machine file makes the library throw, so these run on controllers of their
// own.
#include "EmptyController.h"
#include "ModelFactory.h"
#include "QNVC_VXStorageExtent.h"
#include "VKR_VXDiskDrive.h"
#include "VKR_VXSCSIProtocolController.h"
#include "WorkerPass.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace VKR {
namespace {

class FlakyController final : public EmptyController {
public:
    void plugDrive(const std::string& serialNumber) {
        // The id is the number of drives plugged before, so the first drive gets 0 and the second
        // gets 1.
        _disks.emplace_back(PhysicalDiskReadings{.id = static_cast<int>(_disks.size()), .serialNumber = serialNumber});
    }

    PhysicalDiskList getAllPhysicalDisks() const override { return PhysicalDiskList(_disks); }
    LogicalDiskList getAllLogicalDisks() const override {
        // Each read lowers the counter, and the one that throws leaves it at -1, so a failure
        // happens once and the next pass gets through. From 1, the first read succeeds and leaves
        // 0, and the second throws.
        if (readsUntilFailure >= 0 && readsUntilFailure-- == 0) {
            throw std::runtime_error("no answer");
        }
        return {};
    }
    int getDiskVectorCount() const override { return static_cast<int>(_disks.size()); }

    /// A pass reads the logical drives once to detect changes and once more for the views. Negative = never.
    mutable int readsUntilFailure = -1;

private:
    std::vector<VorplexArrayPhysicalDisk> _disks;
};

class FlakyLibrary final : public InternalVorplexArrayControllerMRA {
public:
    VorplexArrayController* getFirstData() override { return controllers.data(); }
    VorplexArrayController* getNextData(const VorplexArrayController* controller) override {
        // Any pointer but the first ends the walk, so a pass visits controllers[0] as number 1 and
        // controllers[1] as number 2.
        return controller == controllers.data() ? &controllers[1] : nullptr;
    }

    std::array<FlakyController, 2> controllers;

private:
    void beginHold() override {}
    void endHold() noexcept override {}
};

/// The number of instances on each controller.
using Counts = std::array<int, 2>;

class FailedPass : public testing::Test {
protected:
    /// Each controller has one drive, and a second that no pass has seen yet.
    FailedPass() {
        // The factory sees only A1 and B1. A2 and B2 are plugged after it has run, so each test
        // starts with one drive instance per controller and one more to find.
        _library.controllers[0].plugDrive("A1");
        _library.controllers[1].plugDrive("B1");
        _cmpiManagedInstanceFactory(_logger, &_library, _collection);
        _library.controllers[0].plugDrive("A2");
        _library.controllers[1].plugDrive("B2");
    }

    bool passSucceeds() {
        // An interrupted pass still returns; the exception shows up as a failure in the result.
        const PassResult result = runWorkerPass(_logger, &_library, _collection, false, CmpiContext(nullptr));
        EXPECT_TRUE(result.consolidatedStatus) << "the status is posted whatever happens";
        return !result.failure;
    }

    /// Also reads each, which fails for a drive that the snapshot does not have.
    template <class T>
    Counts counts() const {
        Counts found{};
        for (const T* instance : _collection.instancesOf<T>()) {
            instance->getInstance();
            // Controller numbers start at 1, the array at 0. A number other than 1 or 2 makes at()
            // throw.
            ++found.at(static_cast<std::size_t>(instance->getControllerNumber() - 1));
        }
        return found;
    }

    void expectNextPassCatchesUp() {
        EXPECT_TRUE(passSucceeds());
        EXPECT_EQ(counts<VKR_VXDiskDrive>(), Counts({2, 2}));
        EXPECT_EQ(counts<QNVC_VXStorageExtent>(), Counts({2, 2}));
    }

    // Members are destroyed in reverse order, so the collection goes before the controllers and
    // the logger that it was built from.
    Logger _logger;
    FlakyLibrary _library;
    CmpiManagedInstanceCollection _collection{_logger};
};

TEST_F(FailedPass, CommitsTheControllersBeforeTheOneThatFails) {
    // At 0 the read that detects changes fails, so B2 gets no instance while A2 does.
    _library.controllers[1].readsUntilFailure = 0;
    EXPECT_FALSE(passSucceeds());
    EXPECT_EQ(counts<VKR_VXDiskDrive>(), Counts({2, 1}));
    expectNextPassCatchesUp();
}

TEST_F(FailedPass, GoesOnWithTheControllersAfterTheOneThatFails) {
    _library.controllers[0].readsUntilFailure = 0;
    EXPECT_FALSE(passSucceeds());
    EXPECT_EQ(counts<VKR_VXDiskDrive>(), Counts({1, 2}));
    expectNextPassCatchesUp();
}

TEST_F(FailedPass, KeepsTheOldViewsUntilARescanSucceeds) {
    // At 1 detection succeeds and A2 gets its drive instance, but the read for the views fails.
    // The first controller therefore keeps the one extent view it had.
    _library.controllers[0].readsUntilFailure = 1;
    EXPECT_FALSE(passSucceeds());
    EXPECT_EQ(counts<VKR_VXDiskDrive>(), Counts({2, 2}));
    EXPECT_EQ(counts<QNVC_VXStorageExtent>(), Counts({1, 2}));
    expectNextPassCatchesUp();
}

TEST_F(FailedPass, FindsAChangeAgainThatItCouldNotTurnIntoInstances) {
    // No read fails here. The pass detects A2 but cannot finish its instances without the protocol
    // controller, and must not record the drive as known.
    _collection.deleteInstance(*_collection.instancesOf<VKR_VXSCSIProtocolController>().front());
    EXPECT_FALSE(passSucceeds());
    EXPECT_EQ(counts<VKR_VXDiskDrive>(), Counts({1, 2}));

    // The instance has to be back before the next pass, which would otherwise fail in the same
    // way.
    _collection.create<VKR_VXSCSIProtocolController>(kNameSpace, ControllerRef{1, _library.getFirstData()});
    expectNextPassCatchesUp();
}

} // namespace
} // namespace VKR
