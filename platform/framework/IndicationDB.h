// The texts and codes of each indication class's events. The tables are in events/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VKR {

struct EventTable;

struct IndDBRec {
    std::string providerName;
    /// The event's number in decimal.
    std::string eventID;
    std::string summary;
    std::string description;
    std::string recommendedActions;
    /// The PerceivedSeverity.
    int constructorCode = 0;
    std::uint16_t alertType = 0;
    std::uint16_t eventCategory = 0;
    /// Empty unless the category is "other".
    std::string otherEventCategory;
    std::uint16_t probableCause = 0;
    std::string probableCauseDescription;
};

class IndicationDB {
public:
    /// A class without a table has no records.
    explicit IndicationDB(std::string_view indicationClass);

    /// 0 when the event has a record.
    int getRecord(int eventId, IndDBRec& record) const;

private:
    const EventTable* _table = nullptr;
};

} // namespace VKR
