// IGenericSkillController: a skill controller's data for its current level, in its family's types.
#pragma once

#include <tuple>

namespace Velmora::Abstracts::Controllers {

template <class T1, class T2, class T3>
class IGenericSkillController {
public:
    virtual ~IGenericSkillController() = default;
    virtual std::tuple<T1, T2, T3> GetData() const = 0;
};

}  // namespace Velmora::Abstracts::Controllers
