#pragma once
// The driver in-process as the program builds it: the core commands plus every installer linked
// into the test (each command file of tools/ registers its own).

#include <nlohmann/json.hpp>

#include "sim_driver.h"

namespace yw::sim {

struct InstalledDriver {
    CommandTable table;
    SimSession session;
    InstalledDriver() {
        register_core_commands(table);
        run_installers(table, session);
    }
    nlohmann::json send(const nlohmann::json& request) {
        return nlohmann::json::parse(table.handle_line(session, request.dump()));
    }
};

}  // namespace yw::sim
