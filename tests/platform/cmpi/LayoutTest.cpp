// The binary interface on x86-64 Linux, which plug-ins share with object managers that were built elsewhere.

#include "cmpidt.h"
#include "cmpift.h"

#include <cstddef>
#include <initializer_list>
#include <type_traits>

#ifdef __x86_64__

namespace {

// The size of a pointer on x86-64. Version numbers at the head of a table are padded to whole
// slots as well.
constexpr std::size_t kSlotSize = 8;

/// Whether the members fill the table, in this order, from that slot to its end.
template <class Table>
constexpr bool fills(std::size_t slot, std::initializer_list<std::size_t> offsets) {
    // Each offset is compared with the next slot: for CMPIBroker, from slot 0, the five members
    // must be at 0, 8, 16, 24 and 32.
    for (const std::size_t offset : offsets) {
        if (offset != kSlotSize * slot++) {
            return false;
        }
    }
    // By now the slot is one past the last member, 5 for CMPIBroker, so the size must be 40. A
    // member added at the end and not listed makes the table larger and fails here.
    return sizeof(Table) == kSlotSize * slot;
}

// A handle is two pointers, the object's data and then its function table. The table must be at 8,
// because callers on either side reach each function through it.
template <class... Handles>
constexpr bool kAreHandles = ((sizeof(Handles) == 16 && offsetof(Handles, ft) == 8) && ...);

} // namespace

// The size of an enumeration is up to the compiler, so that of CMPIrc is pinned too.
static_assert(sizeof(CMPIrc) == 4 && sizeof(CMPIType) == 2 && sizeof(CMPICount) == 4 && sizeof(CMPIBoolean) == 1);
// The types are compared because unsigned long has the same size here but is a different type to
// C++ overloads and templates.
static_assert(std::is_same_v<CMPIUint64, unsigned long long> && std::is_same_v<CMPISint64, long long>);
static_assert(sizeof(CMPIValue) == 16);
// The type takes the first two bytes and the state the next two; four bytes of padding put the
// value at 8, and 8 + 16 gives 24.
static_assert(sizeof(CMPIData) == 24 && offsetof(CMPIData, state) == 2 && offsetof(CMPIData, value) == 8);
// The four-byte code is padded so that the message pointer is at 8.
static_assert(sizeof(CMPIStatus) == 16 && offsetof(CMPIStatus, msg) == 8);
// Both are returned by value across the interface. A copy constructor or destructor that is not
// trivial would change how C++ returns them, and a C caller would look for the result in the wrong
// place.
static_assert(std::is_trivial_v<CMPIData> && std::is_trivial_v<CMPIStatus>);
static_assert(kAreHandles<CMPIContext, CMPIResult, CMPIString, CMPIArray, CMPIEnumeration, CMPIDateTime, CMPIObjectPath,
                          CMPIInstance, CMPIArgs, CMPISelectExp, CMPIInstanceMI, CMPIAssociationMI, CMPIMethodMI,
                          CMPIIndicationMI>);

// Needs a type named Table in scope. Each assertion defines its own inside a lambda, so the same
// short macro serves them all.
#define AT(member) offsetof(Table, member)

static_assert([] {
    using Table = CMPIBroker;
    return fills<Table>(0, {AT(hdl), AT(bft), AT(eft), AT(xft), AT(mft)});
}());

// The first function is at offset 16, after two slots of data about the broker. With 18 functions
// the table has 20 slots, 160 bytes.
static_assert([] {
    using Table = CMPIBrokerFT;
    return fills<Table>(2, {AT(prepareAttachThread), AT(attachThread), AT(detachThread), AT(deliverIndication),
                            AT(enumerateInstanceNames), AT(getInstance), AT(createInstance), AT(modifyInstance),
                            AT(deleteInstance), AT(execQuery), AT(enumerateInstances), AT(associators),
                            AT(associatorNames), AT(references), AT(referenceNames), AT(invokeMethod), AT(setProperty),
                            AT(getProperty)});
}());

// The offset of the first function is 8, after the version. Twenty functions follow, so the size
// is 168; getMessage2 has to stay last.
static_assert([] {
    using Table = CMPIBrokerEncFT;
    return fills<Table>(1, {AT(newInstance),
                            AT(newObjectPath),
                            AT(newArgs),
                            AT(newString),
                            AT(newArray),
                            AT(newDateTime),
                            AT(newDateTimeFromBinary),
                            AT(newDateTimeFromChars),
                            AT(newSelectExp),
                            AT(classPathIsA),
                            AT(toString),
                            AT(isOfType),
                            AT(getType),
                            AT(getMessage),
                            AT(logMessage),
                            AT(trace),
                            AT(newCMPIError),
                            AT(openMessageFile),
                            AT(closeMessageFile),
                            AT(getMessage2)});
}());

