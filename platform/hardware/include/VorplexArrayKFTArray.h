// A group of a controller's drives, from which logical drives are made.
#pragma once

#include <string>
#include <utility>

class VorplexArrayKFTArray {
public:
    const std::string& getArrayID() const { return _arrayId; }
    void setArrayID(std::string id) { _arrayId = std::move(id); }

private:
    std::string _arrayId;
};
