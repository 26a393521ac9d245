// What real object managers do and vkr-host does not, played by patching the broker's function tables.
#include "CmpiMBService.h"
#include "CmpiThreadContext.h"
#include "Marshal.h"
#include "TestBroker.h"
#include "ThrownStatus.h"

#include <gmock/gmock.h>

#include <thread>
#include <utility>

namespace CmpiWrap {
namespace {

using testing::ElementsAre;

/// A copy of a broker object's table, in its place for as long as this lives.
template <class Handle>
struct Patched {
    // The handle keeps the real object's data pointer, so functions that are not patched go on
    // working on the real object. It points at the table inside this very object, so a copied
    // Patched would still use the table of the first.
    explicit Patched(const Handle* real) : table(*real->ft), handle{real->hdl, &table} {}

    // The handle refers to its table as const; stripping that gives a copy whose entries can be
    // replaced.
    std::remove_cvref_t<decltype(*Handle::ft)> table;
    Handle handle;
};

class BrokerQuirks : public testing::Test {
protected:
    BrokerQuirks() {
        real = _broker.handle();
        calls.clear();
        // From here the broker copy uses the table that the tests patch, while real keeps the
        // untouched one. A patch can therefore pass a call on through real without calling itself.
        _patched.bft = &_functions;
    }

    // The patches are plain functions, so what they share is static.
    static inline const CMPIBroker* real = nullptr;
    static inline std::vector<std::string> calls;

