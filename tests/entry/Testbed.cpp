// A small plug-in on the entry code and the framework, with something for every operation and every kind of failure.
// It borrows the base server's event records.
#include "AlertSender.h"
#include "Association.h"
#include "CollectionProvider.h"
#include "Properties.h"
#include "ProviderChain.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

namespace VKR {
namespace {

constexpr int kStopEvent = 2;
constexpr int kWorkEvent = 100;

/// Throws what the text names, if anything.
void failAs(std::string_view kind) {
    if (kind == "status") {
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, "as asked");
    }
    if (kind == "exception") {
        throw std::runtime_error("as asked");
    }
    if (kind == "other") {
        throw 42;
    }
}

std::string_view setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class Lab_Box final : public CmpiManagedInstance {
public:
    static constexpr const char* kClassName = "Lab_Box";

    Lab_Box(const Logger& logger, const std::string& nameSpace, std::string tag)
        : CmpiManagedInstance(logger, nameSpace, kClassName), _tag(std::move(tag)) {}

    CmpiObjectPath getPath() const override { return makePath({{"Tag", _tag}}); }

    CmpiInstance getInstance() const override {
        CmpiArray notes = makeCmpiArray(2, CMPI_string);
        notes.setElementAt(0, "bad \xFF byte");

        CmpiInstance instance = makeInstance();
        addKeyProperties(instance);
        instance.addProperty("Open", open);
        instance.addProperty("Size", std::numeric_limits<std::uint64_t>::max());
        instance.addProperty("Tilt", -3);
        instance.addProperty("Made", makeCmpiDateTime(1'700'000'000));
        instance.addProperty("States", makeUint16Array({2, 3}));
        instance.addProperty("Notes", notes);
        return instance;
    }

    bool open = false;

private:
    std::string _tag;
};

struct Lab_Holds final : Association<"Lab_Holds", Role<"Outer", Lab_Box>, Role<"Inner", Lab_Box>, KeyOrder::Reversed> {
    using Association::Association;
};

struct Lab_Near final : Association<"Lab_Near", Role<"Box", Lab_Box>, Role<"Neighbour", CmpiObjectPath>> {
    using Association::Association;
};

struct Lab_StartedBy final : Association<"Lab_StartedBy", Role<"Box", Lab_Box>, Role<"Starter", CmpiObjectPath>> {
    using Association::Association;
};

struct Lab_AutoStart final : AutoStart {
    static constexpr AutoStartSettings kSettings{"Lab_AutoStart", "Lab", 2};

    Lab_AutoStart(const Logger& logger, const std::string& nameSpace) : AutoStart(logger, nameSpace, kSettings) {}
};

class LabSender final : AlertSender {
public:
    explicit LabSender(const Logger& logger) : AlertSender(logger, kNameSpace, "VKR_BaseServerIndication", "Opening") {}

    void send(const CmpiContext& context, int eventId, const DeliveryOutcome& outcome = {}) const {
        deliver(context, make(eventId), outcome);
    }
    void sendAtStop(const CmpiContext& context, int eventId) const { deliverAtStop(context, make(eventId)); }

private:
    CmpiInstance make(int eventId) const {
        const IndDBRec record = findRecord(eventId).value();
        QNAlertIndication alert = makeAlert(record);
        setRecordTexts(alert, record);
        return alert.getInstance();
    }
};

class LabProvider final : public CollectionProvider {
public:
    LabProvider(const CmpiBroker& broker, const Logger& logger)
        : CollectionProvider(broker, logger), _endless(setting("LAB_ENDLESS_RUN")) {
        failAs(setting("LAB_FAIL_CONSTRUCTION"));

        const auto& outer = _instanceCollection.create<Lab_Box>(kNameSpace, "outer");
        const auto& inner = _instanceCollection.create<Lab_Box>(kNameSpace, R"(in "ner\)");
        _instanceCollection.create<Lab_Box>("root/other", "apart");
        _instanceCollection.create<Lab_Holds>(kNameSpace, outer, inner);
        _instanceCollection.create<Lab_Near>(kNameSpace, outer, inner.getPath());
        // These ends are not in the collection, so the broker is asked for them, and comes back to this plug-in.
        for (const char* name : {"Lab", "Nobody"}) {
            _instanceCollection.create<Lab_StartedBy>(
                kNameSpace, inner, VKRUtil::makePath(kNameSpace, "Lab_AutoStart", {{"ProviderName", name}}));
        }
        _instanceCollection.create<Lab_Near>(kNameSpace, inner,
                                             VKRUtil::makePath(kNameSpace, "Lab_Box", {{"Tag", "lost"}}));
    }

    void modifyInstance(const CmpiContext& context, const CmpiObjectPath& path, const CmpiInstance& instance,
                        const CmpiPropertyList&) override {
        const auto lock = beginRead(context);
        auto* box = dynamic_cast<Lab_Box*>(_instanceCollection.getManagedInstance(path));
        if (!box) {
            throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
        }
        box->open = instance.getProperty("Open").as<bool>();
    }

    void invokeMethod(const CmpiContext& context, const CmpiObjectPath&, const CmpiName& method, const CmpiArgs& args,
                      CmpiMethodResult& result) override {
        if (method == kPerformWork) {
            result.returnData(work(context));
        } else if (method == "Double") {
            result.returnData(2 * args.getArg("Number").as<std::uint32_t>());
        } else {
            failAs(args.getArg("Kind").asString());
        }
    }

    CMPIrc cleanup(const CmpiContext& context, bool) override {
        LabSender(_logger).sendAtStop(context, kStopEvent);
        return CMPI_RC_OK;
    }

private:
    std::unique_lock<std::mutex> beginRead(const CmpiContext&) override { return std::unique_lock(_mutex); }

    /// Gives the number of other runs under way.
    std::uint32_t work(const CmpiContext& context) {
        if (_runs++ == 0) {
            failAs(setting("LAB_FAIL_FIRST_RUN"));
        }
        const std::uint32_t others = _running++;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // With LAB_ENDLESS_RUN=1 the run goes on delivering while indications are enabled, so that a stop is sure to
        // find it in a delivery. With "delivered" it stops at the first alert that does not go out at once: a run
        // that holds what it makes would hold for ever, and one that a cleanup left ends at its first refused delivery.
        for (bool again = true; again && indicationsEnabled();
             std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            // Told later, perhaps on another thread, if the alert is held.
            const auto sent = std::make_shared<std::atomic<bool>>(false);
            LabSender(_logger).send(context, kWorkEvent, [sent](bool delivered) { *sent = delivered; });
            again = _endless == "1" || (_endless == "delivered" && *sent);
        }
        --_running;
        return others;
    }

    /// Read once: a run that a cleanup left may go on while a later test changes the environment.
    const std::string _endless;
    std::mutex _mutex;
    std::atomic<std::uint32_t> _runs = 0;
    std::atomic<std::uint32_t> _running = 0;
};

} // namespace

std::unique_ptr<Provider> createProvider(const CmpiBroker& broker, const std::string& name) {
    return ProviderChain<LabProvider, Lab_AutoStart>::createProvider(broker, name);
}

} // namespace VKR
