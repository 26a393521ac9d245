// A link of the provider chain that passes everything on to the next one.
#pragma once

#include "Provider.h"

#include <functional>

namespace VKR {

class ProviderDecorator : public Provider {
public:
    CmpiBroker getBroker() const override { return _next->getBroker(); }
    int getProviderMode() const override { return _next->getProviderMode(); }
    void initialize(const CmpiBroker& broker, const CmpiContext& context) override {
        _next->initialize(broker, context);
    }
    CMPIrc cleanup(const CmpiContext& context, bool terminating) override;
    bool hasEnded() const override { return _next->hasEnded(); }

    void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                           CmpiObjectPathResult& result) override;
    void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                       CmpiInstanceResult& result) override;
    void getInstance(const CmpiContext& context, const CmpiObjectPath& path, CmpiInstanceResult& result) override;
    void createInstance(const CmpiContext& context, const CmpiObjectPath& path, const CmpiInstance& instance,
                        CmpiObjectPathResult& result) override;
    void modifyInstance(const CmpiContext& context, const CmpiObjectPath& path, const CmpiInstance& instance,
                        const CmpiPropertyList& properties) override;
    void deleteInstance(const CmpiContext& context, const CmpiObjectPath& path) override;
    void execQuery(const CmpiContext& context, const CmpiObjectPath& classPath, const std::string& query,
                   const std::string& language, CmpiInstanceResult& result) override;
    void associators(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                     CmpiInstanceResult& result) override;
    void associatorNames(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                         CmpiObjectPathResult& result) override;
    void references(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                    CmpiInstanceResult& result) override;
    void referenceNames(const CmpiContext& context, const CmpiObjectPath& path, const CmpiAssociationFilter& filter,
                        CmpiObjectPathResult& result) override;
    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& args, CmpiMethodResult& result) override;
    void authorizeFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) override;
    void mustPoll(const CmpiContext& context, const CmpiIndicationFilter& filter) override;
    void activateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) override;
    void deActivateFilter(const CmpiContext& context, const CmpiIndicationFilter& filter) override;
    void enableIndications(const CmpiContext& context) override;
    void disableIndications(const CmpiContext& context) override;

protected:
    struct Operation {
        const char* name;
        /// The class or method that it is about; may be empty.
        const char* subject = "";
    };

    ProviderDecorator(const CmpiBroker& broker, const Logger& logger, ProviderFactory makeNext);

    /// Every operation that is passed on goes through here.
    virtual void around(const Operation&, const std::function<void()>& passOn) { passOn(); }

    const Logger& logger() const { return _logger; }

private:
    Logger _logger;
    std::unique_ptr<Provider> _next;
};

} // namespace VKR
