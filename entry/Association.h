// The template of every two-reference association. A class is a declaration of its name and its two roles:
//
//     struct VKR_RunningOS final : Association<"VKR_RunningOS", Role<"Antecedent", VKR_OperatingSystem>,
//                                              Role<"Dependent", VKR_ComputerSystem>> {
//         using Association::Association;
//     };
//
// One with further properties extends getInstance.
#pragma once

#include "CmpiManagedInstanceAssociation.h"
#include "FixedString.h"

#include <array>
#include <string>

namespace VKR {

/// EndType is a managed-instance class of the same provider, or CmpiObjectPath for an end that is held as a path.
template <FixedString Name, class EndType>
struct Role {
    using End = EndType;
    static constexpr const char* kName = Name.text;
};

/// The roles stand in the order in which the constructor takes the ends; some classes have their keys the other way.
enum class KeyOrder { AsDeclared, Reversed };

template <FixedString ClassName, class First, class Second, KeyOrder Order = KeyOrder::AsDeclared>
class Association : public CmpiManagedInstanceAssociation {
public:
    static constexpr const char* kClassName = ClassName.text;

    Association(const Logger& logger, const std::string& nameSpace, const typename First::End& first,
                const typename Second::End& second)
        : CmpiManagedInstanceAssociation(logger, nameSpace, kClassName,
                                         inKeyOrder({First::kName, first}, {Second::kName, second})) {}

    /// The ends as the constructor took them. For instance ends only.
    const typename First::End& firstEnd() const { return instanceEnd<First>(kReversed ? 1 : 0); }
    const typename Second::End& secondEnd() const { return instanceEnd<Second>(kReversed ? 0 : 1); }

private:
    static constexpr bool kReversed = Order == KeyOrder::Reversed;

    static std::array<AssociationEnd, 2> inKeyOrder(AssociationEnd first, AssociationEnd second) {
        return {std::move(kReversed ? second : first), std::move(kReversed ? first : second)};
    }

    template <class R>
    const typename R::End& instanceEnd(std::size_t position) const {
        return static_cast<const typename R::End&>(*getEnds()[position].instance());
    }
};

/// An association that logs each getPath and getInstance.
template <class Base>
class Traced : public Base {
public:
    using Base::Base;

    CmpiObjectPath getPath() const override {
        this->logger().info("getPath()");
        return Base::getPath();
    }

    CmpiInstance getInstance() const override {
        this->logger().info("getInstance()");
        return Base::getInstance();
    }
};

} // namespace VKR
