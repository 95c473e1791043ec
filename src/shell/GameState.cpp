#include "shell/GameState.h"

#include "engine/PreferenceStore.h"
#include "engine/Services.h"

namespace pavilion {

void storeFlag(std::string_view key, bool value) {
    engine::preferenceStore().setBool(key, value);
    engine::preferenceStore().flush();
}

} // namespace pavilion
