#include "Broker.h"

#include "CmpiValues.h"
#include "PathText.h"
#include "TypedValues.h"

#include <gmock/gmock.h>
#include <sanitizer/asan_interface.h>

#include <thread>

namespace VkrHost {
namespace {

const CMPIValue* chars(const char* text) {
    return reinterpret_cast<const CMPIValue*>(text);
}

const char* textOf(const CMPIString* string) {
    return string->ft->getCharPtr(string, nullptr);
}

class BrokerTest : public testing::Test, public UpCalls {
protected:
    void request(const Request& request, const Results& results) override { onRequest(request, results); }
    void deliverIndication(std::string_view, const Instance&) override {}
    bool classPathIsA(const ObjectPath&, std::string_view) override { return false; }

    CMPIObjectPath* newPath() { return make->newObjectPath(broker, "root/lab", "Box", &status); }
    CMPIInstance* newInstance() { return make->newInstance(broker, newPath(), &status); }

    std::function<void(const Request&, const Results&)> onRequest;
    const Broker owner{*this};
    const CMPIBroker* broker = owner.handle();
    const CMPIBrokerEncFT* make = broker->eft;
    const Call call;
    CMPIStatus status{};
};

TEST_F(BrokerTest, ValuesOfEveryTypeComeBackAsTheyWereSet) {
    CMPIInstance* instance = newInstance();
    for (const char* text : {"A:uint8=255", "A:sint8=-128", "A:uint16=65535", "A:sint16=-32768", "A:uint32=4294967295",
                             "A:sint32=-2147483648", "A:uint64=18446744073709551615", "A:sint64=-4294967297",
                             "A:real32=0.1", "A:real64=0.1", "A:char16=65535", "A:boolean=true",
                             "A:string=", "A:datetime=00000001010101.000005:000", "A:ref=Box"}) {
        const Value given = parseTypedValue(text, [](std::string_view) { return false; }).value;
        const CMPIData in = toCmpi(given);
        ASSERT_EQ(instance->ft->setProperty(instance, "Value", &in.value, in.type).rc, CMPI_RC_OK) << text;

        const CMPIData out = instance->ft->getProperty(instance, "VALUE", nullptr);
        EXPECT_EQ(out.type, given.type) << text;
        EXPECT_EQ(out.state, CMPI_goodValue) << text;
        EXPECT_EQ(toText(fromCmpi(&out.value, out.type)), toText(given)) << text;
    }
    EXPECT_EQ(instance->ft->getPropertyCount(instance, nullptr), 1);
}

TEST_F(BrokerTest, OffersNoMoreThanTheLeastHelpfulObjectManager) {
    EXPECT_EQ(broker->mft, nullptr);

    CMPIObjectPath* path = newPath();
    path->ft->addKey(path, "Tag", chars("1"), CMPI_chars);
    EXPECT_EQ(textOf(path->ft->getHostname(path, nullptr)), nullptr);
    const CMPIData key = path->ft->getKey(path, "tag", nullptr);
    EXPECT_EQ(key.type, CMPI_string);
    EXPECT_EQ(key.state, CMPI_keyValue);

    CMPIInstance* instance = make->newInstance(broker, path, nullptr);
    EXPECT_EQ(instance->ft->getPropertyCount(instance, nullptr), 0);
    instance->ft->setProperty(instance, "Size", nullptr, CMPI_uint32);
    EXPECT_EQ(instance->ft->getProperty(instance, "Size", nullptr).state, CMPI_nullValue);
}

TEST_F(BrokerTest, APropertyFilterKeepsWhatItListsAndBuildsThePathFromTheKeysThatAreLeft) {
    CMPIObjectPath* path = newPath();
    path->ft->addKey(path, "Tag", chars("1"), CMPI_chars);
    path->ft->addKey(path, "Bay", chars("2"), CMPI_chars);
    CMPIInstance* instance = make->newInstance(broker, path, nullptr);
    const CMPIValue size{.uint32 = 5};
    instance->ft->setProperty(instance, "Name", &size, CMPI_uint32);
    instance->ft->setProperty(instance, "Size", &size, CMPI_uint32);
    instance->ft->setProperty(instance, "Tag", chars("3"), CMPI_chars);
    const auto names = [&] {
        std::vector<std::string> found;
        for (const NamedValue& property : contentsOf(instance).properties) {
            found.push_back(property.name);
        }
        return found;
    };

    EXPECT_EQ(instance->ft->setPropertyFilter(instance, nullptr, nullptr).rc, CMPI_RC_OK);
    EXPECT_THAT(names(), testing::ElementsAre("Name", "Size", "Tag"));

    const char* properties[] = {"size", "Other", nullptr};
    const char* keys[] = {"TAG", nullptr};
    EXPECT_EQ(instance->ft->setPropertyFilter(instance, properties, keys).rc, CMPI_RC_OK);
    EXPECT_THAT(names(), testing::ElementsAre("Size", "Tag"));
    const CMPIObjectPath* filtered = instance->ft->getObjectPath(instance, nullptr);
    EXPECT_EQ(toText(contentsOf(filtered)), R"(root/lab:Box.Tag="3")");

    instance->ft->setProperty(instance, "Name", &size, CMPI_uint32);
    instance->ft->setProperty(instance, "Bay", chars("2"), CMPI_chars);
    instance->ft->setProperty(instance, "OTHER", &size, CMPI_uint32);
    EXPECT_THAT(names(), testing::ElementsAre("Size", "Tag", "OTHER"));
}

TEST_F(BrokerTest, WhatIsMissingIsToldByStatusAndState) {
    constexpr CMPIValueState kMissing = CMPI_nullValue | CMPI_notFound;
    const CMPIObjectPath* path = newPath();
    const CMPIInstance* instance = newInstance();
    EXPECT_EQ(path->ft->getKey(path, "Tag", &status).state, kMissing);
    EXPECT_EQ(status.rc, CMPI_RC_ERR_NOT_FOUND);
    EXPECT_EQ(instance->ft->getProperty(instance, "Tag", &status).state, kMissing);
    EXPECT_EQ(status.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
    EXPECT_EQ(make->newInstance(broker, nullptr, &status), nullptr);
    EXPECT_EQ(status.rc, CMPI_RC_ERR_INVALID_HANDLE);
}

TEST_F(BrokerTest, AnArrayTakesOnlyItsOwnTypeAndIsCopiedWhenSet) {
    CMPIArray* array = make->newArray(broker, 2, CMPI_string, nullptr);
    const CMPIValue text{.string = make->newString(broker, "a", nullptr)};
    EXPECT_EQ(array->ft->setElementAt(array, 0, chars("a"), CMPI_chars).rc, CMPI_RC_ERR_TYPE_MISMATCH);
    EXPECT_EQ(array->ft->setElementAt(array, 2, &text, CMPI_string).rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
    EXPECT_EQ(array->ft->setElementAt(array, 0, &text, CMPI_string).rc, CMPI_RC_OK);
    EXPECT_EQ(make->newArray(broker, 1, CMPI_chars, nullptr), nullptr);

    CMPIInstance* instance = newInstance();
    const CMPIValue value{.array = array};
    EXPECT_EQ(instance->ft->setProperty(instance, "List", &value, CMPI_uint16A).rc, CMPI_RC_ERR_TYPE_MISMATCH);
    EXPECT_EQ(instance->ft->setProperty(instance, "List", &value, CMPI_stringA).rc, CMPI_RC_OK);
    array->ft->setElementAt(array, 1, &text, CMPI_string);

    const CMPIArray* stored = instance->ft->getProperty(instance, "List", nullptr).value.array;
    EXPECT_STREQ(textOf(stored->ft->getElementAt(stored, 0, nullptr).value.string), "a");
    EXPECT_EQ(stored->ft->getElementAt(stored, 1, nullptr).state, CMPI_nullValue);
}

TEST_F(BrokerTest, ConvertsDateTimes) {
    const std::tuple<const char*, CMPIUint64, CMPIBoolean> cases[] = {
        {"19700101000000.000000+000", 0, 0},
        {"20231114221320.123456+000", 1'700'000'000'123'456, 0},
        {"00000001010101.000005:000", 90'061'000'005, 1},
    };
    for (const auto& [text, microseconds, isInterval] : cases) {
        const CMPIDateTime* binary = make->newDateTimeFromBinary(broker, microseconds, isInterval, nullptr);
        EXPECT_STREQ(textOf(binary->ft->getStringFormat(binary, nullptr)), text);
        const CMPIDateTime* parsed = make->newDateTimeFromChars(broker, text, nullptr);
        EXPECT_EQ(parsed->ft->getBinaryFormat(parsed, nullptr), microseconds);
        EXPECT_EQ(parsed->ft->isInterval(parsed, nullptr), isInterval);
    }
    EXPECT_EQ(DateTime("19700101000000.000000-001").microseconds(), 60'000'000);

    for (const char* text : {"", "20230229000000.000000+000", "20231114241320.123456+000", "2023111422132x.123456+000",
                             "20231114221320.123456+0000", "00000001010101.000005:060"}) {
        EXPECT_EQ(make->newDateTimeFromChars(broker, text, &status), nullptr) << text;
        EXPECT_EQ(status.rc, CMPI_RC_ERR_INVALID_PARAMETER);
    }
    EXPECT_EQ(make->newDateTimeFromBinary(broker, ~0ULL, 0, nullptr), nullptr);
}

#ifdef __SANITIZE_ADDRESS__
TEST_F(BrokerTest, ACallFreesWhatItMadeAndOnlyThat) {
    const auto isFreed = [](const void* object) { return __asan_address_is_poisoned(object) != 0; };
    CMPIObjectPath* outer = newPath();
    CMPIObjectPath* inner = nullptr;
    CMPIObjectPath* clone = nullptr;
    {
        const Call nested;
        CMPIObjectPath* released = newPath();
        inner = newPath();
        clone = inner->ft->clone(inner, nullptr);
        released->ft->release(released);
        EXPECT_TRUE(isFreed(released));
    }
    EXPECT_TRUE(isFreed(inner));
    EXPECT_FALSE(isFreed(outer));
    EXPECT_STREQ(textOf(clone->ft->getClassName(clone, nullptr)), "Box");
    clone->ft->release(clone);
    EXPECT_TRUE(isFreed(clone));
}
#endif

TEST_F(BrokerTest, AThreadIsServedOnlyWhileItIsAttached) {
    const CMPIBrokerFT& threads = *broker->bft;
    const CMPIContext* context = threads.prepareAttachThread(broker, call.context());
    std::thread([&] {
        EXPECT_EQ(newPath(), nullptr);
        EXPECT_EQ(status.rc, CMPI_RC_ERR_FAILED);
        EXPECT_EQ(threads.prepareAttachThread(broker, context), nullptr);
        EXPECT_NE(threads.attachThread(broker, call.context()).rc, CMPI_RC_OK);
        EXPECT_NE(threads.detachThread(broker, context).rc, CMPI_RC_OK);

        for (int roundsLeft = 2; roundsLeft-- > 0;) {
            ASSERT_EQ(threads.attachThread(broker, context).rc, CMPI_RC_OK);
            EXPECT_NE(threads.attachThread(broker, context).rc, CMPI_RC_OK);
            EXPECT_NE(newPath(), nullptr);
            const CMPIContext* next = roundsLeft > 0 ? threads.prepareAttachThread(broker, context) : nullptr;
            EXPECT_EQ(threads.detachThread(broker, std::exchange(context, next)).rc, CMPI_RC_OK);
            EXPECT_EQ(newPath(), nullptr);
        }
    }).join();
}

TEST_F(BrokerTest, WhatAnAttachedThreadMadeLastsUntilTheThreadEndsUnlessReleased) {
    const CMPIBrokerFT& threads = *broker->bft;
    const CMPIContext* context = threads.prepareAttachThread(broker, call.context());
    const std::size_t before = liveBrokerObjects();
    std::thread([&] {
        std::vector<const CMPIString*> kept;
        for (int roundsLeft = 2; roundsLeft-- > 0;) {
            ASSERT_EQ(threads.attachThread(broker, context).rc, CMPI_RC_OK);
            kept.push_back(make->newString(broker, "kept", nullptr));
            CMPIObjectPath* released = newPath();
            EXPECT_EQ(released->ft->release(released).rc, CMPI_RC_OK);
            {
                const Call served;
                newPath();
            }
            EXPECT_STREQ(textOf(kept.front()), "kept");
            const CMPIContext* next = roundsLeft > 0 ? threads.prepareAttachThread(broker, context) : nullptr;
            EXPECT_EQ(threads.detachThread(broker, std::exchange(context, next)).rc, CMPI_RC_OK);
        }
        // Neither detaching nor attaching again freed the strings; only the context is gone.
        EXPECT_EQ(liveBrokerObjects(), before - 1 + kept.size());
    }).join();
    EXPECT_EQ(liveBrokerObjects(), before - 1);
}

TEST_F(BrokerTest, AnUpCallsResultsOutliveTheCallThatServedIt) {
    onRequest = [](const Request& request, const Results& results) {
        const Call nested;
        EXPECT_THAT(request.properties, testing::Optional(testing::ElementsAre("Tag")));
        EXPECT_EQ(request.filter.role, "Outer");
        EXPECT_EQ(request.filter.resultClass, std::nullopt);
        results.onInstance({{"root/lab", "First"}});
        results.onInstance({{"root/lab", "Second"}});
    };
    const char* properties[] = {"Tag", nullptr};
    const CMPIEnumeration* found =
        broker->bft->references(broker, call.context(), newPath(), nullptr, "Outer", properties, nullptr);
    std::vector<std::string> classes;
    while (found->ft->hasNext(found, nullptr) != 0) {
        classes.push_back(contentsOf(found->ft->getNext(found, nullptr).value.inst).path.className);
    }
    EXPECT_THAT(classes, testing::ElementsAre("First", "Second"));

    onRequest = [](const Request&, const Results&) { throw CimError(CMPI_RC_ERROR_SYSTEM, "on fire"); };
    EXPECT_EQ(broker->bft->getInstance(broker, call.context(), newPath(), nullptr, &status), nullptr);
    EXPECT_EQ(status.rc, CMPI_RC_ERROR_SYSTEM);
    EXPECT_STREQ(textOf(status.msg), "on fire");
}

TEST_F(BrokerTest, WhatItDoesNotOfferAnswersNotSupported) {
    EXPECT_EQ(broker->bft->deleteInstance(broker, call.context(), newPath()).rc, CMPI_RC_ERR_NOT_SUPPORTED);
    EXPECT_EQ(make->getMessage(broker, "id", "text", &status, 1, 5), nullptr);
    EXPECT_EQ(status.rc, CMPI_RC_ERR_NOT_SUPPORTED);
}

} // namespace
} // namespace VkrHost
