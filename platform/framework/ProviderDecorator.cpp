#include "ProviderDecorator.h"

namespace VKR {

ProviderDecorator::ProviderDecorator(const CmpiBroker& broker, const Logger& logger, ProviderFactory makeNext)
    : _logger(logger), _next(makeNext(broker, logger)) {}

CMPIrc ProviderDecorator::cleanup(const CmpiContext& context, bool terminating) {
    CMPIrc answer = CMPI_RC_OK;
    around({"cleanup"}, [&] { answer = _next->cleanup(context, terminating); });
    return answer;
}

void ProviderDecorator::enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                          CmpiObjectPathResult& result) {
    around({"enumInstanceNames", classPath.getClassName().c_str()},
           [&] { _next->enumInstanceNames(context, classPath, result); });
}

void ProviderDecorator::enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                                      CmpiInstanceResult& result) {
    around({"enumInstances", classPath.getClassName().c_str()},
           [&] { _next->enumInstances(context, classPath, result); });
}

void ProviderDecorator::getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                    CmpiInstanceResult& result) {
    around({"getInstance", path.getClassName().c_str()}, [&] { _next->getInstance(context, path, result); });
}

void ProviderDecorator::createInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                       const CmpiInstance& instance, CmpiObjectPathResult& result) {
    around({"createInstance", path.getClassName().c_str()},
           [&] { _next->createInstance(context, path, instance, result); });
}

void ProviderDecorator::modifyInstance(const CmpiContext& context, const CmpiObjectPath& path,
                                       const CmpiInstance& instance, const CmpiPropertyList& properties) {
    around({"modifyInstance", path.getClassName().c_str()},
           [&] { _next->modifyInstance(context, path, instance, properties); });
}

void ProviderDecorator::deleteInstance(const CmpiContext& context, const CmpiObjectPath& path) {
    around({"deleteInstance", path.getClassName().c_str()}, [&] { _next->deleteInstance(context, path); });
}

void ProviderDecorator::execQuery(const CmpiContext& context, const CmpiObjectPath& classPath, const std::string& query,
                                  const std::string& language, CmpiInstanceResult& result) {
    around({"execQuery", classPath.getClassName().c_str()},
           [&] { _next->execQuery(context, classPath, query, language, result); });
}

void ProviderDecorator::associators(const CmpiContext& context, const CmpiObjectPath& path,
                                    const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    around({"associators", path.getClassName().c_str()}, [&] { _next->associators(context, path, filter, result); });
}

void ProviderDecorator::associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                        const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    around({"associatorNames", path.getClassName().c_str()},
           [&] { _next->associatorNames(context, path, filter, result); });
}

void ProviderDecorator::references(const CmpiContext& context, const CmpiObjectPath& path,
                                   const CmpiAssociationFilter& filter, CmpiInstanceResult& result) {
    around({"references", path.getClassName().c_str()}, [&] { _next->references(context, path, filter, result); });
}

void ProviderDecorator::referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                       const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) {
    around({"referenceNames", path.getClassName().c_str()},
           [&] { _next->referenceNames(context, path, filter, result); });
}

void ProviderDecorator::invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                                     const CmpiArgs& args, CmpiMethodResult& result) {
    around({"invokeMethod", method.c_str()}, [&] { _next->invokeMethod(context, path, method, args, result); });
}

void ProviderDecorator::authorizeFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) {
    around({"authorizeFilter", filter.className.c_str()}, [&] { _next->authorizeFilter(context, filter); });
}

void ProviderDecorator::mustPoll(const CmpiContext& context, const CmpiIndicationFilter& filter) {
    around({"mustPoll", filter.className.c_str()}, [&] { _next->mustPoll(context, filter); });
}

void ProviderDecorator::activateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) {
    around({"activateFilter", filter.className.c_str()}, [&] { _next->activateFilter(context, filter); });
}

void ProviderDecorator::deActivateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) {
    around({"deActivateFilter", filter.className.c_str()}, [&] { _next->deActivateFilter(context, filter); });
}

void ProviderDecorator::enableIndications(const CmpiContext& context) {
    around({"enableIndications"}, [&] { _next->enableIndications(context); });
}

void ProviderDecorator::disableIndications(const CmpiContext& context) {
    around({"disableIndications"}, [&] { _next->disableIndications(context); });
}

} // namespace VKR
