#include "IndicationDB.h"

#include "Properties.h"
#include "events/EventTable.h"

#include <algorithm>

namespace VKR {

IndicationDB::IndicationDB(std::string_view indicationClass) {
    for (const std::span<const EventTable> tables :
         {storageEventTables(), baseServerEventTables(), managementProcessorEventTables()}) {
        const auto table = std::ranges::find(tables, indicationClass, &EventTable::indicationClass);
        if (table != tables.end()) {
            _table = &*table;
        }
    }
}

int IndicationDB::getRecord(int eventId, IndDBRec& record) const {
    if (!_table) {
        return 1;
    }
    const auto event = std::ranges::find(_table->events, eventId, &Event::id);
    if (event == _table->events.end()) {
        return 1;
    }
    record = {.providerName = _table->providerName,
              .eventID = std::to_string(eventId),
              .summary = event->summary,
              .description = event->description,
              .recommendedActions = event->action,
              .constructorCode = asInt(event->severity),
              .alertType = asUint16(event->alertType),
              .eventCategory = asUint16(event->category),
              .otherEventCategory = event->otherCategory,
              .probableCause = asUint16(event->probableCause),
              .probableCauseDescription = event->probableCauseDescription};
    return 0;
}

} // namespace VKR
