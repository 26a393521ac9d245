// The pool of a controller's array, from which its logical drives are made.
#pragma once

#include "PoolInstance.h"
#include "VorplexArrayKFTArray.h"

namespace VKR {

class VKR_VXStoragePool final : public PoolInstance {
public:
    static constexpr const char* kClassName = "VKR_VXStoragePool";

    VKR_VXStoragePool(const Logger& logger, const std::string& nameSpace, ControllerRef controller,
                      const VorplexArrayKFTArray& array);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string _arrayId;
};

} // namespace VKR
