// What the collection does beyond the plain requests, which tests/entry makes through the host.
#include "Association.h"
#include "CmpiManagedInstanceCollection.h"
#include "TestBroker.h"
#include "ThrownStatus.h"

#include <gmock/gmock.h>

namespace VKR {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// getPath reads tag on each call, so a test that assigns tag changes the key of a box that is
// already in the collection, without telling the collection.
struct Box final : CmpiManagedInstance {
    static constexpr const char* kClassName = "Lab_Box";

    Box(const Logger& logger, const std::string& nameSpace, std::string name)
        : CmpiManagedInstance(logger, nameSpace, kClassName), tag(std::move(name)) {}

    CmpiObjectPath getPath() const override { return makePath({{"Tag", tag}}); }
    CmpiInstance getInstance() const override { return makeInstance(); }

    std::string tag;
};

// Both ends are of class Box, so only the roles Outer and Inner tell them apart.
struct Holds final : Association<"Lab_Holds", Role<"Outer", Box>, Role<"Inner", Box>> {
    using Association::Association;
};

struct Route final : CmpiManagedInstanceMultiAssociation {
    Route(const Logger& logger, const std::string& nameSpace, const Box& from, const Box& via, const Box& to)
        : CmpiManagedInstanceMultiAssociation(logger, nameSpace, "Lab_Route",
                                              {{{"From", from}, {"Via", via}, {"To", to}}}) {}
};

/// The Tag of each box and the class of each association.
struct Names final : CmpiObjectPathResult {
    void addObjectPath(const CmpiObjectPath& path) override {
        // An association's path has no Tag key, so the pointer is null there and the class name
        // stands in for it.
        const CmpiData* tag = path.getKeys().find("Tag");
        found.push_back(tag ? tag->str() : path.getClassName().str());
    }

    std::vector<std::string> found;
};

class Collection : public testing::Test {
protected:
    // The member initialisers run before this body, so the collection is already filled when this
    // test's broker is set.
    Collection() { VKRUtil::setBroker(CmpiBroker(_broker.handle())); }

    static CmpiObjectPath boxPath(const char* tag) { return VKRUtil::makePath(kNameSpace, "Lab_Box", {{"Tag", tag}}); }

    std::vector<std::string> associators(const char* tag, const CmpiAssociationFilter& filter = {}) const {
        Names names;
        _collection.associatorNames(names, boxPath(tag), filter);
        return names.found;
    }

    std::vector<std::string> all(const char* className) const {
        Names names;
        _collection.enumInstanceNames(names, {kNameSpace, className});
        return names.found;
    }

