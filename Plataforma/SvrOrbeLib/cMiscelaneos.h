#pragma once
#include <string>

#include "_cMiscelaneos.h"

namespace SvrOrbeLib {

class cMiscelaneos : public _cMiscelaneos {
public:
    bool ValidaNifCif(const std::string& nif) override;
};

}  // namespace SvrOrbeLib
