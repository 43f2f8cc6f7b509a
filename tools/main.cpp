// yingwei-sim: the headless driver. One JSON object per line on stdin, one reply per line on
// stdout. Commands added by other layers register themselves (see sim_driver.h).

#include <iostream>

#include "sim_driver.h"

int main() {
    std::ios::sync_with_stdio(false);
    yw::sim::CommandTable table;
    yw::sim::register_core_commands(table);
    yw::sim::SimSession session;
    yw::sim::run_installers(table, session);
    return table.run(std::cin, std::cout, session);
}
