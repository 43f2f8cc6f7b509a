#include "registry.h"

#include "sheets/sheets.h"

namespace yw::forge {

const std::vector<Sheet>& sheets() {
    using namespace art;
    static const std::vector<Sheet> table = {
        {&FROG_SPRITES, draw_frog_sprites, 0.04},
    };
    return table;
}

}  // namespace yw::forge