// Fourteen functions after the version, 120 bytes. The functions that free one kind of object come
// after the general allocation functions.
static_assert([] {
    using Table = CMPIBrokerMemFT;
    return fills<Table>(1, {AT(mark), AT(release), AT(cmpiMalloc), AT(cmpiCalloc), AT(cmpiRealloc), AT(cmpiStrDup),
                            AT(cmpiFree), AT(freeInstance), AT(freeObjectPath), AT(freeArgs), AT(freeString),
                            AT(freeArray), AT(freeDateTime), AT(freeSelectExp)});
}());

// From here on, the tables of the objects themselves begin with a version, then release at 8 and
// clone at 16.
static_assert([] {
    using Table = CMPIContextFT;
    return fills<Table>(1, {AT(release), AT(clone), AT(getEntry), AT(getEntryAt), AT(getEntryCount), AT(addEntry)});
}());

static_assert([] {
    using Table = CMPIResultFT;
    return fills<Table>(1, {AT(release), AT(clone), AT(returnData), AT(returnInstance), AT(returnObjectPath),
                            AT(returnDone), AT(returnError)});
}());

// The smallest of these tables: getCharPtr is at 24 and the size is 32.
static_assert([] {
    using Table = CMPIStringFT;
    return fills<Table>(1, {AT(release), AT(clone), AT(getCharPtr)});
}());

static_assert([] {
    using Table = CMPIArrayFT;
    return fills<Table>(1,
                        {AT(release), AT(clone), AT(getSize), AT(getSimpleType), AT(getElementAt), AT(setElementAt)});
}());

// Note that getNext comes before hasNext, although callers use them the other way round.
static_assert([] {
    using Table = CMPIEnumerationFT;
    return fills<Table>(1, {AT(release), AT(clone), AT(getNext), AT(hasNext), AT(toArray)});
}());

static_assert([] {
    using Table = CMPIDateTimeFT;
    return fills<Table>(1, {AT(release), AT(clone), AT(getBinaryFormat), AT(getStringFormat), AT(isInterval)});
}());

// The setters for namespace, host and class name have the same signature, so exchanging two of
// them would still compile. Only the order checked here keeps a plug-in from setting the wrong
// one.
static_assert([] {
    using Table = CMPIObjectPathFT;
    return fills<Table>(1,
                        {AT(release), AT(clone), AT(setNameSpace), AT(getNameSpace), AT(setHostname), AT(getHostname),
                         AT(setClassName), AT(getClassName), AT(addKey), AT(getKey), AT(getKeyAt), AT(getKeyCount),
                         AT(setNameSpaceFromObjectPath), AT(setHostAndNameSpaceFromObjectPath), AT(getClassQualifier),
                         AT(getPropertyQualifier), AT(getMethodQualifier), AT(getParameterQualifier), AT(toString)});
}());

// Ten functions, 88 bytes. A function inserted before setPropertyWithOrigin would move it and fail
// the check, even if the list of names were complete.
static_assert([] {
    using Table = CMPIInstanceFT;
    return fills<Table>(1, {AT(release), AT(clone), AT(getProperty), AT(getPropertyAt), AT(getPropertyCount),
                            AT(setProperty), AT(getObjectPath), AT(setPropertyFilter), AT(setObjectPath),
                            AT(setPropertyWithOrigin)});
}());

static_assert([] {
    using Table = CMPIArgsFT;
    return fills<Table>(1, {AT(release), AT(clone), AT(addArg), AT(getArg), AT(getArgAt), AT(getArgCount)});
}());

static_assert([] {
    using Table = CMPISelectExpFT;
    return fills<Table>(
        1, {AT(release), AT(clone), AT(evaluate), AT(getString), AT(getDOC), AT(getCOD), AT(evaluateUsingAccessor)});
}());

// The provider tables go the other way: a plug-in fills them and the object manager calls through
// them. Their functions start at 16, behind the versions and the provider's name.
static_assert([] {
    using Table = CMPIInstanceMIFT;
    return fills<Table>(2, {AT(cleanup), AT(enumerateInstanceNames), AT(enumerateInstances), AT(getInstance),
                            AT(createInstance), AT(modifyInstance), AT(deleteInstance), AT(execQuery)});
}());

static_assert([] {
    using Table = CMPIAssociationMIFT;
    return fills<Table>(2, {AT(cleanup), AT(associators), AT(associatorNames), AT(references), AT(referenceNames)});
}());

// Two functions after two slots, so 32 bytes. invokeMethod is at 24.
static_assert([] {
    using Table = CMPIMethodMIFT;
    return fills<Table>(2, {AT(cleanup), AT(invokeMethod)});
}());

// Seven functions, 72 bytes. The two that switch indications on and off come last.
static_assert([] {
    using Table = CMPIIndicationMIFT;
    return fills<Table>(2, {AT(cleanup), AT(authorizeFilter), AT(mustPoll), AT(activateFilter), AT(deActivateFilter),
                            AT(enableIndications), AT(disableIndications)});
}());

#endif
