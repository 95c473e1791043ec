/*
 * Turns a property list into a recipe, strictly: the first entry that read refuses makes from give
 * up the whole list. Plain numbers go through a table of member pointers, the other kinds through
 * branches of their own. Keys that are absent keep the struct's defaults.
 */
#include "engine/ParticleRecipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace engine {
namespace {

using Recipe = ParticleRecipe;
using NumberKey = std::pair<std::string_view, float Recipe::*>;

// A new number key needs a row here and a float field; read finds it by name.
constexpr std::array numberKeys = std::to_array<NumberKey>({
    {"duration", &Recipe::duration},
    {"burst", &Recipe::burst},
    {"rate", &Recipe::rate},
    {"life", &Recipe::life},
    {"lifeVariance", &Recipe::lifeVariance},
    {"spreadX", &Recipe::spreadX},
    {"spreadY", &Recipe::spreadY},
    {"direction", &Recipe::direction},
    {"directionVariance", &Recipe::directionVariance},
    {"speed", &Recipe::speed},
    {"speedVariance", &Recipe::speedVariance},
    {"gravity", &Recipe::gravity},
    {"drag", &Recipe::drag},
    {"startSize", &Recipe::startSize},
    {"endSize", &Recipe::endSize},
    {"sizeVariance", &Recipe::sizeVariance},
    {"spin", &Recipe::spin},
    {"opacity", &Recipe::opacity},
    {"fade", &Recipe::fade},
});

bool readColors(const std::vector<std::string>& texts, std::vector<Color>& colors) {
    // Drops the default white, which would otherwise stay among the listed colours.
    colors.clear();
    for (const std::string& text : texts) {
        unsigned rgb = 0;
        const char* end = text.data() + text.size();
        // Stopping short of the end means a character that is not a hex digit. "#ff8000" passes
        // and gives 255, 128, 0.
        if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
            return false;
        }
        const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
        colors.push_back({byte(16), byte(8), byte(0), 255});
    }
    return !colors.empty();
}

bool read(Recipe& recipe, std::string_view key, const Property& value) {
    const auto* number = std::get_if<double>(&value);
    const auto* texts = std::get_if<std::vector<std::string>>(&value);
    const auto* numberKey = std::ranges::find(numberKeys, key, &NumberKey::first);
    if (number && numberKey != numberKeys.end()) {
        recipe.*numberKey->second = static_cast<float>(*number);
        // Checked after narrowing, since 1e300 is finite as a double but not as a float.
        return std::isfinite(recipe.*numberKey->second);
    }
    if (texts && key == "pictures") {
        recipe.pictures = *texts;
        return true;
    }
    if (std::holds_alternative<bool>(value) && key == "pointsAhead") {
        recipe.pointsAhead = std::get<bool>(value);
        return true;
    }
    // Unknown keys and values of the wrong kind also end up here, and fail.
    return texts && key == "colors" && readColors(*texts, recipe.colors);
}

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::from(const PropertyList& properties) {
    ParticleRecipe recipe;
    for (const auto& [key, value] : properties) {
        if (!read(recipe, key, value)) {
            return std::nullopt;
        }
    }
    return recipe.pictures.empty() ? std::nullopt : std::optional(recipe);
}

} // namespace engine
