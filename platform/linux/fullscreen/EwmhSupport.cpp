/*
 * Decides purely from facts gathered beforehand, making no X call itself; one failed check is
 * enough for false, so an absent property means no.
 */
#include "EwmhSupport.h"

#include <algorithm>

bool reportsFullScreen(const EwmhFacts& facts, const FullScreenAtoms& atoms) {
    if (facts.waylandSession || !facts.checkWindow || facts.checkWindowOwn != facts.checkWindow)
        return false;
    const auto lists = [&](xcb_atom_t atom) {
        return std::find(facts.supported.begin(), facts.supported.end(), atom) != facts.supported.end();
    };
    return lists(atoms.activeWindow) && lists(atoms.wmState) && lists(atoms.fullScreen);
}
