/*
 * Forwards short calls to the services of the one director, which is looked up anew at each call,
 * so nothing here holds any state.
 */
#include "engine/Services.h"

#include "engine/Director.h"
#include "engine/Random.h"

namespace engine {

EffectId playEffect(const std::string& file) { return director().audio().playEffect(file); }

EffectId loopEffect(const std::string& file) { return director().audio().loopEffect(file); }

void stopEffect(EffectId id) { director().audio().stopEffect(id); }

void stopAllEffects() { director().audio().stopAllEffects(); }

void prefetchPictures(const std::vector<std::string>& files) { director().pictures().prefetch(files); }

void dropPrefetchedPictures(const std::vector<std::string>& files) { director().pictures().dropPrefetched(files); }

// `highest` must not be below `lowest`: for 1 and 6 the generator's number is taken modulo 6 and
// added to 1, while 1 and 0 would divide by zero.
int randomInt(int lowest, int highest) { return director().random().integer(lowest, highest); }

float randomReal(float lowest, float highest) { return director().random().real(lowest, highest); }

PreferenceStore& preferenceStore() { return director().preferences(); }

} // namespace engine
