#pragma once
// The tables of the column catalogue, one per row type.
#include <string>
#include <string_view>

namespace kr::reports {
class GridColumnClass;
}

namespace kr::reports::catalogue {

// Fills catalogue.GridColumns (which must be empty) and raises catalogue.groupnum.
void build(GridColumnClass& catalogue, std::string_view reportType, bool reportFlag);
// Name of a group for the editors; empty when the type does not name it.
std::string groupName(int group, std::string_view reportType, bool reportFlag);

}  // namespace kr::reports::catalogue