    // The order of the members matters: the collection is destroyed before the broker, and the
    // boxes exist before the associations that refer to them.
    TestBroker _broker;
    VkrHost::Call _call;
    CmpiManagedInstanceCollection _collection{Logger()};
    Box& _a = _collection.create<Box>(kNameSpace, "a");
    Box& _b = _collection.create<Box>(kNameSpace, "b");
    Box& _c = _collection.create<Box>(kNameSpace, "c");
    Holds& _holds = _collection.create<Holds>(kNameSpace, _a, _b);
    Route& _route = _collection.create<Route>(kNameSpace, _a, _b, _c);
};

TEST_F(Collection, FiltersMayNameAParentClass) {
    _broker.parents = {{"Lab_Holds", "CIM_Component"}, {"Lab_Box", "CIM_PhysicalElement"}};
    // Lab_Holds and Lab_Route both lead from a to b, yet b is listed once.
    EXPECT_THAT(associators("a"), ElementsAre("b", "c"));
    // Only Lab_Holds has this parent, so c, which only Lab_Route reaches, is left out.
    EXPECT_THAT(associators("a", {.assocClass = "CIM_Component"}), ElementsAre("b"));
    EXPECT_THAT(associators("a", {.assocClass = "CIM_Dependency"}), IsEmpty());
    EXPECT_THAT(associators("b", {.resultClass = "CIM_PhysicalElement"}), ElementsAre("a", "c"));
    EXPECT_THAT(associators("b", {.resultClass = "CIM_Component"}), IsEmpty());
    // Role names match whatever their case: "via" finds Via and "TO" finds To.
    EXPECT_THAT(associators("b", {.role = "via", .resultRole = "TO"}), ElementsAre("c"));
}

TEST_F(Collection, FollowsKeysThatChange) {
    // From here _a answers to "c" and _c to "a", so a lookup by a key remembered from creation
    // would return the wrong box.
    std::swap(_a.tag, _c.tag);
    _b.tag = "new";
    EXPECT_EQ(_collection.getManagedInstance(boxPath("a")), &_c);
    EXPECT_EQ(_collection.getManagedInstance(boxPath("b")), nullptr);
    EXPECT_EQ(_collection.getManagedInstance(_holds.getPath()), &_holds);
    // The order follows the associations and their ends, not the tags: _a, now "c", comes first,
    // then _c, now "a".
    EXPECT_THAT(associators("new"), ElementsAre("c", "a"));
    EXPECT_EQ(_holds.getAssociatedPath(boxPath("new")).str(), boxPath("c").str());
    EXPECT_TRUE(_holds.getAssociatedPath(boxPath("b")).empty());
    EXPECT_THAT(_route.getAssociatedPaths(boxPath("new")), ElementsAre(boxPath("c"), boxPath("a")));

    // The key changes once more after the last lookup, so the deletion must not depend on the
    // present key. Otherwise "new" could still lead to the deleted box.
    _b.tag = "newer";
    _collection.deleteInstance(_b);
    EXPECT_EQ(_collection.getManagedInstance(boxPath("new")), nullptr);
}

TEST_F(Collection, FindsAKeyThatTheObjectManagerTrimmedUnlessThatIsAmbiguous) {
    _a.tag = "  padded\u00E9 ";
    // Matches with the outer spaces and the non-ASCII letter left out; the next line matches with
    // only the spaces gone. A mere beginning such as "pad" is not enough.
    EXPECT_EQ(_collection.getManagedInstance(boxPath("padded")), &_a);
    EXPECT_EQ(_collection.getManagedInstance(boxPath("padded\u00E9")), &_a);
    EXPECT_EQ(_collection.getManagedInstance(boxPath("pad")), nullptr);
    // Now _a and _b both trim to "padded", and nothing is returned rather than one of the two.
    _b.tag = "padded ";
    EXPECT_EQ(_collection.getManagedInstance(boxPath("padded")), nullptr);
    // An exact key wins, however many trimmed ones would match too.
    _c.tag = "padded";
    EXPECT_EQ(_collection.getManagedInstance(boxPath("padded")), &_c);
}

TEST_F(Collection, ServesNothingHiddenAndCleansItUp) {
    // Hiding one end also hides Lab_Route, which needs all three. The box b stays reachable from a
    // through Lab_Holds.
    _c.setVisible(false);
    EXPECT_THAT(all("Lab_Box"), ElementsAre("a", "b"));
    EXPECT_THAT(all("Lab_Route"), IsEmpty());
    EXPECT_THAT(associators("a"), ElementsAre("b"));
    EXPECT_THAT(associators("c"), IsEmpty());

    _collection.cleanup();
    EXPECT_THAT(_collection.instances(), ElementsAre(&_a, &_b, &_holds));
}

TEST_F(Collection, KeepsNoAssociationWithoutItsEnds) {
    // A box that was never put into the collection, so it cannot be an end there although its
    // class fits.
    const Box stranger(Logger(), kNameSpace, "stranger");
    EXPECT_EQ(thrownStatus([&] { _collection.create<Holds>(kNameSpace, _a, stranger); }), 100);

    // Both ends are the same box, so the deletion meets this association twice. It must go once,
    // together with _holds and _route, which also end at _b.
    _collection.create<Holds>(kNameSpace, _b, _b);
    _collection.deleteInstance(_b);
    EXPECT_THAT(_collection.instances(), ElementsAre(&_a, &_c));
    EXPECT_THAT(associators("a"), IsEmpty());
}

} // namespace
} // namespace VKR
