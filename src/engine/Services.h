#pragma once

#include "engine/Platform.h"

// What scenes ask of the director all the time, by short names.

namespace engine {

class PreferenceStore;

EffectId playEffect(const std::string& file);
/// Plays until it is stopped or its scene is left.
EffectId loopEffect(const std::string& file);
/// Does nothing for 0 or an effect that has ended.
void stopEffect(EffectId id);
void stopAllEffects();

/// Pictures that the scene will soon show, to be decoded meanwhile so that showing them costs no frame.
void prefetchPictures(const std::vector<std::string>& files);
/// They will not be shown after all.
void dropPrefetchedPictures(const std::vector<std::string>& files);

/// Both ends included.
int randomInt(int lowest, int highest);
float randomReal(float lowest, float highest);

PreferenceStore& preferenceStore();

} // namespace engine