    TestBroker _broker;
    VkrHost::Call _call;
    CMPIBroker _patched = *_broker.handle();
    // Copied from the real table before the constructor redirects _patched, so it has to be
    // declared after _patched.
    CMPIBrokerFT _functions = *_patched.bft;
};

TEST_F(BrokerQuirks, KeysAndArgumentsInOddStatesAreUnderstood) {
    // Static, because a lambda can become a plain function pointer only if it captures nothing.
    static const auto oddEntry = [](CMPICount index, CMPIString** name, CMPIStatus*) {
        constexpr std::array kNames{"Good", "Empty", "LeftOut"};
        constexpr std::array<CMPIValueState, 3> kStates{0x200, 0x300, 0x500};
        *name = Marshal::toBroker(real, std::string(kNames.at(index)));
        // All three entries carry the number 5 and differ only in their state, so a reader that
        // ignored the state would return 5 three times.
        return CMPIData{CMPI_sint64, kStates.at(index), {.sint64 = 5}};
    };
    Patched path(Marshal::toBroker(real, CmpiObjectPath("root/lab", "Lab_Box")));
    path.table.getClassName = [](auto*, auto*) { return Marshal::toBroker(real, std::string("Lab_Box")); };
    path.table.getNameSpace = [](auto*, auto*) -> CMPIString* { return nullptr; };
    path.table.getHostname = path.table.getNameSpace;
    path.table.getKeyCount = [](auto*, auto*) { return 3U; };
    path.table.getKeyAt = [](auto*, auto... rest) { return oddEntry(rest...); };
    // The first key is read as 5, the second as empty and the third is left out. The null
    // namespace and host are taken as absent, so no prefix is printed.
    EXPECT_EQ(Marshal::fromBroker(&path.handle).str(), R"(Lab_Box.Good=5,Empty="")");

    Patched args(Marshal::toBroker(real, CmpiArgs()));
    args.table.getArgCount = [](auto*, auto*) { return 3U; };
    args.table.getArgAt = [](auto*, auto... rest) { return oddEntry(rest...); };
    const CmpiArgs read = Marshal::fromBroker(&args.handle);
    // Of the same three entries only the first remains as an argument, and it is found whatever
    // the case of its name.
    EXPECT_EQ(read.getArgCount(), 1);
    EXPECT_EQ(read.getArg("good").as<std::int64_t>(), 5);
}

TEST_F(BrokerQuirks, AnEnumerationIsReleasedAlsoWhenReadingItFails) {
    _functions.enumerateInstances = [](auto...) {
        // Static, since the enumeration must outlive the call that returns it. Only two functions
        // are set, so a call to any other would go through a null pointer.
        static CMPIEnumerationFT table{};
        static CMPIEnumeration enumeration{nullptr, &table};
        table.hasNext = [](auto*, CMPIStatus* status) -> CMPIBoolean {
            // The return value 0 looks like the normal end; only the status tells of the failure.
            // A reader that ignored it would report an empty result instead of throwing.
            status->rc = CMPI_RC_ERR_ACCESS_DENIED;
            return 0;
        };
        table.release = [](auto*) {
            calls.emplace_back("release");
            return CMPIStatus{};
        };
        return &enumeration;
    };
    const CmpiMBService service{CmpiBroker(&_patched)};
    EXPECT_THAT(
        [&] {
            service.enumInstances(CmpiContext(_call.context()), {"root/lab", "Lab_Box"});
        },
        testing::ThrowsMessage<CmpiStatus>("hasNext failed"));
    EXPECT_THAT(calls, ElementsAre("release"));
}

TEST_F(BrokerQuirks, WhatIsMadeToPassAValueIsReleasedOnceTheValueIsSet) {
    // Every array and every instance shares these tables.
    static CMPIArrayFT& arrays = *VkrHost::Kind<CMPIArray>::table();
    static CMPIInstanceFT& instances = *VkrHost::Kind<CMPIInstance>::table();
    static const CMPIArrayFT realArrays = arrays;
    static const CMPIInstanceFT realInstances = instances;
    // Puts the shared tables back on every way out of the test, also by an exception, as later
    // tests would otherwise run with these patches.
    struct Restore {
        Restore() = default;
        Restore(const Restore&) = delete;
        Restore& operator=(const Restore&) = delete;
        ~Restore() {
            arrays = realArrays;
            instances = realInstances;
        }
    } const restore;

    // As in SFCB, an array holds its elements without a copy, and only setting the array copies them.
    static std::vector<const CMPIString*> elements;
    arrays.setElementAt = [](CMPIArray* array, CMPICount index, const CMPIValue* value, CMPIType type) {
        // Only the pointer is kept, so an element released before its array is set would be
        // dangling when setProperty reads it.
        elements.push_back(value->string);
        return realArrays.setElementAt(array, index, value, type);
    };
    instances.setProperty = [](const CMPIInstance* instance, const char* name, const CMPIValue* value, CMPIType type) {
        // Takes the list and leaves it empty, so that the elements are recorded once and the
        // properties after the array add nothing.
        for (const CMPIString* element : std::exchange(elements, {})) {
            calls.emplace_back(element->ft->getCharPtr(element, nullptr));
        }
        return realInstances.setProperty(instance, name, value, type);
    };

    CmpiInstance alert(CmpiObjectPath("root/lab", "Lab_Alert"));
    alert.addProperty("Actions", makeStringArray({"one", "two"}));
    alert.addProperty("Source", CmpiObjectPath("root/lab", "Lab_Box"));
    alert.addProperty("Time", makeCmpiDateTime(1'700'000'000));
    alert.addProperty("Note", "not \x01 safe");
    const std::size_t before = VkrHost::liveBrokerObjects();
    const CMPIInstance* made = Marshal::toBroker(real, alert);
    EXPECT_THAT(calls, ElementsAre("one", "two"));
    // One more object than before is the instance itself. The strings, the array, the path and the
    // time made on the way must be gone.
    EXPECT_EQ(VkrHost::liveBrokerObjects(), before + 1);
    const CmpiInstance back = Marshal::fromBroker(made);
    // Note is left out because its control character is replaced on the way, so its text does not
    // come back unchanged.
    for (const char* name : {"Actions", "Source", "Time"}) {
        EXPECT_EQ(back.getProperty(name).str(), alert.getProperty(name).str()) << name;
    }
}

TEST_F(BrokerQuirks, EachRoundOfAThreadIsMarkedReleasedAndDetachedAlsoWhenItFails) {
    static bool prepareFails = false;
    _functions.prepareAttachThread = [](auto*, auto* context) {
        calls.emplace_back("prepare");
        // A null context stands for a broker that cannot prepare another one.
        return prepareFails ? nullptr : real->bft->prepareAttachThread(real, context);
    };
    _functions.attachThread = [](auto*, auto* context) {
        calls.emplace_back("attach");
        return real->bft->attachThread(real, context);
    };
    _functions.detachThread = [](auto*, auto* context) {
        calls.emplace_back("detach");
        return real->bft->detachThread(real, context);
    };
    CMPIBrokerMemFT memory{};
    // The mark only has to be a pointer that is not null, because the release below does not look
    // at it.
    memory.mark = [](auto*, auto*) -> CMPIGcStat* { return &calls.emplace_back("mark"); };
    memory.release = [](auto*, auto*) {
        calls.emplace_back("release");
        return CMPIStatus{};
    };
    _patched.mft = &memory;

    const auto rounds = [](std::unique_ptr<CmpiThreadContext> thread) {
        const auto work = [](const CmpiContext&) { calls.emplace_back("work"); };
        // The exception must reach the caller, but only after the round has been released and
        // detached.
        EXPECT_THROW(thread->runAttached([](const CmpiContext&) { throw std::bad_alloc(); }), std::bad_alloc);
        // With no context for the next round, the thread must not detach, as it could not attach
        // again. The following round therefore starts with the mark.
        prepareFails = true;
        thread->runAttached(work);
        prepareFails = false;
        thread->runAttached(work);
    };
    // The context object is made on this thread, which accounts for the first prepare, and
    // destroyed on the new one at the end of rounds. There the last prepared context is attached
    // and detached once more. Joining at once lets calls be read without a lock.
    std::thread(rounds, std::make_unique<CmpiThreadContext>(CmpiBroker(&_patched), CmpiContext(_call.context())))
        .join();

    EXPECT_THAT(calls, ElementsAre("prepare",                                        //
                                   "attach", "mark", "prepare", "release", "detach", // the work throws
                                   "attach", "mark", "work", "prepare", "release",   // no new context: stays attached
                                   "mark", "work", "prepare", "release", "detach",   //
                                   "attach", "detach"));
}

} // namespace
} // namespace CmpiWrap
