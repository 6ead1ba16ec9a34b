#include "core/RunState.h"

namespace vimbrel {

const std::array<std::string_view, heightItemCount> heightItems = {
    "1",   "3",   "5",   "10",  "15",  "20",  "25",  "30",   "40",   "45",   "50",    "75",
    "100", "150", "200", "300", "400", "500", "750", "1000", "2000", "5000", "10000",
};

} // namespace vimbrel
